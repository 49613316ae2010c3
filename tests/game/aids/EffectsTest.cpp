/*
 * Checks the visual helpers frame by frame: the swing that ShakeHelp gives a moved sprite, the
 * growth that ElasticBtnHelps gives a button under the pointer, and the number helpers of
 * MathUtils. The swing and button tests change a position or move the pointer, step the harness,
 * and read rotation or scale. ShakeHelp and ToolMain keep state beyond a single test, so the tests
 * clear it when they finish.
 */
#include "AidsFixture.h"

#include "game/com/drelm/webgame/gameHelp/ElasticBtnHelps.h"
#include "game/com/drelm/webgame/gameHelp/MathUtils.h"
#include "game/com/drelm/webgame/gameHelp/ShakeHelp.h"
#include "game/shell/ToolMain.h"
#include "runtime/core/Random.h"
#include "runtime/display/Events.h"

#include <gtest/gtest.h>

using namespace aidtest;
using com::drelm::webgame::gameHelp::ElasticBtnHelps;
using com::drelm::webgame::gameHelp::MathUtils;
using com::drelm::webgame::gameHelp::ShakeHelp;

namespace {

struct SwingFixture : ::testing::Test {
    std::unique_ptr<rt::testing::Harness> h = makeHarness({});
    std::shared_ptr<rt::Sprite> sprite = rt::make<rt::Sprite>();
    void SetUp() override { h->addRoot(sprite); }
    // The swing helper is one shared instance. It lets go of the sprite here, while the harness
    // still exists, and the next test starts without a leftover lean.
    void TearDown() override { ShakeHelp::getInstance().dispose(); }
};

TEST_F(SwingFixture, AJumpOf10PxSwingsAndSettles)
{
    auto& swing = ShakeHelp::getInstance();
    swing.setShakeData(*sprite);
    h->step();
    EXPECT_NEAR(sprite->rotation(), 0, 1e-5);
    sprite->setX(10);
    // The lean in degrees on the three frames after the jump: it is largest at once, falls back,
    // and by the third frame has swung past upright to the other side.
    const double expected[] = {12.9, 7.8, -0.5};
    for (double want : expected) {
        h->step();
        EXPECT_NEAR(sprite->rotation(), want, 0.05);
    }
    h->step(30);
    EXPECT_NEAR(sprite->rotation(), 0, 0.01);
}

TEST_F(SwingFixture, OffTheStageItWaits)
{
    auto& swing = ShakeHelp::getInstance();
    swing.setShakeData(*sprite);
    sprite->setX(10);
    h->step();
    const double leaning = sprite->rotation();
    const double speed = swing.swingSpeed();
    h->stage().removeChild(sprite.get());
    h->step(3);
    EXPECT_EQ(sprite->rotation(), leaning);
    EXPECT_EQ(swing.swingSpeed(), speed);
    h->addRoot(sprite);
    // The sprite still stands at x = 10, so no new jump explains the change: the swing goes on
    // with the lean and speed it had kept.
    h->step();
    EXPECT_NE(sprite->rotation(), leaning);
}

TEST_F(SwingFixture, StopLeavesTheLeanDisposeAndANewSpriteSetItUpright)
{
    auto& swing = ShakeHelp::getInstance();
    swing.setShakeData(*sprite);
    sprite->setX(10);
    h->step();
    swing.stop();
    const double leaning = sprite->rotation();
    EXPECT_GT(leaning, 1);
    h->step(3);
    EXPECT_EQ(sprite->rotation(), leaning);
    // stop() also lets go of the sprite, so it has to be set again below before it can swing.
    EXPECT_EQ(swing.sprite(), nullptr);

    swing.setShakeData(*sprite);
    sprite->setX(30);
    h->step();
    auto other = rt::make<rt::Sprite>();
    h->stage().addChild(other);
    swing.setShakeData(*other);   // The first sprite stands upright again.
    EXPECT_EQ(sprite->rotation(), 0);
    // The speed carries over to the new sprite, which swings although it stands still.
    h->step();
    EXPECT_NE(other->rotation(), 0);
    swing.dispose();
    EXPECT_EQ(other->rotation(), 0);
}

TEST(ElasticButton, MirroredButtonGrowsAndComesBack)
{
    auto h = makeHarness({R"({"symbols": [{"class": "Btn", "children": [{"shape": {"rect": [0, 0, 100, 50], "fill": "#00FF00"}}]}]})"});
    auto btn = createClip(*h, "Btn");
    btn->setX(300);
    btn->setY(300);
    btn->setScaleX(-1);
    h->addRoot(btn);
    auto effect = ElasticBtnHelps::create();
    effect->setData(*btn);
    effect.reset();   // Its listeners keep it.
    // The mirrored shape reaches left from x = 300 and covers 200 to 300, so this point is its
    // centre.
    h->move(rt::Point{250, 325});
    h->step(40);
    // The scale grows by a tenth of its own value and keeps its sign; a plain 1.1 would flip the
    // button.
    EXPECT_NEAR(btn->scaleX(), -1.1, 1e-9);
    EXPECT_NEAR(btn->scaleY(), 1.1, 1e-9);
    h->move(rt::Point{50, 50});
    h->step(40);
    EXPECT_NEAR(btn->scaleX(), -1, 1e-9);
    EXPECT_NEAR(btn->scaleY(), 1, 1e-9);
}

TEST(ElasticButton, SetEffAttachesItAndRemoveEffDetaches)
{
    auto h = makeHarness({R"({"symbols": [{"class": "Btn", "children": [{"shape": {"rect": [0, 0, 100, 50], "fill": "#00FF00"}}]},
        {"class": "Panel", "children": [{"name": "btn1", "x": 100, "y": 100, "symbol": "Btn"}]}]})"});
    auto panel = createClip(*h, "Panel");
    h->addRoot(panel);
    // A name without a child is skipped, so two names give one effect.
    shell::ToolMain::setEff(panel.get(), {"btn1", "missing"});
    EXPECT_EQ(shell::ToolMain::effectCount(), 1);
    h->move(rt::Point{150, 125});
    h->step(40);
    auto* btn = panel->getChildByName("btn1");
    EXPECT_NEAR(btn->scaleX(), 1.1, 1e-9);
    shell::ToolMain::removeEff();
    h->move(rt::Point{10, 10});
    h->step(40);
    EXPECT_NEAR(btn->scaleX(), 1.1, 1e-9);   // Detached: roll-out changes nothing.
    shell::ToolMain::resetForTests();
}

TEST(MathUtilsTest, DegAndSeededBetween)
{
    // Degrees are rounded to five decimals: 57.2957795 becomes 57.29578.
    EXPECT_DOUBLE_EQ(MathUtils::deg(1), 57.29578);
    EXPECT_DOUBLE_EQ(MathUtils::deg(-0.5), -28.64789);
    auto h = makeHarness({});
    rt::services().random->seed(7);
    std::vector<double> first;
    for (int i = 0; i < 5; ++i) {
        const double v = MathUtils::getBetween(10, 20);
        EXPECT_GE(v, 10);
        EXPECT_LT(v, 20);
        first.push_back(v);
    }
    // The same seed must replay the same values exactly. The range takes in its lower end but not
    // its upper one, except that equal ends give that value.
    rt::services().random->seed(7);
    for (double v : first)
        EXPECT_EQ(MathUtils::getBetween(10, 20), v);
    EXPECT_EQ(MathUtils::getBetween(3, 3), 3);
}

} // namespace
