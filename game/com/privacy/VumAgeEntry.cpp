/*
 * Builds the age element's clip when the element first reaches the stage, then lets the subclass
 * wire its buttons. A press changes the entry through the subclass and ends in refresh, which
 * recomputes the year and its validity and repaints the field. Scripts read those results by name
 * through scriptGet.
 */
#include "game/com/privacy/VumAgeEntry.h"

#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/TextField.h"
#include "runtime/library/Library.h"

namespace com::privacy {

void VumAgeEntry::afterCreate()
{
    VumEf::afterCreate();
    // The element holds this listener's handle, so the handler captures the element weakly; a
    // strong pointer would let it keep itself alive.
    m_added = listen(rt::Event::ADDED_TO_STAGE, [weak = weakAs<VumAgeEntry>()](rt::Event&) {
        auto self = weak.lock();
        if (!self || self->m_setUp || self->isDisposed())
            return;
        // Set before the build, so returning to the stage never builds a second clip, and a clip
        // the library lacks is not looked for again.
        self->m_setUp = true;
        if (auto* library = rt::services().library; library && library->exists(self->m_clipName))
            self->m_mc = library->createAs<rt::MovieClip>(self->m_clipName);
        if (!self->m_mc)
            return;
        self->m_mc->setName("mc");
        self->addChild(self->m_mc);
        // Runs last because the subclasses look their buttons up in m_mc, which must not be null
        // by then.
        self->setUp();
    });
}

void VumAgeEntry::wire(rt::DisplayObjectContainer& button, const std::string& caption,
                       std::function<void(VumAgeEntry&, rt::DisplayObjectContainer&)> onPress)
{
    if (auto* txt = button.childAs<rt::TextField>("txt")) {
        txt->setMouseEnabled(false);
        txt->setText(caption);
    }
    auto weakButton = button.weakAs<rt::DisplayObjectContainer>();
    m_buttons.push_back(button.listen(rt::MouseEvent::MOUSE_DOWN,
                                      [weak = weakAs<VumAgeEntry>(), weakButton, onPress](rt::Event&) {
                                          auto self = weak.lock();
                                          auto b = weakButton.lock();
                                          if (self && b && !self->isDisposed())
                                              onPress(*self, *b);
                                      }));
}

void VumAgeEntry::wireBackspace()
{
    if (auto* bb = m_mc->childAs<rt::DisplayObjectContainer>("bb"))
        wire(*bb, "\u2190", [](VumAgeEntry& self, rt::DisplayObjectContainer&) { self.backspace(); });
}

void VumAgeEntry::refresh()
{
    yearUser = m_entry.empty() ? 0 : toInt(ConsentValue(m_entry));
    // Starts as invalid: an empty entry leaves 0 without the red, "0" turns red, and "17" ends at
    // 1. ageAdult plays no part, so "12" also ends at 1.
    correctValue = 0;
    // scriptSet can lead here before the clip exists; the values are then updated without a field
    // to paint.
    auto* field = m_mc ? m_mc->childAs<rt::TextField>("txt_age") : nullptr;
    if (field) {
        field->setText(shown());
        field->setTextColor(0xCBCBCB);
    }
    if (m_entry.empty())
        return;
    if (yearUser < 1 || yearUser > 99) {
        if (field)
            field->setTextColor(0xFF0000);
        return;
    }
    correctValue = 1;
}

void VumAgeEntry::dispose()
{
    m_added.reset();
    m_buttons.clear();
    // Null when the element never reached the stage or its clip was not in the library.
    if (m_mc) {
        removeChild(m_mc.get());
        m_mc.reset();
    }
    VumEf::dispose();
}

rt::DisplayObject* VumAgeEntry::scriptChild(std::string_view name) { return name == "mc" ? m_mc.get() : nullptr; }

MaybeValue VumAgeEntry::scriptGet(std::string_view name)
{
    if (name == "correctValue")
        return std::int32_t(correctValue);
    if (name == "userAge" || name == "yearUser")
        return std::int32_t(yearUser);
    if (name == "ageAdult")
        return std::int32_t(ageAdult);
    return VumEf::scriptGet(name);
}

bool VumAgeEntry::scriptSet(std::string_view name, const ConsentValue& value)
{
    if (name == "ageAdult") {
        ageAdult = toInt(value);
        refresh();
        return true;
    }
    return VumEf::scriptSet(name, value);
}

} // namespace com::privacy
