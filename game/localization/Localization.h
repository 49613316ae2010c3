#pragma once
// The game's localization: the shared text writing and fitting, plus a language chooser
// (McComboBox) that gets a button per registered row and changes the language when tapped.
#include "game/localization/LocalizationBase.h"
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace localization {

class McComboBox;

class Localization : public LocalizationBase {
public:
    explicit Localization(int flagColumnNum = 3, std::string alignment = MENU_ALIGNMENT_CENTER);
    ~Localization() override;

    // Fills every listed field again, then answers the chooser.
    std::shared_ptr<McComboBox> mcComboBox();

protected:
    void languageAdded(const LocLanguagePtr& row) override;
    void languageApplied(const LocLanguagePtr& row) override;

private:
    // Callbacks held by the chooser reach this object only while this lives: a dictionary may
    // live anywhere (a member, the stack), so they hold this token weakly, not the object.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
    std::shared_ptr<McComboBox> _mcComboBox;
    rt::ListenerHandle m_chooserAdded;
};

} // namespace localization
