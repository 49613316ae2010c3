/*
 * Ties the dictionary to its language chooser. Rows added or applied in the base class reach the
 * chooser through the two overrides; a row picked there comes back through changeLang(), which
 * stores it, refills the fields and ends in languageApplied().
 */
#include "game/localization/Localization.h"

#include "game/localization/McComboBox.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/library/Library.h"

namespace localization {

Localization::Localization(int flagColumnNum, std::string alignment)
{
    rt::log("[Localization v1.73]");
    const rt::Library* library = rt::services().library;
    // The chooser forgets its owner when this object goes (see the destructor), so it may
    // call back into it until then.
    _mcComboBox = rt::makeSymbol<McComboBox>(
        library ? library->symbol(McComboBox::kSymbol) : nullptr, this,
        [this, alive = std::weak_ptr<const bool>(m_alive)](const LocLanguagePtr& row) {
            if (alive.lock())
                changeLang(row);
        },
        flagColumnNum, std::move(alignment));
    // writeInArea() reads each field's scale to the stage, so the areas are fitted again when the
    // chooser gets there.
    m_chooserAdded = _mcComboBox->listen(rt::Event::ADDED_TO_STAGE,
                                         [this, alive = std::weak_ptr<const bool>(m_alive)](rt::Event&) {
                                             if (alive.lock())
                                                 redrawAreas();
                                         });
}

Localization::~Localization()
{
    // mcComboBox() hands out shared ownership, so the chooser may outlive this object and has to
    // be cut loose here.
    m_chooserAdded.reset();
    _mcComboBox->detach();
}

std::shared_ptr<McComboBox> Localization::mcComboBox()
{
    redrawTextFieldsText();
    return _mcComboBox;
}

void Localization::languageAdded(const LocLanguagePtr& row) { _mcComboBox->addLang(row); }

void Localization::languageApplied(const LocLanguagePtr& row) { _mcComboBox->redrawChosenLang(row); }

} // namespace localization
