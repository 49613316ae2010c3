/*
 * Feeds pointer moves, taps and leaves through a harness stage to a mouse manager and checks which
 * callbacks run and where the carried picture lies. The manager keeps callbacks by event and owner
 * text, a set of targets that hold it off, and at most one hand, whose removal can call back. Init
 * ties it to a stage and must come before the rest; a second Init resets all of this state.
 */
#include "FrameworkFixture.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Events.h"
#include "runtime/display/Sprite.h"

#include <gtest/gtest.h>

using namespace fwtest;
using com::drelm::webgame::common::MouseManager;

namespace {

struct MouseFixture : ::testing::Test {
    std::unique_ptr<rt::testing::Harness> h = makeHarness(false);
    std::shared_ptr<MouseManager> mm = MouseManager::create();
    std::shared_ptr<rt::Sprite> mode = rt::make<rt::Sprite>();
    std::shared_ptr<rt::Sprite> a = rt::make<rt::Sprite>();
    std::shared_ptr<rt::Sprite> b = rt::make<rt::Sprite>();
    std::vector<std::string> calls;

    MouseFixture()
    {
        // The filled area covers the stage, so a press at any point used here lands on something.
        mode->graphics().beginFill(0x336699);
        mode->graphics().drawRect(0, 0, 1280, 768);
        h->addRoot(mode);
        a->setName("a");
        b->setName("b");
        mm->Init(h->stage(), *mode);
    }
    // The callback ignores its event and only appends its word, so calls shows which callbacks ran
    // and in what order.
    MouseManager::Callback record(std::string what)
    {
        return [this, what](rt::MouseEvent& e) { calls.push_back(what); };
    }
    // A 100 x 60 icon with its own point (30, 20) under the stage point (400, 300).
    std::shared_ptr<rt::Sprite> icon()
    {
        auto i = rt::make<rt::Sprite>();
        i->graphics().beginFill(0xFF8800);
        i->graphics().drawRect(0, 0, 100, 60);
        i->setX(370);
        i->setY(280);
        mode->addChild(i);
        return i;
    }
};

TEST_F(MouseFixture, KeysAreOwnerTextAndEventName)
{
    // The key is the owner's text followed by the event name. Sprites a and b both read "[object
    // Sprite]" in spite of their names, so the first callback stays and the two later ones are
    // refused with a log line.
    mm->Add(rt::MouseEvent::MOUSE_DOWN, a.get(), record("a"));
    mm->Add(rt::MouseEvent::MOUSE_DOWN, a.get(), record("a again"));
    EXPECT_TRUE(h->log().contains("This mouse event callback is exist :  [object Sprite]mouseDown"));
    mm->Add(rt::MouseEvent::MOUSE_DOWN, b.get(), record("b"));   // Same text form: same key.
    EXPECT_EQ(h->log().count("This mouse event callback is exist :  "), 2);
    mm->Add(rt::MouseEvent::MOUSE_DOWN, nullptr, record("none"));
    EXPECT_TRUE(h->log().contains("Invalid mouse event owner or callback function. eventStr :  mouseDown"));

    h->tap(rt::Point{10, 10});
    EXPECT_EQ(calls, std::vector<std::string>{"a"});

    // A string owner is used as its own text, hence "othermouseDown" in the log.
    mm->Remove(rt::MouseEvent::MOUSE_DOWN, "other");
    EXPECT_TRUE(h->log().contains("This mouse event callback is not exist : othermouseDown"));
    mm->Remove(rt::MouseEvent::MOUSE_DOWN, a.get());
    EXPECT_FALSE(mm->HasEvent(rt::MouseEvent::MOUSE_DOWN, a.get()));
    // The event's last callback is already gone, so the message is now about the event and not
    // about a callback.
    mm->Remove(rt::MouseEvent::MOUSE_DOWN, a.get());
    EXPECT_TRUE(h->log().contains("This mouse event is not exist. eventStr : mouseDown"));

    mm->Add(rt::MouseEvent::MOUSE_UP, "x", record("x"));
    mm->Add(rt::MouseEvent::MOUSE_UP, "y", record("y"));
    // Without an owner, every callback of the event is dropped at once.
    mm->Remove(rt::MouseEvent::MOUSE_UP);
    EXPECT_TRUE(h->log().contains("remove mouse event listen. eventStr : mouseUp"));
    EXPECT_FALSE(mm->HasEvent(rt::MouseEvent::MOUSE_UP, "x"));
}

TEST_F(MouseFixture, OnOnlyWhenNoTargetHoldsItOff)
{
    // Only the addresses of A and B are used, as two distinct targets. Switching off twice for A
    // counts once, so a single switch-on releases it; B still holds the manager off until its own
    // switch-on.
    int A = 0, B = 0;
    const struct {
        bool enable;
        const void* target;
        bool on;
    } rows[] = {{false, &A, false}, {false, &B, false}, {false, &A, false}, {true, &A, false}, {true, &B, true}};
    for (const auto& row : rows) {
        mm->SetEnable(row.enable, row.target);
        EXPECT_EQ(mm->GetEnable(), row.on);
    }
}

TEST_F(MouseFixture, WhileOffOnlyExemptKeysAreCalledButTheHandMoves)
{
    mm->Add(rt::MouseEvent::MOUSE_MOVE, "plain", record("plain"));
    mm->Add(rt::MouseEvent::MOUSE_MOVE, "exempt", record("exempt"));
    mm->AddWithout(rt::MouseEvent::MOUSE_MOVE, "exempt");
    h->move(rt::Point{400, 300});
    auto i = icon();
    mm->AddHand(*i, 1);
    mm->SetEnable(false, this);
    h->move(rt::Point{500, 350});
    // The first move, with the manager on, calls both, the exempt key first although it was added
    // second. The second move, with it off, calls only the exempt one.
    EXPECT_EQ(calls, (std::vector<std::string>{"exempt", "plain", "exempt"}));
    EXPECT_EQ(mm->handPicture()->x(), 420);
    EXPECT_EQ(mm->handPicture()->y(), 300);

    mm->RemoveWithout(rt::MouseEvent::MOUSE_MOVE, "exempt");
    h->move(rt::Point{510, 350});
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(MouseFixture, HandPictureKeepsThePressedPointUnderThePointer)
{
    h->move(rt::Point{400, 300});
    auto i = icon();
    i->setVisible(false);   // The good is hidden while carried; its picture is still drawn.
    mm->AddHand(*i, std::string("good"), "bun");
    auto* picture = mm->handPicture();
    ASSERT_TRUE(picture->stage());
    EXPECT_EQ(picture->parent(), &h->stage());
    // The picture is the stage's last child, so it is drawn above everything else there.
    EXPECT_EQ(h->stage().getChildIndex(picture), h->stage().numChildren() - 1);
    EXPECT_EQ(picture->bitmapData()->width(), 100);
    EXPECT_EQ(picture->bitmapData()->height(), 60);
    EXPECT_EQ(picture->bitmapData()->getPixel32(50, 30) >> 24, 0xFFu);
    // The corner lies 80 left of the pointer and 50 above it, which equals the pressed point (30,
    // 20) plus half the 100 x 60 size. The move keeps that distance: 600 - 80 = 520 and 100 - 50 =
    // 50.
    EXPECT_EQ(picture->x(), 320);
    EXPECT_EQ(picture->y(), 250);
    h->move(rt::Point{600, 100});
    EXPECT_EQ(picture->x(), 520);
    EXPECT_EQ(picture->y(), 50);
    EXPECT_TRUE(mm->HasHand());
    EXPECT_TRUE(mm->HasHand("bun"));
    EXPECT_FALSE(mm->HasHand("other"));
}

TEST_F(MouseFixture, HandPictureIsDrawnAtTheIconsOwnScaleFromItsBoundsCorner)
{
    auto i = rt::make<rt::Sprite>();
    i->graphics().beginFill(0x00FF00);
    // The drawing starts left of and above the icon's origin. Scaled by 2 across, it measures 40 x
    // 20, and it has to be shifted by its bounds corner to fit the bitmap. Unshifted, only the 20
    // x 10 upper left part would be painted and the pixel at (38, 18) would be empty.
    i->graphics().drawRect(-10, -10, 20, 20);
    i->setScaleX(2);
    mode->addChild(i);
    mm->AddHand(*i, 1);
    const auto& px = *mm->handPicture()->bitmapData();
    EXPECT_EQ(px.width(), 40);
    EXPECT_EQ(px.height(), 20);
    EXPECT_EQ(px.getPixel32(1, 1) >> 24, 0xFFu);
    EXPECT_EQ(px.getPixel32(38, 18) >> 24, 0xFFu);
}

TEST_F(MouseFixture, ReplacingOrRemovingAHandCallsItsCallbackOnce)
{
    auto i = icon();
    std::vector<std::string> removed;
    auto cb = [&](const std::optional<std::string>& name) { removed.push_back(name.value_or("none")); };
    mm->RemoveHand();
    mm->AddHand(*i, 1, "first", cb);
    mm->AddHand(*i, 2, std::nullopt, [&](const auto& name) {
        // The old content is already cleared when the callback runs, so a callback never sees the
        // hand it is told about.
        EXPECT_EQ(mm->HandContent().has_value(), false);
        cb(name);
    });
    EXPECT_EQ(removed, std::vector<std::string>{"first"});
    EXPECT_EQ(std::any_cast<int>(mm->HandContent()), 2);
    mm->RemoveHand();
    // With no hand left there is nothing to report, so the callback is not called a second time.
    mm->RemoveHand();
    EXPECT_EQ(removed, (std::vector<std::string>{"first", "none"}));
    EXPECT_FALSE(mm->handPicture()->parent());
}

TEST_F(MouseFixture, RightPressGivesWholeNumbersThenTakesTheHandAway)
{
    h->move(rt::Point{400.7, 300.2});
    std::vector<std::string> order;
    mm->Add(MouseManager::MOUSE_RDOWN, "menu", [&](rt::MouseEvent& e) {
        order.push_back("rdown " + std::to_string(int(e.stageX)) + "," + std::to_string(int(e.stageY)));
        EXPECT_EQ(e.stageX, 400);
        EXPECT_EQ(e.stageY, 300);
    });
    auto i = icon();
    mm->AddHand(*i, 1, "h", [&](const auto&) { order.push_back("removed"); });
    mm->contextMenuSelect();
    // The listeners run while the hand is still held, and the hand goes afterwards without a call
    // to RemoveHand. The event carries 400.7 and 300.2 cut to whole numbers.
    EXPECT_EQ(order, (std::vector<std::string>{"rdown 400,300", "removed"}));
}

TEST_F(MouseFixture, LeavingHidesTheHandAndComingBackShowsIt)
{
    mm->Add(MouseManager::MOUSE_LEAVE, "s", record("leave"));
    mm->Add(MouseManager::STAGE_OVER, "s", record("back"));
    auto i = icon();
    mm->AddHand(*i, 1);
    h->move(rt::Point{20, 20});   // Over events without a leave call nothing.
    EXPECT_TRUE(calls.empty());

    // The leave is only queued here and takes effect during the step. The hand is hidden, not
    // removed, so coming back can show it again.
    h->player().queuePointerLeave();
    h->step();
    EXPECT_FALSE(mm->handPicture()->visible());
    h->move(rt::Point{20, 20});   // Back over what it left: an over event reaches the stage.
    EXPECT_TRUE(mm->handPicture()->visible());
    EXPECT_EQ(calls, (std::vector<std::string>{"leave", "back"}));

    rt::Event leave(MouseManager::MOUSE_LEAVE);   // The stage's own event, however it comes.
    h->stage().dispatchEvent(leave);
    h->move(rt::Point{400, 300});
    EXPECT_EQ(calls, (std::vector<std::string>{"leave", "back", "leave", "back"}));
}

TEST_F(MouseFixture, ReleaseLogsItsTableAndInitStartsAfresh)
{
    h->tap(rt::Point{10, 10});
    // A release logs the callback table for mouseUp: "null" while nothing is registered for it,
    // "[object Dictionary]" once something is.
    EXPECT_EQ(h->log().count("null"), 1);
    mm->Add(rt::MouseEvent::MOUSE_UP, "u", record("up"));
    h->tap(rt::Point{10, 10});
    EXPECT_TRUE(h->log().contains("[object Dictionary]"));
    EXPECT_EQ(calls.size(), 1u);

    auto i = icon();
    mm->AddHand(*i, 1, "h", [&](const auto&) { calls.push_back("removed"); });
    mm->SetEnable(false, this);
    // The second Init drops the hand without calling its callback, so "removed" never reaches
    // calls. It also forgets the target that held the manager off.
    mm->Init(h->stage(), *mode);
    EXPECT_TRUE(mm->GetEnable());
    EXPECT_FALSE(mm->HasHand());
    EXPECT_FALSE(mm->HasEvent(rt::MouseEvent::MOUSE_UP, "u"));
    mm->Add(rt::MouseEvent::MOUSE_DOWN, "d", record("down"));
    h->tap(rt::Point{10, 10});
    EXPECT_EQ(calls, (std::vector<std::string>{"up", "down"}));   // One stage listener after two Inits.

    mm->Destroy();
    h->tap(rt::Point{10, 10});
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(mm->GetEnable());
}

TEST_F(MouseFixture, ClassHandFollowsThePointerByHalfItsSize)
{
    std::string error;
    ASSERT_TRUE(h->library().loadText(
        R"({"symbols": [{"class": "Hand", "children": [{"shape": {"rect": [0, 0, 40, 30], "fill": "#FFFFFF"}}]}]})",
        "hand.json", &error))
        << error;
    h->move(rt::Point{100, 100});
    mm->addHandClass("Hand", 1, "hand");
    ASSERT_TRUE(mm->handClip());
    // The clip is centred on the pointer: half of 40 x 30 is 20 and 15, so (100, 100) gives (80,
    // 85) and (201, 201) gives (181, 186).
    EXPECT_EQ(mm->handClip()->x(), 80);
    EXPECT_EQ(mm->handClip()->y(), 85);
    h->move(rt::Point{201, 201});
    EXPECT_EQ(mm->handClip()->x(), 181);
    EXPECT_EQ(mm->handClip()->y(), 186);
    mm->RemoveHand();
    EXPECT_FALSE(mm->handClip());
}

// One manager for the run: later uses make none (a manager says "MouseManager" when made).
TEST(MouseManagerOfApi, IsMadeOnce)
{
    auto* first = &API::mouseManager();   // Made at the first use, perhaps by an earlier test.
    // Capture starts after the first use, so a line logged while making the shared manager is not
    // counted.
    rt::LogCapture log;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(&API::mouseManager(), first);
    EXPECT_EQ(log.count("MouseManager"), 0) << "no second manager is made";
    auto another = com::drelm::webgame::common::MouseManager::create();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"MouseManager"});
    // create() still makes separate managers; it is the API accessor that keeps returning the same
    // one.
    EXPECT_NE(another.get(), first);
}

} // namespace
