// The more-games list on its own: a stage root, the real library, a loopback icon server
// and the storage right, over a fresh data folder.
#include "game/boot/AdvertConsent.h"
#include "game/com/ombrix/GameInfo.h"
#include "game/com/ombrix/MoreGamesApp.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/com/ombrix/localization/LocOMBRIX.h"
#include "game/com/privacy/TextFile.h"
#include "runtime/core/Services.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/image/Codec.h"
#include "runtime/storage/FileRoots.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/Harness.h"
#include "runtime/testing/TestServer.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using com::ombrix::GameInfo;
using com::ombrix::MoreGamesApp;
using com::ombrix::OmbRix;

// The list's key is also part of a file name: the tests below read and write list_<key>.jsn in the
// cache folder.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
// A row number goes straight onto the end, so kRows + "1" + ".btnInstall" is the install button of
// the second row clip.
constexpr const char* kRows = "moreGamesApp.list.rows.row";

// These three classes keep their state in statics, which outlive any one test. Without the reset,
// a consent or a list flag from one test would decide the result of the next.
void resetAll()
{
    OmbRix::resetForTests();
    boot::AdvertConsent::resetForTests();
    com::ombrix::localization::LocOMBRIX::resetInstanceForTests();
}

// Resets on both sides: the constructor clears what an earlier test left, and the destructor keeps
// this test's state from reaching later ones.
struct StateGuard {
    StateGuard() { resetAll(); }
    ~StateGuard() { resetAll(); }
};

// Encodes one plain 8 x 8 picture and returns the bytes as a string, the form in which the
// server's route takes its body.
std::string png()
{
    const auto bytes = rt::encodePng(rt::Pixels::make(8, 8, 0xFF3DA35D));
    return {bytes.begin(), bytes.end()};
}

class MoreGamesList : public testing::Test {
protected:
    // The body runs after all members are built, so the guard's reset is already done when consent
    // is granted. The other way round, the reset would take the storage right away again.
    MoreGamesList()
    {
        (void)boot::AdvertConsent::init();   // Every right, the storage right included.
        root = h.addRoot(rt::make<rt::Sprite>());
        server.route("GET", "/icon.png", {.body = png(), .contentType = "image/png"});
    }

    // n games "Game 0" .. with icons on the server (or at a dead address).
    rt::Value list(int n, bool iconsServed = false, int total = -1) const
    {
        // The values follow the index, so a test can tell from any field which game it sees: game
        // 1 has campaign 101, title "Game 1" and a market address ending in /1. Only game 0 is
        // featured.
        rt::Value games = rt::Value::array();
        for (int i = 0; i < n; ++i)
            games.push_back({{"campaign_id", 100 + i}, {"id_game", 7},
                             {"title", "Game " + std::to_string(i)},
                             {"icon_url", server.url(iconsServed ? "/icon.png" : "/none.png")},
                             {"icon_last_update", "20240101"}, {"market_url", "https://example.com/" + std::to_string(i)},
                             {"priority", i}, {"featured", i == 0 ? 1 : 0}});
        // A negative total means "as many as there are games". Tests pass another number to make
        // the announced total disagree with the array.
        return {{"total", total < 0 ? n : total}, {"games", games}};
    }
    // The new list is built before the assignment destroys the old one. Tests that stand for a new
    // start therefore call app.reset() first, so that two lists never exist side by side. Clicked
    // games are collected in clicks.
    MoreGamesApp& make()
    {
        app = std::make_unique<MoreGamesApp>(kKey, [this](const rt::Value& g) { clicks.push_back(g); });
        return *app;
    }
    // Gives the list its games first and then shows it, and runs one frame so the rows can be
    // looked up by path.
    MoreGamesApp& shown(int n, bool iconsServed = false)
    {
        make().newGamesListFromServer(list(n, iconsServed));
        app->show(dynamic_cast<rt::DisplayObjectContainer*>(root));
        h.step(1);
        return *app;
    }
    rt::DisplayObject* panelChild(const char* name) { return h.find(std::string("moreGamesApp.") + name); }
    // Counts exact path matches among the requests recorded so far. A request started in this
    // frame may not be counted yet, so step the harness before asking.
    std::size_t requestsFor(const std::string& path) const
    {
        const auto all = server.requests();
        return std::size_t(std::count_if(all.begin(), all.end(), [&](const auto& r) { return r.path == path; }));
    }
    // Reads a file below the list's own folder and decodes it. A missing file and one that can't
    // be decoded both give nullopt, so comparing the result with a text also proves that the file
    // exists.
    std::optional<std::string> text(const std::string& file)
    {
        const auto bytes = rt::services().files->readBytes(app->cache().root(), std::string(MoreGamesApp::FOLDER) + "/" + file);
        return bytes ? com::privacy::decodeTextFile(*bytes) : std::nullopt;
    }
    // Every visible row shows the entry its place in the container says, titled by it.
    void expectRowsConsistent()
    {
        // Eleven row clips serve lists of any length, up to 41 games in these tests, so a clip's
        // number j says nothing about the entry it shows. Its place does. An ASSERT here ends only
        // this helper, not the calling test.
        for (int j = 0; j < 11; ++j) {
            auto* row = h.findAs<rt::MovieClip>(kRows + std::to_string(j));
            ASSERT_NE(row, nullptr);
            if (!row->visible())
                continue;
            // Rows are 128 units high, so y = 640 means entry 5 and the title must be "Game 5".
            const int inx = int(row->y() / 128);
            // The cast above drops fractions, so this line catches a row that stands between two
            // places: y = 650 also gives 5, but 650 is not 640.
            EXPECT_EQ(row->y(), 128.0 * inx);
            auto* title = row->childAs<rt::TextField>("txtTitle");
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->text(), "Game " + std::to_string(inx)) << "row" << j;
        }
    }

    // Members are destroyed in reverse order. The guard comes first so that its last reset runs
    // after the list, the harness and the server are gone. The list comes after the harness and so
    // goes before it.
    StateGuard guard;
    rt::testing::TestServer server;
    rt::testing::Harness h;
    rt::testing::FakePlugins fakes;
    rt::DisplayObject* root = nullptr;
    std::unique_ptr<MoreGamesApp> app;
    std::vector<rt::Value> clicks;
};

// The versions are not compared as numbers. "3" beats "20" because 3 > 2 at the first digit, "2"
// does not because the answer ends while still equal, and "201" beats "20" because its third digit
// has no counterpart. An empty answer is never newer.
TEST(MoreGamesRecord, IconVersionsCompareDigitByDigitOverTheAnswersLength)
{
    const struct { const char* answer; const char* stored; bool newer; } rows[] = {
        {"20240102", "20240101", true},  {"20240101", "20240101", false}, {"20240101", "20240102", false},
        {"3", "20", true},               {"2", "20", false},              {"201", "20", true},
        {"20", "201", false},            {"1a", "10", false},             {"", "5", false},
        {"9", "x", true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GameInfo::isNewer(row.answer, row.stored), row.newer) << row.answer << " vs " << row.stored;
}

// Both ids become folder names, as in 100/7/info.jsn, so text such as "../x" must not make a
// record. Whole numbers pass as number, as text or as 12.0, while 1.5 and the eleven-digit text do
// not.
TEST(MoreGamesRecord, OnlyWholeNumberIdsMakeARecord)
{
    const struct { rt::Value campaign; bool made; } rows[] = {
        {12, true}, {"12", true}, {12.0, true}, {-3, true}, {"../x", false}, {"1/2", false},
        {1.5, false}, {"", false}, {nullptr, false}, {"12345678901", false}, {rt::Value::array(), false},
    };
    for (const auto& row : rows) {
        const auto g = GameInfo::fromValue({{"campaign_id", row.campaign}, {"id_game", 4}, {"icon_loaded", "true"}});
        EXPECT_EQ(g.has_value(), row.made) << row.campaign.dump();
        // The input holds the text "true", not the boolean, and must leave the icon marked as not
        // loaded.
        if (g)
            EXPECT_FALSE(g->icon_loaded) << "only true itself marks the icon loaded";
    }
}

// Drags lists of several lengths to the end and back, and checks the container's y in every frame
// watched. At the start y is 384, and scrolling down the list makes it smaller.
TEST_F(MoreGamesList, ContainerStaysWithinTheListsStartAndEnd)
{
    // low and high bound y during the whole run. Up to six games the list doesn't move, so both
    // are 384. Where exactEnd is false, the list may pass the computed end by up to 75: for 12
    // games the end is -309 and low is -384.
    const struct { int n; double low, high; bool exactEnd; } rows[] = {
        {3, 384, 384, true},  {6, 384, 384, true},  {7, 331, 384, true},   {8, 203, 384, true},
        {9, 75, 384, true},   {11, -181, 384, true}, {12, -384, 384, false}, {13, -437, 384, true},
        {40, -3968, 384, false}, {41, -4021, 384, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("n = " + std::to_string(row.n));
        shown(row.n);
        double low = 1e9, high = -1e9;
        // Presses, moves in eight equal parts and releases, then watches 60 frames. The limits are
        // checked while the list still coasts, not only once it rests.
        auto drag = [&](double fromY, double toY) {
            h.press(rt::Point{500, fromY});
            for (int k = 1; k <= 8; ++k)
                h.move(rt::Point{500, fromY + (toY - fromY) * k / 8});
            h.release(rt::Point{500, toY});
            for (int k = 0; k < 60; ++k) {
                low = std::min(low, app->listY());
                high = std::max(high, app->listY());
                // Checked in each frame, because row clips change their entry during the scroll
                // and a wrong title might last only a moment.
                expectRowsConsistent();
                h.step(1);
            }
        };
        // Longer lists need more drags: 40 games get 6, while 3 games give 3 / 6 = 0 and are
        // raised to one.
        for (int k = 0; k < std::max(1, row.n / 6); ++k)
            drag(700, 150);   // Up, towards the list's end.
        // The y at which the list ends. For 9 games it is 75, for 13 it is 128 * -4 + 75 = -437.
        const double endY = 128.0 * (9 - row.n) + 75;
        if (row.n >= 7)
            EXPECT_NEAR(app->listY(), std::min(endY, 384.0), row.exactEnd ? 0 : 75);
        for (int k = 0; k < std::max(1, row.n / 6); ++k)
            drag(150, 700);
        // The way back has no tolerance: whatever the length, the list rests exactly at its start
        // with entry 0 first.
        EXPECT_EQ(app->listY(), 384);
        EXPECT_EQ(app->firstIndex(), 0);
        EXPECT_GE(low, row.low);
        EXPECT_LE(high, row.high);
        // The bounds above would also hold for a list that never moved, so this proves that the
        // drags did reach the end.
        if (row.n >= 7)
            EXPECT_LE(low, row.exactEnd ? row.low : endY) << "the end is reached";
        // The next row builds its list from nothing, so this one has to go first.
        app.reset();
    }
}

TEST_F(MoreGamesList, ScrollButtonsMove32UnitsAFrameAndShowWhileThereIsMore)
{
    // Nine games give a way of 384 - 75 = 309 units. That is no multiple of 32, so the last step
    // has to be cut short to land on the end.
    shown(9);
    auto* up = panelChild("btnUp");
    auto* down = panelChild("btnDown");
    ASSERT_TRUE(up && down);
    EXPECT_FALSE(up->visible());
    EXPECT_TRUE(down->visible());
    // The press itself already moves the list by one step, before any frame is run by the test.
    h.press("moreGamesApp.btnDown");
    EXPECT_EQ(app->listY(), 384 - 32);
    double before = app->listY();
    for (int k = 0; k < 5; ++k) {
        h.step(1);
        EXPECT_EQ(app->listY(), before - 32) << "held, frame " << k;
        // The button follows the position before this frame's move, which is why before is
        // compared and not the new y. From 160, for example, it would still show after the frame.
        EXPECT_EQ(down->visible(), before > 153);
        before = app->listY();
    }
    EXPECT_TRUE(up->visible());
    h.release("moreGamesApp.btnDown");
    // The release doesn't stop the list dead: it coasts on, but by less than a full step.
    const double drift = before - app->listY();
    EXPECT_GT(drift, 0);
    EXPECT_LT(drift, 32);
    h.press("moreGamesApp.btnDown");
    // Twenty frames of 32 units are 640, more than the whole way, so the button is still held when
    // the list reaches its end.
    for (int k = 0; k < 20; ++k) {
        before = app->listY();
        h.step(1);
        EXPECT_EQ(down->visible(), before > 153) << "at y " << before;
    }
    // Exactly 75: holding the button on doesn't push the list past its end.
    EXPECT_EQ(app->listY(), 75);
    EXPECT_FALSE(down->visible());
    h.release("moreGamesApp.btnDown");
    h.press("moreGamesApp.btnUp");
    // Upwards too, the press alone makes the first step, and it starts from the exact end.
    EXPECT_EQ(app->listY(), 75 + 32);
    h.release("moreGamesApp.btnUp");
    app.reset();

    // Eight games can still be dragged, down to y 203 as the test above shows, yet neither button
    // appears for them.
    shown(8);
    EXPECT_FALSE(panelChild("btnUp")->visible());
    EXPECT_FALSE(panelChild("btnDown")->visible());
}

TEST_F(MoreGamesList, TapClicksTheRowsGameButADragIsNoTap)
{
    shown(12);
    const auto row1 = std::string(kRows) + "1";
    // Row clip 1 shows entry 1 while the list is at its start, so the click must report campaign
    // 100 + 1.
    h.tap(row1 + ".btnInstall");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].value("campaign_id", 0), 101);
    EXPECT_EQ(clicks[0].value("market_url", ""), "https://example.com/1");
    EXPECT_TRUE(app->isOpen()) << "the list stays up";

    // Five units in a frame mark a scroll; the release over the pressed row is no tap.
    auto* row = h.find(row1);
    // The point is given in the row's own units, halfway down its 128, and converted because the
    // panel is scaled to the stage.
    const auto at = row->localToGlobal({300, 64});
    h.press(at);
    h.move(rt::Point{at.x, at.y - 5});
    h.release(rt::Point{at.x, at.y - 5});
    EXPECT_EQ(clicks.size(), 1u);
    // The movement was taken as a scroll, so the list has left its start.
    EXPECT_LT(app->listY(), 384);

    // A move of 3 units is still a tap.
    h.step(60);
    const auto at2 = h.find(row1)->localToGlobal({300, 64});
    h.press(at2);
    h.move(rt::Point{at2.x, at2.y - 3});
    h.release(rt::Point{at2.x, at2.y - 3});
    EXPECT_EQ(clicks.size(), 2u);

    // A fling goes on after the release, slowing down.
    h.step(60);
    const double start = app->listY();
    // One move of 100 units, released at once, gives the list speed to coast with.
    h.press(rt::Point{640, 600});
    h.move(rt::Point{640, 500});
    h.release(rt::Point{640, 500});
    const double atRelease = app->listY();
    h.step(1);
    const double step1 = atRelease - app->listY();
    h.step(1);
    // The drag and the release together must not throw the list further than twice the finger's
    // way.
    EXPECT_LT(start - atRelease, 200);
    EXPECT_GT(step1, 0);
    // atRelease - step1 is the position after the first coasting frame, so the left side is the
    // second frame's way. It must be shorter than the first.
    EXPECT_LT(atRelease - step1 - app->listY(), step1);
}

TEST_F(MoreGamesList, CloseButtonAndHideSendDismissedOnlyWhileUp)
{
    // Counts the events, so that one sent twice for a single closing shows up as well as one not
    // sent at all.
    int dismissed = 0;
    auto handle = OmbRix::DISPACHER().listen(OmbRix::MORE_APPS_DISMISSED, [&](rt::Event&) { ++dismissed; });
    shown(3);
    ASSERT_NE(h.find("moreGamesApp"), nullptr);
    // The panel is laid out for 1280 x 960 and stretched on each axis by itself to fill the stage.
    EXPECT_EQ(app->panel()->scaleX(), h.stage().stageWidth() / 1280.0);
    EXPECT_EQ(app->panel()->scaleY(), h.stage().stageHeight() / 960.0);
    h.tap("moreGamesApp.mcHead.btnClose");
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(app->isOpen());
    EXPECT_EQ(h.find("moreGamesApp"), nullptr);
    // Closing takes the panel off the stage but keeps the object, parked at the hidden x, so the
    // same list can be shown again below.
    EXPECT_EQ(app->panel()->x(), MoreGamesApp::kHiddenX);
    // Hiding a closed list returns false and sends no event. Callers can use the result to tell
    // whether there was anything to close.
    EXPECT_FALSE(app->hide());
    EXPECT_EQ(dismissed, 1);
    app->show(dynamic_cast<rt::DisplayObjectContainer*>(root));
    EXPECT_TRUE(app->hide());
    EXPECT_EQ(dismissed, 2);
}

TEST_F(MoreGamesList, IconDownloadsStartStaggeredAndRetryWithGrowingWaits)
{
    make();
    rt::Value answer = list(2, true);
    // No route exists for this address, so each try fails and the retry waits can be seen.
    answer["games"].push_back({{"campaign_id", 300}, {"id_game", 1}, {"title", "Dead"},
                               {"icon_url", server.url("/dead.png")}, {"icon_last_update", "1"},
                               {"market_url", "https://example.com/d"}, {"featured", 0}, {"priority", 0}});
    answer["total"] = 3;
    app->newGamesListFromServer(answer);
    // A start is a new try on the record; the server sees it on the next frame.
    std::vector<int> starts[3];
    for (int frame = 1; frame <= 250; ++frame) {
        h.step(1);
        for (int i = 0; i < 3; ++i)
            if (int(starts[i].size()) < app->getGameInfo(i)->icon_load_try)
                starts[i].push_back(frame);
    }
    // The first download waits 30 frames and each further game 15 more, giving 30, 45 and 60.
    EXPECT_EQ(starts[0], (std::vector<int>{30}));
    EXPECT_EQ(starts[1], (std::vector<int>{45}));
    // The waits between failed tries grow by 30 frames: 60 + 30 = 90, 90 + 60 = 150 and 150 + 90 =
    // 240.
    EXPECT_EQ(starts[2], (std::vector<int>{60, 90, 150, 240}));
    EXPECT_EQ(requestsFor("/icon.png"), 2u);
    EXPECT_EQ(requestsFor("/dead.png"), 4u);
    // The failed icon stays in the queue after four tries, while the two downloaded ones have left
    // it.
    EXPECT_EQ(app->queuedIcons(), 1);

    // The downloaded games are stored: info file and PNG icon.
    const auto info = text("100/7/info.jsn");
    ASSERT_TRUE(info);
    const auto stored = rt::Value::parse(*info);
    EXPECT_EQ(stored.value("icon_loaded", false), true);
    // The picture is not written into the info file. It has a file of its own, checked below.
    EXPECT_TRUE(stored.at("icon_bmp").is_null());
    EXPECT_EQ(stored.value("title", ""), "Game 0");
    // The list names the third game too: a game is kept even if its icon never arrived.
    EXPECT_EQ(text("list_" + std::string(kKey) + ".jsn"), "100_7,101_7,300_1");
    const auto icon = rt::services().files->readBytes(app->cache().root(), "corvanta/moreApps/101/7/ico.ibm");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(rt::decodeImage(*icon).pixels);
}

TEST_F(MoreGamesList, CachedListShowsAtOnceOnTheNextStart)
{
    shown(3, true);
    // The last of the three downloads starts at frame 60, so 80 frames let all of them finish and
    // be stored.
    h.step(80);
    ASSERT_EQ(app->queuedIcons(), 0);
    app.reset();
    // The flag is static and outlives the list. Cleared here, it can only be true below if the new
    // list sets it from the stored files.
    OmbRix::setMoreGamesEnable(false);
    const auto before = server.requestCount();

    make();
    // Building the list is enough: the stored games are read in the constructor, without any
    // answer from the server.
    EXPECT_TRUE(OmbRix::moreGamesEnable());
    EXPECT_EQ(app->keys(), (std::vector<std::string>{"100_7", "101_7", "102_7"}));
    ASSERT_NE(app->getGameInfo(2), nullptr);
    EXPECT_EQ(app->getGameInfo(2)->title, "Game 2");
    // An index past the last game gives null.
    EXPECT_EQ(app->getGameInfo(3), nullptr);
    app->show(dynamic_cast<rt::DisplayObjectContainer*>(root));
    h.step(2);
    auto* ico = h.findAs<rt::DisplayObjectContainer>(std::string(kRows) + "0.ico");
    ASSERT_NE(ico, nullptr);
    // The placeholder and the icon. The placeholder stays as a child and is only hidden, with the
    // bitmap above it.
    ASSERT_EQ(ico->numChildren(), 2);
    EXPECT_NE(dynamic_cast<rt::Bitmap*>(ico->getChildAt(1)), nullptr);
    EXPECT_FALSE(ico->getChildByName("skeleton")->visible());
    // Longer than the 30, 45 and 60 frames after which downloads would start, so an unchanged
    // request count means that none was queued.
    h.step(100);
    EXPECT_EQ(server.requestCount(), before) << "stored icons are not downloaded again";

    // Without the storage right nothing is read.
    app.reset();
    OmbRix::setMoreGamesEnable(false);
    // Takes back the right given in the fixture's constructor. The files are still there, so the
    // empty list below comes from the missing right alone.
    boot::AdvertConsent::resetForTests();
    make();
    EXPECT_TRUE(app->keys().empty());
    EXPECT_FALSE(OmbRix::moreGamesEnable());
}

TEST_F(MoreGamesList, KnownGamesChangeOnlyWithANewerIconOrFeaturedFlag)
{
    make().newGamesListFromServer(list(2));
    rt::Value next = list(2);
    next["games"][0]["title"] = "Renamed";   // Same version: the stored record stays.
    next["games"][1]["title"] = "Newer";
    // One version higher than the stored "20240101", so the whole record is replaced, title
    // included.
    next["games"][1]["icon_last_update"] = "20240102";
    app->newGamesListFromServer(next);
    EXPECT_EQ(app->getGameInfo(0)->title, "Game 0");
    EXPECT_EQ(app->getGameInfo(1)->title, "Newer");

    // A game the server dropped stays shown; the list file holds the answer's games.
    rt::Value fewer = list(1);
    app->newGamesListFromServer(fewer);
    // The list in memory and the list file differ from here on: two games stay shown, but the next
    // start would find only the one in the file.
    EXPECT_EQ(app->keys().size(), 2u);
    EXPECT_EQ(text("list_" + std::string(kKey) + ".jsn"), "100_7");
}

TEST_F(MoreGamesList, BadIdsAndShortGameListsAreSkipped)
{
    make();
    rt::Value answer = list(2, false, 5);   // total 5, 2 games.
    // One entry with a bad campaign id and one with a bad game id, as either would end up in a
    // folder path.
    answer["games"].push_back({{"campaign_id", "../x"}, {"id_game", 1}, {"title", "Bad"}});
    answer["games"].push_back({{"campaign_id", 1}, {"id_game", "../../y"}, {"title", "Bad"}});
    // More than the four entries sent, so reading has to stop at the end of the array and not at
    // the total.
    answer["total"] = 9;
    app->newGamesListFromServer(answer);
    EXPECT_EQ(app->keys(), (std::vector<std::string>{"100_7", "101_7"}));
    EXPECT_TRUE(h.log().contains("must be whole numbers"));
    // The opposite case: three games with a total of 1. Only 100_7 is taken, which is known
    // already, so the count stays at two.
    app->newGamesListFromServer(list(3, false, 1));
    EXPECT_EQ(app->keys().size(), 2u) << "only the first of total 1";
    EXPECT_EQ(text("list_" + std::string(kKey) + ".jsn"), "100_7");

    // A stored list naming a folder outside its own is skipped, the good key kept.
    app.reset();
    const std::string folder = MoreGamesApp::FOLDER;
    const auto root = rt::FileRoot::Documents;
    // Three stored keys: one leads out of the folder, one is good and one has no second id. The
    // files are written before make(), since the constructor reads them.
    ASSERT_TRUE(com::privacy::writeTextFile(root, folder + "/list_" + kKey + ".jsn", "../x_1,5_6,7"));
    // The key alone is not a game: its title and other fields come from this info file.
    ASSERT_TRUE(com::privacy::writeTextFile(root, folder + "/5/6/info.jsn",
                                            R"({"campaign_id":5,"id_game":6,"title":"Kept","icon_loaded":false})"));
    make();
    EXPECT_EQ(app->keys(), (std::vector<std::string>{"5_6"}));
    EXPECT_TRUE(h.log().contains("stored more-games key skipped"));
}

// The shell's road: the configuration answer fills the list, the restaurant's More games
// shows it, icons arrive and are stored, Back takes it down without the leave dialog.
TEST(MoreGamesInTheShell, RestaurantButtonShowsTheListAndBackClosesIt)
{
    // Declared before the shell, so it is destroyed after it and still answers while the shell
    // closes.
    rt::testing::TestServer server;
    rt::Value games = rt::Value::array();
    for (int i = 0; i < 3; ++i)
        games.push_back({{"campaign_id", 40 + i}, {"id_game", 2}, {"title", "Shop " + std::to_string(i)},
                         {"icon_url", server.url("/icon.png")}, {"icon_last_update", "1"},
                         {"market_url", "https://example.com/s"}, {"priority", 0}, {"featured", 0}});
    // The games arrive inside the configuration answer under moreapps, not through a request made
    // by the button.
    const rt::Value answer = {{"success", true}, {"master_id", 9}, {"moreapps", {{"total", 3}, {"games", games}}}};
    server.route("GET", "/index.php?r=getAuth", {.body = answer.dump()});
    server.route("GET", "/icon.png", {.body = png(), .contentType = "image/png"});
    shelltest::ShellOptions o;
    // Points the promotion requests at the loopback server and sets the key that later names the
    // list file.
    o.settings = {{"servers", {{"promotion", {{"url", server.url("/")}}}}},
                  {"build", {{"promotion", {{"gameKey", kKey}}}}}};
    shelltest::Shell s(o);
    s.toModePanel();
    s.harness.tap("root.level_mc.level3");
    s.harness.tap("root.gameMc.moreBtn");
    ASSERT_TRUE(OmbRix::isMoreGamesOpen());
    EXPECT_EQ(s.text(std::string(kRows) + "2.txtTitle"), "Shop 2");
    // Only three games came, so the fourth row clip exists but is hidden.
    EXPECT_FALSE(s.harness.find(std::string(kRows) + "3")->visible());
    EXPECT_FALSE(s.text("moreGamesApp.mcHead.txt").empty());
    // Time for the third icon, whose download starts last, to arrive and be stored.
    s.harness.step(90);
    auto* ico = s.harness.findAs<rt::DisplayObjectContainer>(std::string(kRows) + "2.ico");
    ASSERT_NE(ico, nullptr);
    EXPECT_EQ(ico->numChildren(), 2) << "the icon arrived";
    auto* files = rt::services().files;
    // Campaign 40 + 2, the third game: its icon is on disk as well as on the screen.
    EXPECT_TRUE(files->readBytes(rt::FileRoot::Documents, "corvanta/moreApps/42/2/ico.ibm"));
    EXPECT_TRUE(files->readBytes(rt::FileRoot::Documents, std::string("corvanta/moreApps/list_") + kKey + ".jsn"));
    s.harness.key("back");
    s.harness.step(5);
    EXPECT_FALSE(OmbRix::isMoreGamesOpen());
    EXPECT_EQ(s.harness.find("moreGamesApp"), nullptr);
    // Back was used up by the list and did not also open the leave dialog.
    EXPECT_EQ(s.harness.find("leaveui"), nullptr);
}

} // namespace
