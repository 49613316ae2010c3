#pragma once
// The consent interpreter: a clip that keeps the typed consent values (stored in "vumEU"),
// runs consent scripts and shows their popups over the game.
//
// Values: names typed by prefix ("bol_", "str_", "num_", "int_"); getVal and setVal convert.
// Scripts: a head of name:'value' pairs ("onStart" runs commands, other names set paths on
// the interpreter), then from "popup_group" on a brace block of popups made of elements.
// Commands: "a=b;" assignments, "if(cond)[...]" and the words save, goto, tr, btnMainConsent.
//
// Bad scripts and stores are logged and skipped; nothing a script says reaches more than the
// closed property tables of the interpreter and its elements.
#include "game/com/privacy/ConsentValue.h"
#include "game/com/privacy/IScriptTarget.h"
#include "runtime/display/MovieClip.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {
class LocalStore;
class URLLoader;
} // namespace rt

namespace com::privacy {

class VumPopup;

class CtrlEU final : public rt::MovieClip, public IScriptTarget {
public:
    // The script used when no other comes: consent not completed, every child rule on,
    // no report pending, the popups closed at once.
    static const char* const BUILT_IN_SCRIPT;
    // The popup nesting (a popup shown while one is being built) that stops building.
    static constexpr int kMaxPopupNesting = 8;

    // The interpreter made last (elements run their commands through it); null when none lives.
    static std::shared_ptr<CtrlEU> INS();

    // loadPrev: read the table and the last script from the store "vumEU".
    explicit CtrlEU(bool loadPrev = true);
    ~CtrlEU() override;
    void afterCreate() override;
    std::string className() const override { return "CtrlEU"; }

    // ---- Values ----
    // Name to typed value; an entry may hold null. Write through setVal or setRaw, so that the
    // stored table follows.
    std::map<std::string, ConsentValue, std::less<>> dicVal;
    // Typed names: null when missing or null, else the entry converted. Other names: nothing.
    MaybeValue getVal(std::string_view name) const;
    // Null, "null" and nothing store null; typed names store the converted value; other
    // names store nothing.
    void setVal(std::string_view name, const MaybeValue& value);
    // Writes an entry as given, past the conversion (int_callback, int_btn_consent).
    void setRaw(const std::string& name, ConsentValue value);

    // The last script parsed before consent was completed (the built-in one at first).
    std::string defaultSettingsData;

    // GET <servers.consent.url>/consent.php?<name=value pairs in name order>. With the check,
    // only while int_callback is 1. A 2xx answer sets int_callback to 0 and saves.
    void makeCallbackToServer(bool checkCallBackVar = true);
    void log_trace(std::string_view message) const;
    // Whether a report is waiting for its answer.
    bool isReporting() const;

    // ---- Script ----
    void parse(const std::string& text);
    void parseCmdList(const std::string& commands);
    // The outer brace blocks of a text as name and body pairs.
    static std::vector<std::pair<std::string, std::string>> parseObj(std::string_view text);
    // The name:'value' pairs of a text, in text order.
    static std::vector<std::pair<std::string, std::string>> parsePairs(std::string_view text);
    bool isParsed() const { return m_parsed; }

    // ---- Popups ----
    // "game" closes the popups, "privacy" opens the privacy text, another word shows that popup.
    void gotoPopup(const std::string& word);
    void makePopup(const std::string& name);
    // Saves, calls allFormsClosedFun and takes the popups and the shadow down.
    void toGame();
    void toPrivacy();
    void popupXY(int x, double y);
    // Scales the container to the screen: vertical by popupSize, horizontal so that the popups
    // keep their proportions on a screen of another shape than the design stage.
    void screenSizeStretch();
    // The element of the popup on screen by name ("this" is the container); null when none.
    rt::DisplayObject* element(std::string_view name) const;
    bool isShowing() const { return m_showing; }

    std::shared_ptr<rt::MovieClip> btnMainPrivacy;
    std::shared_ptr<rt::MovieClip> btnMainConsent;
    std::shared_ptr<VumPopup> curPopUp;
    double aspectStageWH = 1;

    // Set by the owner.
    double popupSize = 1;
    std::function<void()> allFormsClosedFun;   // Called by every "goto=game".
    std::function<void()> privacyFun;           // Shows the privacy text over the popups.

    // The consent-settings button's press: the ad network's form again (funding choice) or
    // the popup "popup_parents_flag".
    void showSettings();
    // After a settings run of the ad network's form: the installed-games store re-reads its
    // rights and the rights are logged.
    void reloadRights(rt::Event& event);

    // IScriptTarget: the display properties and the two buttons and the container.
    rt::DisplayObject* scriptChild(std::string_view name) override;

private:
    void load();
    void save();
    void syncStore();
    void parseCmd(const std::string& command);
    bool checkCondition(std::string_view condition);
    MaybeValue toValue(std::string_view word);
    void assign(std::string_view left, std::string_view right);
    void removePopup();
    void startFramePass();
    void runFramePass();
    void logScriptError(const std::string& text) const;

    std::shared_ptr<rt::LocalStore> m_store;
    bool m_levelLive = false;   // The store's level follows every change of the table.
    std::shared_ptr<rt::URLLoader> m_report;
    std::shared_ptr<rt::MovieClip> m_shadow;
    bool m_loadPrev;
    bool m_parsed = false;
    bool m_showing = false;
    std::vector<std::pair<std::string, std::string>> m_group;   // Popup name and body.
    std::vector<std::pair<std::string, std::shared_ptr<rt::DisplayObject>>> m_elements;
    std::uint64_t m_popupGeneration = 0;   // Bumped when the popup on screen is taken down.
    int m_popupNesting = 0;
    bool m_nestingCapped = false;
    int m_cmdDepth = 0;
    rt::ListenerHandle m_framePass;
    rt::ListenerHandle m_privacyPress, m_consentPress;   // The two buttons' presses.
    void wireButtons();
};

} // namespace com::privacy
