/*
 * Checks the privacy window (scrolling, showing and hiding) and the corner menu that opens it.
 * Window boots the game, fills in a long text and shows the facade on the stage; Menu boots it and
 * places a holder symbol, on which the menu appears after a frame. Both work on the one facade and
 * its two buttons, so a button can sit in only one menu at a time. Positions are stage units on a
 * 1280 by 768 stage, where scrolling down means a smaller y for the text.
 */
#include "../boot/BootFixture.h"

#include "game/com/privacy/BtnConfig.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include <string>

namespace {

using boottest::BootRig;
using com::privacy::PrivacyPolicy;

// Builds one paragraph that grows with n; 900 rounds give far more text than the window can show,
// which the scrolling test asserts before relying on it.
std::string words(int n)
{
    std::string s = "<p>";
    for (int i = 0; i < n; ++i)
        s += "privacy words " + std::to_string(i) + " ";
    return s + "</p>";
}

struct Window {
    Window()
    {
        rig.start();
        settled = rig.settle(20);
        // Filled in after the boot has settled and before the window is shown, so a test starts
        // with the long text at its top position.
        rig.kit().fillText(words(900), true);
        rig.kit().show(&rig.harness.stage());
    }
    double textY() { return rig.kit().txt()->y(); }
    double knobY() { return rig.kit().knob()->y(); }
    // Presses, moves in four equal parts and releases where the last move ended, so the release
    // adds no travel. From 600 to 300 the moves stop at 525, 450, 375 and 300.
    void drag(double fromY, double toY)
    {
        rig.harness.press(rt::Point{300, fromY});
        for (int i = 1; i <= 4; ++i)
            rig.harness.move(rt::Point{300, fromY + (toY - fromY) * i / 4});
        rig.harness.release(rt::Point{300, toY});
    }
    BootRig rig;
    bool settled = false;
};

TEST(PrivacyWindow, DragScrollsAndHoldsTheTextAtBothEnds)
{
    Window w;
    ASSERT_TRUE(w.settled);
    auto& kit = w.rig.kit();
    ASSERT_LT(kit.bottomLimit(), kit.topLimit() - 1000) << "the text must be long enough to scroll";
    EXPECT_EQ(w.textY(), -340);
    EXPECT_EQ(w.knobY(), -260);
    w.drag(600, 300);
    // The text follows the pointer one to one: 300 units up takes it from -340 to -640.
    EXPECT_NEAR(w.textY(), -640, 1);
    EXPECT_GT(w.knobY(), -260);
    EXPECT_LT(w.knobY(), 295);
    // Forty drags of 600 units each, enough to press against the end. The text must stop exactly
    // at its limit with the knob at the end of its track.
    for (int i = 0; i < 40; ++i)
        w.drag(700, 100);
    EXPECT_DOUBLE_EQ(w.textY(), kit.bottomLimit());
    EXPECT_DOUBLE_EQ(w.knobY(), 295);
    for (int i = 0; i < 40; ++i)
        w.drag(100, 700);
    EXPECT_DOUBLE_EQ(w.textY(), kit.topLimit());
    EXPECT_DOUBLE_EQ(w.knobY(), -260);
    // Moves without a press scroll nothing.
    w.rig.harness.move(rt::Point{300, 100});
    w.rig.harness.move(rt::Point{300, 600});
    EXPECT_DOUBLE_EQ(w.textY(), kit.topLimit());
}

TEST(PrivacyWindow, ShownOnceOnTopAndClosedByItsButton)
{
    Window w;
    ASSERT_TRUE(w.settled);
    auto& kit = w.rig.kit();
    // Window has already shown it once; the second call must not add it again.
    kit.show(&w.rig.harness.stage());
    auto& st = w.rig.harness.stage();
    int windows = 0;
    for (const auto& child : st.children())
        windows += child.get() == &kit;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(st.getChildAt(st.numChildren() - 1), &kit);
    EXPECT_EQ(kit.x(), 640);
    EXPECT_EQ(kit.y(), 384);
    w.rig.harness.tap("privacyPolicy.btnClose");
    EXPECT_EQ(kit.parent(), nullptr);
    EXPECT_FALSE(kit.isShown());
    kit.hide();   // Hidden already: nothing happens.
    // Shown again after hiding, its handlers work again.
    kit.show(&st);
    w.drag(600, 500);
    // Hidden and shown again, the text kept its place at -340, and a drag of 100 units takes it to
    // -440.
    EXPECT_NEAR(w.textY(), -440, 1);
}

// Without a text to scroll both limits are the same, so the 400-unit drag below must move neither
// the text nor the knob.
TEST(PrivacyWindow, PleaseConnectPutsTheKnobOnTop)
{
    BootRig rig;
    rig.start();
    ASSERT_TRUE(rig.settle(20));
    auto& kit = rig.kit();
    kit.fillText(std::nullopt, false);
    EXPECT_EQ(kit.txt()->text(), PrivacyPolicy::kPleaseConnect);
    EXPECT_EQ(kit.bottomLimit(), kit.topLimit());
    EXPECT_EQ(kit.knob()->y(), -260);
    kit.show(&rig.harness.stage());
    rig.harness.press(rt::Point{300, 600});
    rig.harness.move(rt::Point{300, 200});
    rig.harness.release(rt::Point{300, 200});
    EXPECT_EQ(kit.txt()->y(), kit.topLimit());
    EXPECT_EQ(kit.knob()->y(), -260);
}

// ---- Corner menu -----------------------------------------------------------------------------

struct Menu {
    Menu()
    {
        rig.start();
        settled = rig.settle(20);
    }
    // Puts a holder symbol on the root and runs a frame, in which the menu is built. The position
    // is set before the holder is added, because the menu's corner follows from it.
    rt::MovieClip* holder(double x, double y, const char* name = "privacyTxt")
    {
        auto h = rig.harness.library().create("privacyTxtMc_710");
        h->setName(name);
        h->setX(x);
        h->setY(y);
        rig.root->addChild(h);
        rig.harness.step(1);
        return dynamic_cast<rt::MovieClip*>(h.get());
    }
    // Each step down may find nothing and then gives null, so a test can assert on the result
    // instead of crashing.
    com::privacy::BtnConfig* cfg(rt::MovieClip* h)
    {
        auto* symbol = h ? h->childAs<rt::DisplayObjectContainer>("btnConfigMc") : nullptr;
        return symbol ? symbol->childAs<com::privacy::BtnConfig>("cfg") : nullptr;
    }
    rt::MovieClip* menu(rt::MovieClip* h)
    {
        auto* c = cfg(h);
        return c ? c->childAs<rt::MovieClip>("menu") : nullptr;
    }
    BootRig rig;
    bool settled = false;
};

TEST(PrivacyCornerMenu, CornerFromTheHolderPosition)
{
    // Corners run clockwise from the top left: 1, 2, 3, 4. The last two rows lie exactly on a
    // centre line, x 640 or y 384, and fall back to corner 1.
    const struct {
        double x, y;
        int corner;
    } rows[] = {
        {100, 100, 1}, {1100, 100, 2}, {1100, 700, 3}, {100, 700, 4}, {640, 700, 1}, {1100, 384, 1},
    };
    for (const auto& row : rows) {
        for (double consentScale : {0.0, 1.0}) {
            SCOPED_TRACE(testing::Message() << row.x << "," << row.y << " consent " << consentScale);
            Menu m;
            ASSERT_TRUE(m.settled);
            // Set before the holder is made, since the menu picks its frame according to whether
            // the consent button is visible.
            m.rig.kit().btnMainConsent()->setScaleX(consentScale);
            auto* h = m.holder(row.x, row.y);
            ASSERT_NE(m.cfg(h), nullptr);
            EXPECT_EQ(m.cfg(h)->corner(), row.corner);
            // Two frames for each corner, the second with the consent button: corner 3 with
            // consent is 1 + 4 + 1 = 6.
            EXPECT_EQ(m.menu(h)->currentFrame(), 1 + 2 * (row.corner - 1) + (consentScale > 0 ? 1 : 0));
        }
    }
}

// Bottom right: the magnet takes the menu to the corner, held 18 units in (gear half 40, border -22).
TEST(PrivacyCornerMenu, SnapsToItsCornerWithinTheBorder)
{
    Menu m;
    ASSERT_TRUE(m.settled);
    auto* h = m.holder(1000, 600);
    auto* c = m.cfg(h);
    ASSERT_NE(c, nullptr);
    // The menu's x and y are in its parent's units, and that parent is scaled, so they are turned
    // into stage units before comparing.
    const auto at = c->parent()->localToGlobal({c->x(), c->y()});
    EXPECT_NEAR(at.x, 1280 - 18, 0.01);
    EXPECT_NEAR(at.y, 768 - 18, 0.01);
    EXPECT_DOUBLE_EQ(c->parent()->scaleX(), 0.75);
    auto* gear = c->childAs<rt::MovieClip>("btnConfig");
    ASSERT_NE(gear, nullptr);
    EXPECT_FALSE(gear->visible());
    EXPECT_EQ(h->getChildAt(h->numChildren() - 1)->name(), "btnConfigMc");
}

TEST(PrivacyCornerMenu, TheButtonsTakeTheSlotsAndANewerMenuTakesThemOver)
{
    Menu m;
    ASSERT_TRUE(m.settled);
    auto& kit = m.rig.kit();
    auto* first = m.holder(100, 100);
    ASSERT_NE(m.menu(first), nullptr);
    auto* prv = m.menu(first)->childAs<rt::DisplayObjectContainer>("btnPrv");
    ASSERT_NE(prv, nullptr);
    EXPECT_EQ(prv->numChildren(), 1);
    EXPECT_EQ(prv->getChildAt(0), kit.btnMainPrivacy());
    EXPECT_EQ(m.menu(first)->childAs<rt::DisplayObjectContainer>("btnCns")->getChildAt(0), kit.btnMainConsent());
    auto* second = m.holder(1100, 100, "second");
    // A display object has one parent, so placing the button in the second menu takes it out of
    // the first.
    EXPECT_EQ(kit.btnMainPrivacy()->parent(), m.menu(second)->childAs<rt::DisplayObjectContainer>("btnPrv"));
    EXPECT_EQ(prv->numChildren(), 0);
    // A press on the privacy button opens the window.
    m.rig.harness.tap("root.second.btnConfigMc.cfg.menu.btnPrv.btnMainPrivacy");
    EXPECT_EQ(com::privacy::PrivacyPolicy::INS().parent(), &m.rig.harness.stage());
    EXPECT_TRUE(com::privacy::PrivacyPolicy::INS().isShown());
}

TEST(PrivacyCornerMenu, GoneTheFrameAfterItsScreen)
{
    Menu m;
    ASSERT_TRUE(m.settled);
    auto* h = m.holder(100, 100);
    ASSERT_NE(h->getChildByName("btnConfigMc"), nullptr);
    // Keeps the holder alive after the root lets go of it, so it can still be looked into.
    auto keep = h->sharedSelf();
    m.rig.root->removeChild(h);
    m.rig.harness.step(1);
    EXPECT_EQ(h->getChildByName("btnConfigMc"), nullptr);
}

} // namespace
