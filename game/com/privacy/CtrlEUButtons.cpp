// The presses of the consent interpreter's two shared buttons.
#include "game/boot/AdvertConsent.h"
#include "game/boot/BootUp.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/com/privacy/CtrlEU.h"
#include "runtime/display/Events.h"

namespace com::privacy {

void CtrlEU::wireButtons()
{
    // The handlers capture a weak handle because this object holds both the buttons and their
    // listener handles. A strong capture could form a cycle that keeps the interpreter alive.
    auto weak = weakAs<CtrlEU>();
    // Both buttons must be set before this runs.
    m_privacyPress = btnMainPrivacy->listen(rt::MouseEvent::MOUSE_DOWN, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->toPrivacy();
    });
    m_consentPress = btnMainConsent->listen(rt::MouseEvent::MOUSE_DOWN, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->showSettings();
    });
}

// The rights reload stays subscribed, so every later form run logs them too (keyed: one copy).
void CtrlEU::showSettings()
{
    // Holds the interpreter for the whole call, so it survives even if a form or popup step drops
    // the last outside reference.
    auto self = sharedAs<CtrlEU>();
    // Set before the branch, so that both the form and the popup route find it as 1.
    setVal("int_from_menu", ConsentValue(std::int32_t(1)));
    // Only a stored 1 selects the network's form; a missing or null entry falls through to the
    // popup.
    const auto fc = getVal("int_fundingchoice");
    if (fc && isNumber(*fc, 1)) {
        log_trace("show consent form from funding choice");
        auto weak = weakAs<CtrlEU>();
        // Subscribed before loadConsent, so a completion raised during that call is heard too.
        boot::AdvertConsent::addEventListener(boot::AdvertConsent::COMPLETED, {this, "reloadRights"},
                                              [weak](rt::Event& e) {
                                                  if (auto s = weak.lock())
                                                      s->reloadRights(e);
                                              });
        boot::AdvertConsent::init().loadConsent(3);
        return;
    }
    log_trace("show consent form normal popup");
    makePopup("popup_parents_flag");
}

void CtrlEU::reloadRights(rt::Event&)
{
    // Without the store the reload is skipped, but the rights are still logged below.
    if (auto* installed = com::ombrix::OmbRix::storageInstalledGames())
        installed->loadStorageRights();
    if (boot::BootUp::hasInstance())
        boot::BootUp::instance().logRights(" RESUME CONSENT BUTTON ");
}

} // namespace com::privacy
