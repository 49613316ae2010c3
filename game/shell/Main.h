#pragma once
// The root clip `Main`: a 13-frame timeline holding the preloader, the home page, the intro,
// the character choice, the mode panel and the frames the modes run on, and the members
// through which every screen reaches the shared services.
//
// Members by name. Screens that look the root's members up by name find them with
// prop()/propAs<T>() under these names and types (timeline children such as `bar_content`,
// `snd_mc`, `cont_mc`, `gameMc`, `btnPlay` are found with getChildByName):
//   "LOC"               std::shared_ptr<LocObject>
//   "locTx"             LocTx
//   "adMob"             std::shared_ptr<services::AdMobAsV3>
//   "rateBox"           std::shared_ptr<services::RateBoxExample> (null without ad support)
//   "countPlay"         int
//   "preloaderActive"   bool or int: read it with isTruthy()
//   "ombrixInterstitial", "OmbRixOutClick"   bool
//   "leaveui"           std::shared_ptr<LeaveUi>
//   "activateSound"     ActivateSoundFn;  "playSound" PlaySoundFn;  "stopSound" StopSoundFn
//   "sharedObj"         std::shared_ptr<rt::LocalStore> (from the home page on)
//   "game"              std::shared_ptr<rt::DisplayObject> (null when no mode 1 or 2 runs)
//   "removefun"         RemoveFn;  "btnLinkHandler" BtnLinkFn
//   "levelvar", "levellock"   int
// The typed accessors below read and write the same values.
#include "game/shell/Neighbours.h"
#include "runtime/display/MovieClip.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace rt {
class LocalStore;
class Sound;
class SoundChannel;
class Timer;
} // namespace rt

namespace services {
class AdMobAsV3;
class NPushNotification;
class RateBoxExample;
} // namespace services

namespace shell {

class LeaveUi;

using ActivateSoundFn = std::function<void(bool)>;
using PlaySoundFn = std::function<void(const std::string&, int)>;
using StopSoundFn = std::function<void(const std::string&)>;
using RemoveFn = std::function<void()>;
using BtnLinkFn = std::function<void(rt::Event*)>;

// Truthiness of an untyped member: false when missing, empty, false, 0, NaN or "".
bool isTruthy(const std::any* value);

// The root of the running game (null when the object is not under a `Main`).
class Main;
Main* rootMain(const rt::DisplayObject* object);

// Which background loop a root label belongs to: 1, 2 or 3; 0 for a label without music.
int musicGroupForLabel(const std::string& label);

class Main : public rt::MovieClip {
public:
    Main();
    ~Main() override;
    void afterCreate() override;

    // --- Root contract ---
    const std::shared_ptr<LocObject>& LOC() const { return m_LOC; }
    const LocTx& locTx() const { return m_locTx; }
    const std::shared_ptr<services::AdMobAsV3>& adMob() const { return m_adMob; }
    const std::shared_ptr<services::RateBoxExample>& rateBox() const { return m_rateBox; }
    int countPlay() const { return propAs<int>("countPlay"); }
    void setCountPlay(int value) { setProp("countPlay", value); }
    bool preloaderActive() const { return isTruthy(prop("preloaderActive")); }
    void setPreloaderActive(bool value) { setProp("preloaderActive", value); }
    bool ombrixInterstitial() const { return isTruthy(prop("ombrixInterstitial")); }
    void setOmbrixInterstitial(bool value) { setProp("ombrixInterstitial", value); }
    bool OmbRixOutClick() const { return isTruthy(prop("OmbRixOutClick")); }
    void setOmbRixOutClick(bool value) { setProp("OmbRixOutClick", value); }
    const std::shared_ptr<LeaveUi>& leaveui() const { return m_leaveui; }
    rt::MovieClip* bar_content() const { return childAs<rt::MovieClip>("bar_content"); }
    rt::MovieClip* snd_mc() const { return childAs<rt::MovieClip>("snd_mc"); }
    rt::MovieClip* cont_mc() const { return childAs<rt::MovieClip>("cont_mc"); }
    rt::MovieClip* gameMc() const { return childAs<rt::MovieClip>("gameMc"); }
    const std::shared_ptr<rt::LocalStore>& sharedObj() const { return m_sharedObj; }
    const std::shared_ptr<rt::DisplayObject>& game() const { return m_game; }
    int levelvar() const { return propAs<int>("levelvar", 1); }
    int levellock() const { return propAs<int>("levellock", 1); }
    // The level modes' countdown and the restaurant's clock are switched off (untyped).
    static inline std::any timerStop = false;
    static inline std::any timerStop1 = false;

    // Global unmute (true) or mute (false); nothing while the root shows frame 1.
    void activateSound(bool activate);
    // Plays a library sound once while the switch is on; kk is ignored.
    void playSound(const std::string& soundId, int kk = 0);
    // Stops the last one-shot sound played; soundId is ignored.
    void stopSound(const std::string& soundId = "");
    // Leaves mode 1 or 2: empties `cont_mc` and goes back to the mode panel.
    void removefun();
    // The more-games action; stops the event's propagation when there is one.
    void btnLinkHandler(rt::Event* event = nullptr);

    void bgSound1();
    void bgSound2();
    void bgSound3();
    // The sound switch `snd_mc` shows frame 1.
    bool isSoundOn() const;

    // --- Preloader state ---
    double totalFrameToLoad() const { return m_totalFrameToLoad; }
    double frameLoaded() const { return m_frameLoaded; }
    double percentage() const { return m_percentage; }
    int interstitialSkip() const { return m_interstitialSkip; }
    bool isWaitingToLoadGame() const { return m_intervalWaitLoadGame != 0; }
    const std::shared_ptr<rt::SoundChannel>& bgsoundChannel() const { return m_bgsoundChannel; }
    // The channel of the last one-shot sound played while the switch was on.
    const std::shared_ptr<rt::SoundChannel>& subSoundChannel1() const { return m_subSoundChannel1; }

private:
    void publishMembers();
    template <typename T>
    void setMember(std::shared_ptr<T>& field, std::shared_ptr<T> value, const char* name)
    {
        field = std::move(value);
        setProp(name, field);
    }

    // Start-up and preloader.
    void frame1();
    void subscribePromotion();
    void progressing();
    void countPreloaderFrame();
    void doLoadGame();
    void startGamePreloader();
    void firebaseTimer();
    void firebaseTimerComplete();
    void startFirebase();
    void setPanelTexts();

    // Promotion.
    void outClick();
    void vumMoreAppsClicked(rt::Event& event);
    void vumBannerClicked(rt::Event& event);
    void vumInterstitialsClicked(rt::Event& event);
    void vumInterstitialsDisplayed(rt::Event& event);
    void vumMoreAppsDismissed(rt::Event& event);
    void vumInterstitialsDismissed(rt::Event& event);
    void subscribeOmbrixOnActivate();
    void ombrixOnActivate();

    // Screens.
    void homePage();
    void btnPlay_func();
    void playHd();
    void intro();
    void skipFunction();
    void charSelect();
    void charSelection(rt::DisplayObject* chef);
    void levelSelect();
    void levelfun1(rt::DisplayObject* button);
    void home_Func();
    void mainPage();
    void refresh();
    void game3();
    void page4();
    void initFun();
    void ombrixMoreGames();

    // Sound and life cycle.
    void installSoundSwitch();
    void snd_mc_func(rt::Event& event);
    void startBackground(const std::shared_ptr<rt::Sound>& sound);
    void restartMusicOfLabel();
    void installArm64Handlers();
    void handleActivate();
    void handleDeactivate();
    void handleKeys(rt::Event& event);

    std::shared_ptr<LocObject> m_LOC;
    LocTx m_locTx;
    std::shared_ptr<services::AdMobAsV3> m_adMob;
    std::shared_ptr<services::RateBoxExample> m_rateBox;
    std::shared_ptr<services::NPushNotification> m_push;
    std::shared_ptr<LeaveUi> m_leaveui;
    std::shared_ptr<rt::LocalStore> m_sharedObj;
    std::shared_ptr<rt::DisplayObject> m_game;

    bool m_started = false;
    std::shared_ptr<rt::Timer> m_timerPreloaderFirebase;
    std::shared_ptr<rt::Timer> m_timerPreloader;
    int m_delaycount = 5;
    double m_totalFrameToLoad = 0, m_frameLoaded = 0, m_percentage = 0;
    int m_interstitialSkip = 0;
    std::uint32_t m_intervalWaitLoadGame = 0;

    std::shared_ptr<rt::Sound> m_bgsound, m_bgsound1, m_bgsound2;
    std::shared_ptr<rt::SoundChannel> m_bgsoundChannel;
    std::string m_subSoundClass;
    std::shared_ptr<rt::Sound> m_subSoundObj;
    std::shared_ptr<rt::SoundChannel> m_subSoundChannel1;

    rt::ListenerHandle m_progressing, m_consent;
    rt::ListenerHandle m_promotion[6];
    rt::ListenerHandle m_armActivate, m_armDeactivate, m_armKeys;
};

} // namespace shell
