#pragma once
// A small stand-in for the consent interpreter until the real one lands: typed values with
// their store "vumEU", the report, and scripts of head pairs and start commands only (no
// popups). It offers the interpreter's names, so the facade switches by one alias.
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/storage/Value.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class URLLoader;
}

namespace com::privacy {

class InterpreterStandIn final : public rt::MovieClip {
public:
    static inline InterpreterStandIn* INS = nullptr;

    explicit InterpreterStandIn(bool loadPrev = true);
    ~InterpreterStandIn() override;
    void afterCreate() override;
    std::string className() const override { return "CtrlEU"; }

    rt::Value dicVal = rt::Value::object();
    std::string defaultSettingsData;
    double aspectStageWH = 1;
    std::shared_ptr<rt::Sprite> btnMainPrivacy, btnMainConsent;
    std::shared_ptr<rt::Sprite> curPopUp;

    // Owner-set: called when a script reaches "goto=game"; the popups' scale factor.
    std::function<void()> allFormsClosedFun;
    double popupSize = 1;

    rt::Value getVal(const std::string& name) const;
    void setVal(const std::string& name, const rt::Value& value);
    void parse(const std::string& text);
    void makeCallbackToServer(bool checkCallBackVar = true);
    void gotoPopup(const std::string& word);
    void toGame();
    void log_trace(const std::string& message);

    std::function<void()> onPrivacyPressed, onConsentPressed;

private:
    void load();
    void save();
    void runCommands(const std::string& commands);

    bool m_loadPrev;
    bool m_live = false;
    std::shared_ptr<rt::URLLoader> m_report;
    rt::ListenerHandle m_reportDone, m_reportFailed, m_privacyPress, m_consentPress;
};

} // namespace com::privacy
