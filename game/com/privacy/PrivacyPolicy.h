#pragma once
// The privacy kit's facade and, at the same time, its privacy-text window (library clip
// McPolicy, instance "privacyPolicy", shown as a child of the stage).
//
// The facade makes the consent interpreter, puts it on the root and feeds it one consent
// script per launch: the stored one when consent was completed earlier (int_agree 1), else
// the consent endpoint's answer, else the built-in script (after a failed request, or when
// no answer came within 150 frames). It passes the typed consent values through, and holds
// the settings the start-up sequence gives the kit.
//
// The window shows the privacy text: downloaded (cleaned, cut to its body), cached in
// "privacyPolicyCorvanta/privacypolicy.ptx", retried every 240 frames at most 5 times while
// only the please-connect text can be shown; it scrolls by dragging.
//
// The consent endpoint is the setting "servers.consent.url"; unset, nothing is requested.
#include "game/com/privacy/ConsentValue.h"
#include "game/com/privacy/CtrlEU.h"
#include "game/com/privacy/PlatformPrivacy.h"
#include "runtime/display/MovieClip.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class DisplayObjectContainer;
class TextField;
class URLLoader;
} // namespace rt

namespace com::privacy {

class PrivacyBottomBar;

class PrivacyPolicy final : public rt::MovieClip {
public:
    static constexpr int kScriptWaitFrames = 150;
    static constexpr int kRetryFrames = 240;
    static constexpr int kMaxRetries = 5;
    static constexpr int kMinTextLength = 3000;
    static constexpr double kKnobTop = -260;
    static constexpr double kKnobRange = 555;
    static constexpr const char* kPleaseConnect = "Please connect to Internet to read our Privacy Rules";
    static constexpr const char* kFolder = "privacyPolicyCorvanta";
    static constexpr const char* kCacheFile = "privacypolicy.ptx";
    static constexpr const char* kAgreeFile = "agree.ptx";
    static constexpr const char* kBuiltInScript =
        "btnMainConsent.scaleX:'0', onStart:' int_callback=0; int_iba=0; int_age=null; str_country=null; "
        "int_agree=null; int_coppa=1; int_coppa_wr=1; int_coppa_eu=1; int_parental_check=0; "
        "int_fundingchoice=1; int_skip_fundingchoice=1; goto=game;'";

    static constexpr int DEBUG = 0;
    static constexpr int DEBUG_POPUP_ALWAYS_ASK_AGE = 0;
    static constexpr int DEBUG_TRACE_ALLPARM_EVERYFORM = 0;
    static constexpr const char* DEBUG_POPUPS_DATA = nullptr;

    // Made on first use (from the library's McPolicy when there is one).
    static PrivacyPolicy& INS();
    static bool hasInstance();
    static void resetForTests();

    PrivacyPolicy();
    ~PrivacyPolicy() override;
    void afterCreate() override;
    std::string className() const override { return "PrivacyPolicy"; }

    // Settings of the kit.
    std::function<void()> allFormsClosedFun;
    std::function<void()> severStringLoaded;
    double popupSize = 1;
    bool btnConfigMagnetCorner = false;
    double btnConfigSize = 1;
    double btnConfigBorder = 5;
    bool show_EUbar = false;

    void init(rt::DisplayObjectContainer* root, int stageWidth, int stageHeight);
    // The interpreter's typed read (null before init) and write (ignored before init).
    MaybeValue getGlobalValue(const std::string& name) const;
    void setGlobalValue(const std::string& name, const MaybeValue& value);
    void makeCallbackToServer(bool checkCallBackVar = true);
    // The interpreter's shared buttons; null before init.
    rt::DisplayObject* btnMainPrivacy() const;
    rt::DisplayObject* btnMainConsent() const;
    CtrlEU* interpreter() const { return m_ctrl.get(); }

    void show(rt::DisplayObjectContainer* where);
    void hide();
    bool isShown() const { return m_handlersOn; }
    void disposeScrolling();
    void disposeLoading();

    void EUzone(rt::DisplayObjectContainer* root, double barHeight = 0);
    void hideBar();
    void saveAgree();

    // Typed reads for the kit's callers: none when unset (or before init).
    std::optional<int> intValue(const std::string& name) const;
    std::optional<std::string> textValue(const std::string& name) const;
    // Null or missing (and always before init).
    bool isUnset(const std::string& name) const;

    // Window state, for tests.
    double topLimit() const { return m_top; }
    double bottomLimit() const { return m_bottom; }
    int retryCount() const { return m_retries; }
    rt::TextField* txt() const;
    rt::DisplayObject* knob() const;
    // Fills the window from a text (cleaned when it was downloaded).
    void fillText(const std::optional<std::string>& text, bool downloaded);
    // The cleaning of a downloaded page: 500 passes, then the text from "<body>" to "</body>".
    static std::string cleanPage(std::string text);

private:
    void requestScript();
    void onScriptAnswer(const std::string& text);
    void onScriptFailed(const std::string& why);
    void waitFrame();
    void runStored();
    void runBuiltIn();
    void runScript(const std::string& text);
    void requestText();
    void retryFrame();
    void placeKnob();
    void dragFrame();
    void onPress(rt::Event& e);
    void formsClosed();
    std::string endpoint(const std::string& pathAndQuery) const;

    PlatformPrivacy m_platform;
    std::shared_ptr<CtrlEU> m_ctrl;
    std::shared_ptr<PrivacyBottomBar> m_bar;
    std::weak_ptr<rt::DisplayObjectContainer> m_root, m_barHost;
    int m_barHostFrame = 0;
    double m_barHeight = 150;
    double m_top = 0, m_bottom = 0;
    int m_countdown = kRetryFrames, m_retries = 0, m_wait = 0;
    bool m_pleaseConnect = true;
    bool m_loadingOn = true;
    bool m_scriptInHand = false;
    bool m_closedDuringParse = false;
    bool m_agreeUnsetAtInit = false;
    bool m_handlersOn = false, m_dragging = false;
    double m_lastY = 0;
    std::shared_ptr<rt::URLLoader> m_scriptLoader, m_textLoader, m_euLoader, m_learnMore;
    rt::ListenerHandle m_retryLoop, m_waitLoop, m_offlineFail, m_dragLoop, m_pressHandler, m_releaseHandler;
    rt::ListenerHandle m_scriptDone, m_scriptFailed, m_textDone, m_textFailed, m_euDone, m_euFailed;
};

} // namespace com::privacy
