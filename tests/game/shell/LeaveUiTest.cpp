// The leave and resume dialog against deactivation, activation, exit and keys, with a host
// that has only the members the dialog reads.
#include "game/com/ombrix/OmbRix.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/shell/LeaveUi.h"
#include "game/shell/Main.h"
#include "runtime/core/Application.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

#include <any>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <optional>
#include <vector>

namespace {

// Sets up the leave and resume dialog with a bare clip as its host, then lets the tests send it
// deactivations, keys and taps through the harness. The dialog reads two flags from the host and
// calls back through activateSound, whose arguments are gathered in order in the sound list; that
// order is what many of the tests compare. A flag given as nullopt is not set on the host at all.
// The banner's call counts are static and are reset at both ends. The sound callback holds this
// object's address, so a Dialog must stay where it was built.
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

    // The harness hands out its stage through a non-const call, hence the cast; nothing is
    // changed.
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
    // 1216 is 95 percent of the 1280-wide stage. The 800 by 480 proportion then gives 1216 * 480 /
    // 800 = 729.6, which is cut to 729.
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
    // A size of 0 means not given and is worked out from the other at 800 to 480: width 400 gives
    // height 240, and height 300 gives width 500. When both are given they are kept, even out of
    // proportion, as with 640 by 200.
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
    // The preloader flag comes both as a bool and as a number because the dialog must judge it by
    // truthiness, not by type. Missing members count as not busy.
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
        // Background mode is entered in every row, also when the overlay is held back.
        EXPECT_TRUE(d.dialog->backgroundMode()) << row.name;
        EXPECT_EQ(d.dialog->resumeOn(), row.overlay) << row.name;
        EXPECT_EQ(d.onStage(), row.overlay) << row.name;
        // Showing the overlay mutes the host with one false; a busy host gets no sound call at
        // all.
        EXPECT_EQ(d.sound, row.overlay ? std::vector<bool>{false} : std::vector<bool>{}) << row.name;
        // In the promotion row the flag went in as true, so this shows that the deactivation used
        // it up. In the last row the property is absent and must read as false too.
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
    // This deactivation consumes the flag instead of showing the overlay, so the next one finds it
    // cleared and shows it.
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
    // Returning ends background mode but not the overlay, and no sound comes back yet; the true in
    // the list below is from the tap.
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
    // Back and Menu open the leave dialog without touching sound, Search does nothing, and another
    // key such as "a" mutes the host without showing anything.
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
    // The one false is from the deactivation. Closing by No adds no true, unlike a tap on the
    // overlay.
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
    // Sent straight to the application object, without a deactivation first, so the mute can come
    // only from the exit event.
    rt::Application::instance().dispatchEvent(exiting);
    EXPECT_EQ(d.sound, (std::vector<bool>{false}));
}

TEST(ShellLeaveUi, EachShowingAsksForThePromotionBanner)
{
    Dialog d;
    d.h.key("menu");
    d.h.tap("leaveui.leave_ui.leaveui_no");
    d.h.deactivate();
    // One call for the leave face and one for the overlay. The count starts from 0 because
    // building the Dialog resets it.
    EXPECT_EQ(com::ombrix::OmbRix::count("show"), 2);
}

// A copy of the assets whose French file writes each of the dialog's keys in lower case, so
// that the key and the case of every caption show in its text.
class LowerCaseFrench {
public:
    // Copies the library and lang folders into a temporary folder named by process id, then
    // replaces the French file. An entry reads IDS_TR_YES=ids_tr_yes x, so an upper-case caption
    // shows that the dialog changed the case, and the added x shows that the text came from this
    // file and is not the bare key.
    LowerCaseFrench()
    {
        namespace fs = std::filesystem;
        m_dir = fs::temp_directory_path() / ("qb-leaveui-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        fs::copy(fs::path(QB_ASSETS_DIR) / "library", m_dir / "library", fs::copy_options::recursive);
        fs::copy(fs::path(QB_ASSETS_DIR) / "lang", m_dir / "lang", fs::copy_options::recursive);
        // The UTF-8 byte order mark, written ahead of the first entry.
        std::string file = "\xEF\xBB\xBF";
        for (const char* key : {"IDS_TR_RESUME_THE_GAME", "IDS_TR_TAP_HERE_TO_RESUME", "IDS_TR_OK",
                                "IDS_TR_EXIT_THE_GAME", "IDS_TR_YES", "IDS_TR_NO"}) {
            std::string lower = key;
            for (char& c : lower)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            file += std::string(key) + "=" + lower + " x\r\n";
        }
        file += "// end of document DO NOT REMOVE THAT LINE\r\n";
        // Overwrites the copied file. Binary mode keeps the line ends as written, and the unnamed
        // stream is closed at the end of this statement, so the file is complete before a harness
        // reads it.
        std::ofstream(m_dir / "lang" / "LocalizationGAMETITLE_FR.txt", std::ios::binary) << file;
    }
    ~LowerCaseFrench() { std::filesystem::remove_all(m_dir); }
    const std::filesystem::path& dir() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};

// A second dictionary that changes language as the root's chooser does.
struct ChoosingLoc : localization::LocalizationGAMETITLE {
    using LocalizationBase::changeLang;
};

// Both faces: centred, the promotion banner's arguments (the parent is the dialog), the six captions with their
// keys and cases, and a later change of language.
TEST(ShellLeaveUi, FacesCaptionsBannerAndLanguageChange)
{
    // Must come before the harness, which is pointed at this folder, and so is also removed after
    // it.
    LowerCaseFrench assets;
    // An instance kept from an earlier test would still hold the texts of the usual assets.
    localization::LocalizationGAMETITLE::resetInstanceForTests();
    rt::testing::HarnessOptions o;
    o.assetsDir = assets.dir();
    o.settings.set("device.language", "fr");
    rt::testing::Harness h(o);
    com::ombrix::OmbRix::resetForTests();
    auto host = rt::make<rt::MovieClip>();
    auto dialog = shell::LeaveUi::create(&h.stage(), host.get());
    h.key("menu");
    h.step();
    // Centred on the 1280 by 768 stage: x is 32 and y is 19.5.
    EXPECT_DOUBLE_EQ(dialog->x(), (1280 - 1216) / 2.0);
    EXPECT_DOUBLE_EQ(dialog->y(), (768 - 729) / 2.0);

    const rt::Value& banner = com::ombrix::OmbRix::params();
    EXPECT_EQ(com::ombrix::OmbRix::count("show"), 1);
    // wr and hr scale the 800 by 480 layout to the dialog, 1.52 and 1.51875. k and j shrink a 780
    // by 300 banner to its 386 by 148 place. So x is 206 * 1.52 = 313.12, while cont_width takes
    // both factors: 742 * k * 1.52, about 558.1.
    const double wr = 1216 / 800.0, hr = 729 / 480.0, k = 386 / 780.0, j = 148 / 300.0;
    EXPECT_EQ(banner.value("type", std::string()), "horizontal");
    const struct { const char* name; double want; } args[] = {
        {"x", 206 * wr},
        {"y", 300 * hr},
        {"width", 386 * wr},
        {"height", 148 * hr},
        {"cont_x", 20 * k * wr},
        {"cont_y", 20 * j * hr},
        {"cont_width", 742 * k * wr},
        {"cont_height", 264 * j * hr},
        {"thumb_size", 242 * k * wr},
    };
    // The wanted values are positive, so the default of -1 makes a missing argument fail.
    for (const auto& a : args)
        EXPECT_DOUBLE_EQ(banner.value(a.name, -1.0), a.want) << a.name;

    // Closes the leave face and brings up the overlay, so that both faces have been shown before
    // their captions are read.
    h.tap("leaveui.leave_ui.leaveui_no");
    h.deactivate();
    h.step();
    // Headings and the tap note have just their first letter raised, while the button captions are
    // wholly upper case. The third column is the text expected after the change to German.
    const struct { const char* path; const char* text; const char* german; } captions[] = {
        {"leaveui.resume_ui.resume", "Ids_tr_resume_the_game x", "Weiterspielen"},
        {"leaveui.resume_ui.tapNote", "Ids_tr_tap_here_to_resume x", "Tippe hier, um weiterzuspielen"},
        {"leaveui.resume_ui.leaveui_yes.ok", "IDS_TR_OK X", "OK"},
        {"leaveui.leave_ui.exit", "Ids_tr_exit_the_game x", "Spiel beenden?"},
        {"leaveui.leave_ui.leaveui_yes.yes", "IDS_TR_YES X", "JA"},
        {"leaveui.leave_ui.leaveui_no.no", "IDS_TR_NO X", "NEIN"},
    };
    for (const auto& c : captions) {
        auto* field = h.findAs<rt::TextField>(c.path);
        ASSERT_TRUE(field) << c.path;
        EXPECT_EQ(field->text(), c.text) << c.path;
    }

    // The root's dictionary changes language: the faces follow at once.
    ChoosingLoc root;
    // The change is made on a separate dictionary object, so the dialog must hear of it without
    // owning that object. No frame is stepped before the captions are read again.
    root.changeLang(root.languages().at(10));   // Deutsch.
    for (const auto& c : captions)
        EXPECT_EQ(h.findAs<rt::TextField>(c.path)->text(), c.german) << c.path;
    // The dialog goes while its host, the stage and the dictionary still exist; the static state
    // is reset after it.
    dialog.reset();
    localization::LocalizationGAMETITLE::resetInstanceForTests();
    com::ombrix::OmbRix::resetForTests();
}

} // namespace
