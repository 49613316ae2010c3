// The leave and resume dialog against deactivation, activation, exit and keys, with a host
// that has only the members the dialog reads.
#include "game/com/ombrix/OmbRix.h"
#include "game/shell/LeaveUi.h"
#include "game/shell/Main.h"
#include "runtime/core/Application.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <vector>

namespace {

struct Dialog {
    explicit Dialog(std::optional<std::any> preloaderActive = false, std::optional<std::any> ombrix = false)
    {
        com::ombrix::OmbRix::resetForTests();
        if (preloaderActive)
            host->setProp("preloaderActive", *preloaderActive);
        if (ombrix)
            host->setProp("ombrixInterstitial", *ombrix);
        host->setProp("activateSound", shell::ActivateSoundFn([this](bool on) { sound.push_back(on); }));
        dialog = shell::LeaveUi::create(&h.stage(), host.get());
    }
    ~Dialog() { com::ombrix::OmbRix::resetForTests(); }

    bool onStage() const { return dialog->parent() == &const_cast<Dialog*>(this)->h.stage(); }
    bool faceShown(const char* name) const { return dialog->getChildByName(name)->visible(); }

    rt::testing::Harness h;
    std::shared_ptr<rt::MovieClip> host = rt::make<rt::MovieClip>();
    std::vector<bool> sound;   // The host's activateSound calls.
    std::shared_ptr<shell::LeaveUi> dialog;
};

TEST(ShellLeaveUi, SizedFromTheStageAndHiddenUntilShown)
{
    Dialog d;
    EXPECT_EQ(d.dialog->dialogWidth(), 1216);
    EXPECT_EQ(d.dialog->dialogHeight(), 729);
    EXPECT_DOUBLE_EQ(d.dialog->widthRatio(), 1216 / 800.0);
    EXPECT_NEAR(d.dialog->getChildByName("resume_ui")->width(), 1216, 0.5);
    EXPECT_FALSE(d.dialog->visible());
    EXPECT_FALSE(d.onStage());
}

TEST(ShellLeaveUi, GivenSizes)
{
    rt::testing::Harness h;
    auto host = rt::make<rt::MovieClip>();
    const struct {
        int w, h, wantW, wantH;
    } rows[] = {{0, 0, 1216, 729}, {400, 0, 400, 240}, {0, 300, 500, 300}, {640, 200, 640, 200}};
    for (const auto& row : rows) {
        auto d = shell::LeaveUi::create(&h.stage(), host.get(), row.w, row.h);
        EXPECT_EQ(d->dialogWidth(), row.wantW) << row.w << "x" << row.h;
        EXPECT_EQ(d->dialogHeight(), row.wantH) << row.w << "x" << row.h;
    }
}

// Which host flags let a deactivation show the overlay; a promotion flag is cleared.
TEST(ShellLeaveUi, DeactivationShowsTheOverlayUnlessTheHostIsBusy)
{
    const struct {
        const char* name;
        std::optional<std::any> preloader, ombrix;
        bool overlay;
    } rows[] = {
        {"idle", false, false, true},
        {"preloader true", true, false, false},
        {"preloader 1", 1, false, false},
        {"preloader 0", 0, false, true},
        {"promotion", false, true, false},
        {"members missing", std::nullopt, std::nullopt, true},
    };
    for (const auto& row : rows) {
        Dialog d(row.preloader, row.ombrix);
        d.h.deactivate();
        EXPECT_TRUE(d.dialog->backgroundMode()) << row.name;
        EXPECT_EQ(d.dialog->resumeOn(), row.overlay) << row.name;
        EXPECT_EQ(d.onStage(), row.overlay) << row.name;
        EXPECT_EQ(d.sound, row.overlay ? std::vector<bool>{false} : std::vector<bool>{}) << row.name;
        EXPECT_FALSE(shell::isTruthy(d.host->prop("ombrixInterstitial"))) << row.name;
        if (row.overlay) {
            EXPECT_TRUE(d.faceShown("resume_ui")) << row.name;
            EXPECT_FALSE(d.faceShown("leave_ui")) << row.name;
            EXPECT_TRUE(d.h.log().contains("[LEAVEUI] displayResumeUIonResumeUI")) << row.name;
        }
    }
}

TEST(ShellLeaveUi, PromotionFlagCoversOneDeactivation)
{
    Dialog d(false, true);
    d.h.deactivate();
    d.h.activate();
    EXPECT_FALSE(d.dialog->resumeOn());
    d.h.deactivate();
    EXPECT_TRUE(d.dialog->resumeOn());
}

TEST(ShellLeaveUi, ActivationKeepsTheOverlayUntilTapped)
{
    Dialog d;
    d.h.deactivate();
    d.h.activate();
    EXPECT_FALSE(d.dialog->backgroundMode());
    EXPECT_TRUE(d.dialog->resumeOn());
    EXPECT_TRUE(d.h.log().contains("onActivate"));
    d.h.tap("leaveui.resume_ui");
    EXPECT_FALSE(d.dialog->resumeOn());
    EXPECT_FALSE(d.onStage());
    EXPECT_FALSE(d.dialog->visible());
    EXPECT_EQ(d.sound, (std::vector<bool>{false, true}));
}

TEST(ShellLeaveUi, Keys)
{
    const struct {
        const char* key;
        bool leaveShown;
        std::vector<bool> sound;
    } rows[] = {
        {"back", true, {}}, {"menu", true, {}}, {"search", false, {}}, {"a", false, {false}},
    };
    for (const auto& row : rows) {
        Dialog d;
        d.h.key(row.key);
        EXPECT_FALSE(d.h.player().exitRequested()) << row.key << ": Back is cancelled";
        EXPECT_EQ(d.onStage(), row.leaveShown) << row.key;
        if (row.leaveShown) {
            EXPECT_TRUE(d.faceShown("leave_ui")) << row.key;
            EXPECT_FALSE(d.faceShown("resume_ui")) << row.key;
        }
        EXPECT_FALSE(d.dialog->resumeOn()) << row.key;
        EXPECT_EQ(d.sound, row.sound) << row.key;
    }
}

// Back over the overlay swaps it for the leave dialog; No closes it and leaves sound off.
TEST(ShellLeaveUi, BackOverTheOverlayThenNo)
{
    Dialog d;
    d.h.deactivate();
    d.h.activate();
    d.h.key("back");
    EXPECT_FALSE(d.dialog->resumeOn());
    EXPECT_TRUE(d.faceShown("leave_ui"));
    d.h.key("back");   // Again: still up, on top.
    EXPECT_TRUE(d.onStage());
    d.h.tap("leaveui.leave_ui.leaveui_no");
    EXPECT_FALSE(d.onStage());
    EXPECT_EQ(d.sound, (std::vector<bool>{false}));
    EXPECT_FALSE(d.h.player().exitRequested());
}

TEST(ShellLeaveUi, YesQuits)
{
    Dialog d;
    d.h.key("menu");
    d.h.press("leaveui.leave_ui.leaveui_yes");
    EXPECT_TRUE(d.h.player().exitRequested());
}

TEST(ShellLeaveUi, ExitingMutesTheHost)
{
    Dialog d;
    rt::Event exiting(rt::Event::EXITING, false, true);
    rt::Application::instance().dispatchEvent(exiting);
    EXPECT_EQ(d.sound, (std::vector<bool>{false}));
}

TEST(ShellLeaveUi, EachShowingAsksForThePromotionBanner)
{
    Dialog d;
    d.h.key("menu");
    d.h.tap("leaveui.leave_ui.leaveui_no");
    d.h.deactivate();
    EXPECT_EQ(com::ombrix::OmbRix::count("show"), 2);
}

} // namespace
