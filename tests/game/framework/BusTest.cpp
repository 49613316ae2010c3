/*
 * Fixes the rules of the event bus on which the game's parts talk to each other. A subscription is
 * known by its event type, owner address and name, and send() calls the subscribers of a type one
 * after another on the caller's stack. The tests cover order, duplicates, refused input, the
 * reading of the data, and what happens when a callback sends, subscribes, unsubscribes or throws
 * during a send. Most callbacks only add their name to a list, which then shows who ran and in
 * what order.
 */
#include "game/com/drelm/webgame/common/BusEventListener.h"
#include "runtime/core/Log.h"
#include "runtime/storage/Value.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using com::drelm::webgame::common::BusCallback;
using com::drelm::webgame::common::BusEvent;
using com::drelm::webgame::common::BusEventListener;

namespace {

// The three ints serve by their addresses alone, as distinct owners; their values do not matter.
// Each test gets a new fixture, so subscriptions do not carry over. The log is declared before the
// bus, which already writes a line when it is made.
struct BusFixture : ::testing::Test {
    rt::LogCapture log;
    BusEventListener bus;
    std::vector<std::string> calls;
    int ownerA = 0, ownerB = 0, ownerC = 0;

    // Records the name but not the owner, so two owners with the same name look alike in calls.
    BusCallback recorder(const int* owner, std::string name)
    {
        return {owner, name, [this, name](BusEvent&) { calls.push_back(name); }};
    }
};

TEST_F(BusFixture, CallsInSubscriptionOrderWithOneEvent)
{
    // The addresses are only compared, not followed, because the event need not outlive the send.
    std::vector<const BusEvent*> seen;
    // Neither in declaration order nor in its reverse, so an order taken from the owners'
    // addresses would not pass for the order of subscription.
    for (const int* owner : {&ownerB, &ownerA, &ownerC})
        bus.add("t", {owner, "f", [&seen](BusEvent& e) { seen.push_back(&e); }});
    bus.add("t", recorder(&ownerA, "last"));
    bus.send("t", 5, std::string("add"), std::string("relay"));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[1], seen[2]);
    EXPECT_EQ(calls, std::vector<std::string>{"last"});

    bus.add("u", {&ownerA, "f", [](BusEvent& e) {
                      EXPECT_EQ(e.type(), "u");
                      EXPECT_FALSE(e.hasData());
                      EXPECT_FALSE(e.dataType());
                      EXPECT_FALSE(e.copyEvent());
                      EXPECT_FALSE(e.bubbles());
                  }});
    bus.send("u");
}

TEST_F(BusFixture, SameKeyTwiceIsRefusedButMayServeTwoTypes)
{
    bus.add("t", recorder(&ownerA, "f"));
    bus.add("t", recorder(&ownerA, "f"));
    EXPECT_EQ(log.count("add:has repeat callback,repeatType"), 1);
    EXPECT_EQ(bus.count("t"), 1);
    bus.add("t", recorder(&ownerB, "f"));   // Another owner: another callback.
    bus.add("t", recorder(&ownerA, "g"));   // Another name: another callback.
    bus.add("u", recorder(&ownerA, "f"));
    bus.send("t");
    bus.send("u");
    // The first three come from "t": owner A, owner B, then A's "g". The last is A's "f" under
    // "u", so the refusal of a repeat applies within one type.
    EXPECT_EQ(calls, (std::vector<std::string>{"f", "f", "g", "f"}));
}

TEST_F(BusFixture, RefusalsAreLogged)
{
    bus.add("", recorder(&ownerA, "f"));
    bus.add("t", {&ownerA, "f", nullptr});
    EXPECT_EQ(log.count("[object BusEventListener] add:invalide value"), 2);
    EXPECT_FALSE(bus.hasType("t"));

    bus.remove("", recorder(&ownerA, "f"));
    EXPECT_TRUE(log.contains("remove:invalide value"));
    bus.add("t", recorder(&ownerA, "f"));
    bus.remove("t", recorder(&ownerB, "f"));
    EXPECT_TRUE(log.contains("remove:has not callback"));

    bus.remove("t", {&ownerA, "f", nullptr});   // Removal goes by key alone.
    EXPECT_FALSE(bus.hasType("t"));
    // Removing the last callback also removed the type, so this removal reports a missing type and
    // not a missing callback.
    bus.remove("t", recorder(&ownerA, "f"));
    EXPECT_TRUE(log.contains("remove:has not eventType,eventType:t"));
    bus.send("t");
    EXPECT_TRUE(log.contains("send:has not eventType:eventTypet"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(BusFixture, ZeroIsDataNoneIsNot)
{
    // Numbers are cut towards zero, so 2.9 gives 2 and -2.9 gives -2, while the text keeps the
    // fraction. A sent 0 counts as data; without data the int is also 0, so only hasData() tells
    // the two apart.
    const struct {
        const char* name;
        std::any data;
        bool hasData;
        int asInt;
        const char* text;
    } rows[] = {
        {"none", {}, false, 0, "null"},
        {"int 0", 0, true, 0, "0"},
        {"int 7", 7, true, 7, "7"},
        {"fraction cut", 2.9, true, 2, "2.9"},
        {"negative fraction cut", -2.9, true, -2, "-2.9"},
        {"numeric text", std::string("3"), true, 3, "3"},
        {"json number", rt::Value(4), true, 4, "4"},
        {"bool", true, true, 1, "true"},
    };
    for (const auto& row : rows) {
        // Start values that no row expects, so a callback that is not called fails the checks.
        bool hasData = !row.hasData;
        int asInt = -100;
        std::string text;
        bus.add("t", {&ownerA, "f", [&](BusEvent& e) {
                          hasData = e.hasData();
                          asInt = e.dataAsInt();
                          text = e.dataText();
                      }});
        bus.send("t", row.data);
        // The callback refers to this pass's locals, and the same key would be refused in the next
        // pass.
        bus.remove("t", {&ownerA, "f", nullptr});
        EXPECT_EQ(hasData, row.hasData) << row.name;
        EXPECT_EQ(asInt, row.asInt) << row.name;
        EXPECT_EQ(text, row.text) << row.name;
    }
}

TEST_F(BusFixture, InnerSendCompletesBeforeTheOuterGoesOn)
{
    int depth = 0;
    bus.add("t", {&ownerA, "a", [&](BusEvent&) {
                      ++depth;
                      calls.push_back("a" + std::to_string(depth));
                      if (depth == 1)
                          bus.send("t");
                      --depth;
                  }});
    bus.add("t", {&ownerB, "b", [&](BusEvent&) { calls.push_back("b" + std::to_string(depth)); }});
    bus.send("t");
    // The outer send runs a at depth 1. The inner send then runs a at depth 2 and b at depth 1,
    // and returns. Only then does depth fall to 0 and the outer send reach b.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b1", "b0"}));
}

TEST_F(BusFixture, ChangesDuringASendWaitForTheNext)
{
    bus.add("t", {&ownerA, "a", [&](BusEvent&) {
                      calls.push_back("a");
                      // A removal takes effect at once, even for a callback this send has not
                      // reached yet: b is not called.
                      bus.remove("t", {&ownerB, "b", nullptr});
                      bus.add("t", recorder(&ownerC, "c"));
                      // Out and in again: a new subscription, not called by this send.
                      bus.remove("t", {&ownerA, "a", nullptr});
                      bus.add("t", recorder(&ownerA, "a"));
                  }});
    bus.add("t", recorder(&ownerB, "b"));
    bus.send("t");
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    calls.clear();
    bus.send("t");
    // c was added before a came back, so a has lost its old first place.
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "a"}));
}

TEST_F(BusFixture, AFailingCallbackEndsTheSend)
{
    bus.add("t", {&ownerA, "throws", [](BusEvent&) { throw std::runtime_error("boom"); }});
    bus.add("t", recorder(&ownerB, "b"));
    // The exception passes through send() to the sender, and subscribers further down the list are
    // not called.
    EXPECT_THROW(bus.send("t"), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST(BusMade, LogsItsName)
{
    rt::LogCapture log;
    BusEventListener bus;
    EXPECT_EQ(log.lines(), std::vector<std::string>{"BusEventListener"});
}

} // namespace
