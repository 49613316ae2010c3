/*
 * Turns a mouse press into a run of the element's command string and gives scripts the properties
 * that elements share. A press goes through pressed, which sets the flag, lets the subclass act in
 * takePress and then hands the commands to CtrlEU. After dispose a press does nothing.
 */
#include "game/com/privacy/VumEf.h"

#include "game/com/privacy/CtrlEU.h"
#include "runtime/display/Events.h"

namespace com::privacy {

void VumEf::afterCreate()
{
    MovieClip::afterCreate();
    stop();
    if (!takesPresses())
        return;
    // The element holds this listener's handle, so the listener refers back to it weakly.
    m_press = listen(rt::MouseEvent::MOUSE_DOWN, [weak = weakAs<VumEf>()](rt::Event& e) {
        if (auto self = weak.lock())
            self->pressed(e);
    });
}

void VumEf::pressed(rt::Event& event)
{
    // Held so that a command that takes the popup down cannot free this element mid-call.
    auto self = sharedAs<VumEf>();
    if (m_disposed)
        return;
    m_clicked = true;
    takePress(event);
    // Tested again because an override of takePress may dispose the element.
    if (m_disposed || m_onPress.empty())
        return;
    if (auto ctrl = CtrlEU::INS())
        ctrl->parseCmdList(m_onPress);
}

void VumEf::dispose()
{
    m_disposed = true;
    m_press.reset();
}

MaybeValue VumEf::scriptGet(std::string_view name)
{
    if (name == "clicked")
        return m_clicked;
    if (name == "onEf")
        return m_onEf;
    return IScriptTarget::scriptGet(name);
}

bool VumEf::scriptSet(std::string_view name, const ConsentValue& value)
{
    if (name == "onStart") {
        // Run at once and not stored, so the commands see just what was set before them.
        if (auto ctrl = CtrlEU::INS())
            ctrl->parseCmdList(toText(value));
        return true;
    }
    if (name == "onPress") {
        m_onPress = toText(value);
        return true;
    }
    if (name == "onEf") {
        m_onEf = toText(value);
        return true;
    }
    if (name == "clicked") {
        m_clicked = toBool(value);
        return true;
    }
    return IScriptTarget::scriptSet(name, value);
}

} // namespace com::privacy
