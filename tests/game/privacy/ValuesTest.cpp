/*
 * Checks the consent values along their whole way: conversion on writing and reading, printing as
 * text, survival across launches, and the report sent to the server. The prefix of a name decides
 * the type of its value, and many checks compare the variant index as well as the text. Store
 * tests write through one controller and read through a new one, by relaunch or by making a second
 * CtrlEU. Report tests talk to a loopback server and have to step frames for the answer to arrive.
 */
#include "PrivacyFixture.h"

#include "runtime/testing/TestServer.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <variant>

namespace privacytest {
namespace {

using com::privacy::MaybeValue;

// The variant index is appended because an integer 1 and a real 1.0 both print as "1". Comparing
// this text also lets NaN match NaN, which == on doubles would refuse.
std::string show(const MaybeValue& v) { return v ? com::privacy::toText(*v) + "#" + std::to_string(v->index()) : "nothing"; }

TEST(ConsentValues, ConversionsOfBothAccessors)
{
    Interpreter it;
    // As a 32-bit integer, 2147483653 becomes 2147483653 - 4294967296 = -2147483643.
    constexpr double kBig = 2147483648.0 + 5;   // 2^31 + 5 wraps.
    // Nothing means two things here: as the written value it is stored as null, as the stored
    // value it says that the name was refused for lack of a known prefix. For bol_ each non-empty
    // string is true, even "false" and "0". For int_ a real is cut toward zero and unreadable text
    // gives 0, where num_ gives NaN.
    const struct {
        const char* name;
        MaybeValue written;
        MaybeValue stored;   // Nothing: no entry.
        const char* report;
    } rows[] = {
        {"bol_a", ConsentValue(false), ConsentValue(false), "false"},
        {"bol_a", ConsentValue(std::int32_t(0)), ConsentValue(false), "false"},
        {"bol_a", ConsentValue(std::string()), ConsentValue(false), "false"},
        {"bol_a", ConsentValue(std::string("false")), ConsentValue(true), "true"},
        {"bol_a", ConsentValue(std::string("0")), ConsentValue(true), "true"},
        {"int_a", ConsentValue(3.9), ConsentValue(std::int32_t(3)), "3"},
        {"int_a", ConsentValue(-3.9), ConsentValue(std::int32_t(-3)), "-3"},
        {"int_a", ConsentValue(std::string("12")), ConsentValue(std::int32_t(12)), "12"},
        {"int_a", ConsentValue(std::string("0x10")), ConsentValue(std::int32_t(16)), "16"},
        {"int_a", ConsentValue(std::string("abc")), ConsentValue(std::int32_t(0)), "0"},
        {"int_a", ConsentValue(kBig), ConsentValue(std::int32_t(-2147483643)), "-2147483643"},
        {"int_a", ConsentValue(std::string("null")), ConsentValue(nullptr), "null"},
        {"int_a", ConsentValue(nullptr), ConsentValue(nullptr), "null"},
        {"int_a", std::nullopt, ConsentValue(nullptr), "null"},
        {"num_a", ConsentValue(std::string("abc")), ConsentValue(std::nan("")), "NaN"},
        {"num_a", ConsentValue(std::int32_t(1)), ConsentValue(1.0), "1"},
        {"num_a", ConsentValue(true), ConsentValue(1.0), "1"},
        {"num_a", ConsentValue(std::string("1e3")), ConsentValue(1000.0), "1000"},
        {"str_a", ConsentValue(0.5), ConsentValue(std::string("0.5")), "0.5"},
        {"str_a", ConsentValue(true), ConsentValue(std::string("true")), "true"},
        {"abc", ConsentValue(std::int32_t(1)), std::nullopt, ""},
        {"x_y", ConsentValue(std::int32_t(1)), std::nullopt, ""},
        {"_y", ConsentValue(std::int32_t(1)), std::nullopt, ""},
    };
    for (const auto& row : rows) {
        // Names repeat from row to row, so an old entry could pass for the new one.
        it.ctrl->dicVal.clear();
        it.ctrl->setVal(row.name, row.written);
        SCOPED_TRACE(std::string(row.name) + " <- " + show(row.written));
        const auto entry = it.ctrl->dicVal.find(row.name);
        if (!row.stored) {
            EXPECT_EQ(entry, it.ctrl->dicVal.end());
            EXPECT_FALSE(it.ctrl->getVal(row.name).has_value());
            continue;
        }
        ASSERT_NE(entry, it.ctrl->dicVal.end());
        // The index proves the stored type, the text its printed form, and the last check that
        // getVal hands back the same type and value.
        EXPECT_EQ(entry->second.index(), row.stored->index());
        EXPECT_EQ(com::privacy::toText(entry->second), row.report);
        EXPECT_EQ(show(it.ctrl->getVal(row.name)), show(row.stored));
    }
}

TEST(ConsentValues, NullIsLoggedMissingIsNothing)
{
    Interpreter it;
    it.harness.log().clear();
    it.ctrl->setVal("int_a", ConsentValue(std::string("null")));
    it.ctrl->setVal("int_b", ConsentValue(nullptr));
    it.ctrl->setVal("int_c", std::nullopt);
    // Three writes store a null but only two log lines are expected, so the line does not count
    // the nulls stored.
    EXPECT_EQ(it.harness.log().count("\t[SET NULL]: 2222222"), 2);
    EXPECT_TRUE(com::privacy::isNull(*it.ctrl->getVal("int_missing")));
    EXPECT_FALSE(it.ctrl->getVal("missing").has_value());
}

TEST(ConsentValues, RealInIntegerSlotReadsCut)
{
    Interpreter it;
    it.ctrl->parseCmdList("btnMainConsent=0.5;");
    // This command stores its number without converting it to the type of the int_ prefix. getVal
    // does convert, so the same entry is 0.5 in the table and an integer 0 when read.
    EXPECT_EQ(com::privacy::toText(it.ctrl->dicVal.at("int_btn_consent")), "0.5");
    EXPECT_EQ(show(it.ctrl->getVal("int_btn_consent")), show(ConsentValue(std::int32_t(0))));
}

TEST(ConsentValues, NumbersPrintShortest)
{
    // The text is the shortest that reads back as the same double: 0.1 + 0.2 needs all its digits,
    // whole numbers get no decimal point, and negative zero loses its sign.
    const struct { double n; const char* text; } rows[] = {
        {1, "1"}, {0.5, "0.5"}, {-0.0, "0"}, {std::nan(""), "NaN"}, {HUGE_VAL, "Infinity"}, {-HUGE_VAL, "-Infinity"},
        {0.1 + 0.2, "0.30000000000000004"}, {123456789012.0, "123456789012"}, {-2.25, "-2.25"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(com::privacy::numberToText(row.n), row.text) << row.text;
}

TEST(ConsentStore, RelaunchKeepsTypes)
{
    Interpreter it;
    it.ctrl->setVal("num_nan", ConsentValue(std::string("abc")));
    it.ctrl->setVal("num_half", ConsentValue(0.5));
    // An integer 1 written to a num_ name must come back as a real; std::get below would throw on
    // any other type.
    it.ctrl->setVal("num_one", ConsentValue(std::int32_t(1)));
    it.ctrl->setVal("int_null", std::nullopt);
    it.ctrl->setVal("int_one", ConsentValue(std::int32_t(1)));
    it.ctrl->parseCmdList("save=1;");
    it.relaunch();
    const auto& d = it.ctrl->dicVal;
    // ASSERT, because at() throws for a missing entry.
    ASSERT_EQ(d.size(), 5u);
    EXPECT_TRUE(std::isnan(std::get<double>(d.at("num_nan"))));
    EXPECT_EQ(std::get<double>(d.at("num_half")), 0.5);
    EXPECT_EQ(std::get<double>(d.at("num_one")), 1.0);
    EXPECT_TRUE(com::privacy::isNull(d.at("int_null")));
    EXPECT_EQ(std::get<std::int32_t>(d.at("int_one")), 1);
}

TEST(ConsentStore, NothingButTheScriptBeforeTheFirstSave)
{
    Interpreter it;
    // The parse puts the script text in the store at once, but values get there only after a first
    // save, so int_age is gone after the relaunch.
    it.ctrl->parse("onStart:'int_age=12;'");
    it.relaunch();
    EXPECT_TRUE(it.ctrl->dicVal.empty());
    EXPECT_EQ(it.ctrl->defaultSettingsData, "onStart:'int_age=12;'");
}

TEST(ConsentStore, ChangesAfterTheFirstSaveReachTheNextLaunch)
{
    Interpreter it;
    // int_agree is set after the save on purpose: once the table has been saved, later changes
    // reach the next launch without another save.
    it.ctrl->parseCmdList("int_age=12; save=1; int_agree=1;");
    it.relaunch();
    EXPECT_EQ(com::privacy::toText(*it.ctrl->getVal("int_agree")), "1");
    // A run whose load found the table follows it too, with no save.
    it.ctrl->setVal("int_iba", ConsentValue(std::int32_t(0)));
    it.relaunch();
    EXPECT_EQ(com::privacy::toText(*it.ctrl->getVal("int_iba")), "0");
    EXPECT_EQ(com::privacy::toText(*it.ctrl->getVal("int_age")), "12");
}

TEST(ConsentStore, BrokenStoreGivesDefaults)
{
    // Three kinds of damage: both fields with a wrong type, a proper table with bad entries in it,
    // and an array where an object belongs.
    const rt::Value broken[] = {
        {{"level", "nonsense"}, {"defaultSettingsData", 5}},
        {{"level", {{"int_a", {1, 2}}, {"bogus", 1}, {"int_b", 7}}}},
        rt::Value::array(),
    };
    for (const auto& data : broken) {
        Interpreter it;
        it.harness.player().stores().getLocal("vumEU")->data() = data;
        // The data was replaced after the fixture had made its own controller, so a second one is
        // needed to load it.
        auto ctrl = rt::make<CtrlEU>();
        EXPECT_EQ(ctrl->defaultSettingsData, CtrlEU::BUILT_IN_SCRIPT) << data.dump();
        EXPECT_FALSE(ctrl->dicVal.contains("int_a")) << data.dump();
        EXPECT_FALSE(ctrl->dicVal.contains("bogus")) << data.dump();
        // Nothing is checked after this; a set and a save just have to get through on top of the
        // broken data.
        ctrl->parseCmdList("int_c=1; save=1;");
    }
}

TEST(ConsentStore, NoLoadWithoutLoadPrev)
{
    Interpreter it;
    it.ctrl->parseCmdList("int_age=12; save=1;");
    // The store does hold int_age by now, so an empty table shows that the false argument kept it
    // from being loaded.
    auto other = rt::make<CtrlEU>(false);
    EXPECT_TRUE(other->dicVal.empty());
}

// The server is declared first and so destroyed last, after the interpreter that sends to it. The
// interpreter does not exist until start() has run, so each test calls that first.
struct Report : ::testing::Test {
    rt::testing::TestServer server;
    std::unique_ptr<Interpreter> it;
    void start(int status = 200)
    {
        auto o = options();
        o.settings.set("servers.consent.url", server.url("/"));
        server.route("GET", "/consent.php", {.status = status, .body = "ok"});
        it = std::make_unique<Interpreter>(std::move(o));
    }
    // Frames until the loopback server has had `count` requests and the loader its answer.
    void settle(std::size_t count = 1)
    {
        // The wait ends after 1000 rounds, at least two seconds of sleep, without failing by
        // itself, so callers check the request count afterwards. The sleep gives the server's side
        // time to work.
        for (int i = 0; i < 1000 && (server.requestCount() < count || it->ctrl->isReporting()); ++i) {
            it->harness.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST_F(Report, SendsEveryValueButFromMenuInNameOrder)
{
    start();
    // The str_country command is cut at its first "=", leaving E&U=x as the value. Both & and =
    // must be escaped in the query, or they would read as a new parameter.
    it->ctrl->parseCmdList("int_callback=1; str_country=str_E&U=x; int_from_menu=1; int_age=null; num_x=.5;");
    it->ctrl->makeCallbackToServer();
    settle();
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].query, "int_age=null&int_callback=1&num_x=0.5&str_country=E%26U%3Dx");
    // A successful answer resets the flag, while the query above still carried 1. The reset also
    // outlives a relaunch, though the script ran no save.
    EXPECT_EQ(std::get<std::int32_t>(it->ctrl->dicVal.at("int_callback")), 0);
    it->relaunch();
    EXPECT_EQ(com::privacy::toText(*it->ctrl->getVal("int_callback")), "0");
}

TEST_F(Report, NamesAreEncodedToo)
{
    start();
    // A command is cut at its first "=", so none could create this name; setRaw puts it in the
    // table directly.
    it->ctrl->setRaw("int_a&b=c", std::int32_t(1));
    it->ctrl->makeCallbackToServer(false);
    settle();
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].query, "int_a%26b%3Dc=1");
}

TEST_F(Report, CheckStopsUnlessCallbackIsOne)
{
    start();
    std::size_t sent = 0;
    for (const char* script : {"int_callback=2;", "int_callback=null;", ""}) {
        // The empty script then stands for a missing int_callback, not for the null of the row
        // before.
        it->ctrl->dicVal.erase("int_callback");
        it->ctrl->parseCmdList(script);
        it->ctrl->makeCallbackToServer();
        // settle would wait for a request that must not come, so a fixed number of frames gives a
        // wrong one its chance.
        it->harness.step(5);
        EXPECT_EQ(server.requestCount(), sent) << script;
        // With false the value is not looked at, and the request goes out. The server counts over
        // all rows, hence sent + 1.
        it->ctrl->makeCallbackToServer(false);
        settle(sent + 1);
        EXPECT_EQ(server.requestCount(), ++sent) << script;
    }
}

TEST_F(Report, FailureLeavesCallbackPending)
{
    start(500);
    it->ctrl->parseCmdList("int_callback=1;");
    it->ctrl->makeCallbackToServer();
    settle();
    EXPECT_EQ(server.requestCount(), 1u);
    // With the flag still at 1, a later checked call sends the report again.
    EXPECT_EQ(std::get<std::int32_t>(it->ctrl->dicVal.at("int_callback")), 1);
}

TEST(ReportOff, NoUrlNoRequest)
{
    // No server address is set here. The call must pass quietly and leave the flag pending.
    Interpreter it;
    it.ctrl->parseCmdList("int_callback=1;");
    it.ctrl->makeCallbackToServer();
    it.harness.step(3);
    EXPECT_EQ(std::get<std::int32_t>(it.ctrl->dicVal.at("int_callback")), 1);
}

} // namespace
} // namespace privacytest
