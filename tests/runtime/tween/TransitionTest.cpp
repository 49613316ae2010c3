/*
 * Runs transitions on a clip whose parent is offset from the stage's origin, so mixing up stage
 * and parent coordinates shows as a wrong number. The tests start a transition through
 * TransitionManager, step the fixture's fake clock by frames of 100 ms, and look at the clip
 * between steps. Several check the pose right after start(), before any frame has run. What they
 * share is the idea of a rest state: the position, scale and colours the clip had before, which
 * must be back when a transition ends or is replaced.
 */
#include "TweenFixture.h"

#include "runtime/display/Stage.h"
#include "runtime/tween/Transition.h"

namespace {

using namespace std::chrono_literals;
using rt::TransitionDirection;
using rt::TransitionType;
using rt::testing_tween::Box;
using Linear = rt::easing::None;

class TransitionTest : public rt::testing_tween::TweenTest {
protected:
    // The base SetUp comes first, as it puts the fake clock and the engine into services(). At
    // rest the clip is at 300,200 in its holder, so its box covers 340..440 by 220..270 on the
    // stage.
    void SetUp() override
    {
        TweenTest::SetUp();
        holder->setX(40);   // The clip's parent is not at the stage's origin.
        holder->setY(20);
        stage->addChild(holder);
        clip->setX(300);
        clip->setY(200);
        holder->addChild(clip);
    }
    // In stage units, with the holder's 40,20 included, whereas clip->x() and clip->y() are in the
    // holder's units.
    rt::Rectangle box() const { return clip->getBounds(stage.get()); }

    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1280, 768);
    std::shared_ptr<rt::DisplayObjectContainer> holder = rt::make<rt::DisplayObjectContainer>();
    std::shared_ptr<Box> clip = rt::make<Box>(rt::Rectangle{0, 0, 100, 50});
};

TEST_F(TransitionTest, FlyInStartsOffStageAtItsAnchorVisibleAndEndsAtRest)
{
    // Where the clip's box starts, in stage units: an edge on a stage edge, or centred.
    enum Place { BeforeStart, Centred, PastEnd };
    // Anchors count row by row from 1 at the top left to 9 at the bottom right. For anchor 3 the
    // box starts with its left edge at 1280 and its bottom edge at 0, which puts the clip at
    // 1240,-70 in its holder.
    const struct { int anchor; Place h, v; } rows[] = {
        {1, BeforeStart, BeforeStart}, {2, Centred, BeforeStart}, {3, PastEnd, BeforeStart},
        {4, BeforeStart, Centred},     {5, Centred, Centred},     {6, PastEnd, Centred},
        {7, BeforeStart, PastEnd},     {8, Centred, PastEnd},     {9, PastEnd, PastEnd},
    };
    for (const auto& row : rows) {
        // Hidden anew for each row, so that the visible() check after start() proves the entry
        // itself shows the clip.
        clip->setVisible(false);
        int started = 0, completed = 0;
        rt::TransitionManager::start(clip, {.type = TransitionType::Fly, .direction = TransitionDirection::In,
                                            .duration = 600ms, .easing = &rt::easing::Strong::easeOut,
                                            .startPoint = row.anchor, .onStart = [&] { ++started; },
                                            .onComplete = [&] { ++completed; }});
        EXPECT_TRUE(clip->visible()) << "anchor " << row.anchor;
        EXPECT_EQ(started, 1) << "anchor " << row.anchor;
        const rt::Rectangle b = box();
        // Picks the part of the box that must touch the stage: its far edge when it waits before
        // the stage, its middle when centred, its near edge when past the end.
        const double h = row.h == BeforeStart ? b.right() : row.h == Centred ? b.x + b.width / 2 : b.left();
        const double v = row.v == BeforeStart ? b.bottom() : row.v == Centred ? b.y + b.height / 2 : b.top();
        EXPECT_NEAR(h, row.h == BeforeStart ? 0 : row.h == Centred ? 640 : 1280, 1e-9) << "anchor " << row.anchor;
        EXPECT_NEAR(v, row.v == BeforeStart ? 0 : row.v == Centred ? 384 : 768, 1e-9) << "anchor " << row.anchor;
        // Five frames make 500 of the 600 ms; the sixth completes. The rest position is then
        // compared exactly, and the next row starts from it.
        frames(5);
        EXPECT_EQ(completed, 0) << "anchor " << row.anchor;
        frames(1);
        EXPECT_EQ(completed, 1) << "anchor " << row.anchor;
        EXPECT_EQ(clip->x(), 300) << "anchor " << row.anchor;
        EXPECT_EQ(clip->y(), 200) << "anchor " << row.anchor;
        EXPECT_TRUE(clip->visible()) << "anchor " << row.anchor;
    }
}

TEST_F(TransitionTest, FlyOutEndsHiddenAndBackAtRest)
{
    int completed = 0;
    rt::TransitionManager::start(clip, {.type = TransitionType::Fly, .direction = TransitionDirection::Out,
                                        .duration = 600ms, .easing = &rt::easing::Strong::easeOut,
                                        .startPoint = 8, .onComplete = [&] { ++completed; }});
    EXPECT_EQ(clip->y(), 200);   // An exit starts from where the clip stands.
    frames(3);
    EXPECT_TRUE(clip->visible());
    // Anchor 8 is below the stage, so the clip moves down and x stays as it was.
    EXPECT_GT(clip->y(), 200);
    frames(3);
    EXPECT_EQ(completed, 1);
    // The end both hides the clip and puts it back at 200, so that showing it again later finds it
    // in its place and not off the stage.
    EXPECT_FALSE(clip->visible());
    EXPECT_EQ(clip->x(), 300);
    EXPECT_EQ(clip->y(), 200);
    EXPECT_FALSE(rt::TransitionManager::isRunning(clip.get()));
}

TEST_F(TransitionTest, ZoomGrowsFromNothingAboutTheBoxCentre)
{
    // A rest scale other than 1 tells growing to the clip's own scale from growing to full size.
    clip->setScaleX(0.5);
    clip->setScaleY(0.5);
    const rt::Rectangle rest = box();
    clip->setVisible(false);
    rt::TransitionManager::start(clip, {.type = TransitionType::Zoom, .duration = 800ms, .easing = &Linear::easeNone});
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(clip->scaleX(), 0);
    // Half of 800 ms gives half of 0.5. The box, 50 by 25 at rest, is now 25 by 12.5, and since it
    // scales from its top left corner, the clip has to shift to keep the centre at 365,232.5 on
    // the stage.
    frames(4);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 0.25);
    EXPECT_NEAR(box().x + box().width / 2, rest.x + rest.width / 2, 1e-9);
    EXPECT_NEAR(box().y + box().height / 2, rest.y + rest.height / 2, 1e-9);
    frames(4);
    EXPECT_EQ(clip->scaleX(), 0.5);
    EXPECT_EQ(clip->scaleY(), 0.5);
    EXPECT_EQ(box(), rest);
}

TEST_F(TransitionTest, PhotoFlashesWhiteThenShowsItsOwnColours)
{
    clip->setVisible(false);
    rt::TransitionManager::start(clip, {.type = TransitionType::Photo, .duration = 400ms, .easing = &Linear::easeNone});
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(clip->colorTransform().alphaMultiplier, 0);
    // Half time is the peak of the flash: an offset of 255 lifts any red value to full. The second
    // half has to take it away again, down to an identity transform.
    frames(2);
    EXPECT_DOUBLE_EQ(clip->colorTransform().redOffset, 255);
    frames(2);
    EXPECT_TRUE(clip->colorTransform().isIdentity());
}

TEST_F(TransitionTest, ANewTransitionReplacesTheRunningOneWithoutItsCallback)
{
    int outDone = 0, inDone = 0;
    rt::TransitionManager::start(clip, {.type = TransitionType::Fly, .direction = TransitionDirection::Out,
                                        .duration = 500ms, .startPoint = 6, .onComplete = [&] { ++outDone; }});
    frames(2);
    rt::TransitionManager::start(clip, {.type = TransitionType::Zoom, .duration = 300ms, .onComplete = [&] { ++inDone; }});
    // 600 ms outlast both the zoom's 300 and the 300 the fly-out had left. A fly-out still alive
    // would have completed by now and hidden the clip.
    frames(6);
    EXPECT_EQ(outDone, 0);
    EXPECT_EQ(inDone, 1);
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(clip->x(), 300);   // The fly-out's rest, not where it had got to.
}

TEST_F(TransitionTest, ADestroyedClipEndsWithoutACall)
{
    int completed = 0;
    rt::TransitionManager::start(clip, {.type = TransitionType::Fly, .duration = 300ms, .startPoint = 1,
                                        .onComplete = [&] { ++completed; }});
    frames(1);
    // The holder and the test each own the clip, so both must let go before it is destroyed. The
    // five frames after that run past the 300 ms at which the callback would have been due.
    holder->removeChildren();
    clip.reset();
    frames(5);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(engine.activeCount(), 0u);
}

} // namespace
