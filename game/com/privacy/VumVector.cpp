/*
 * Shows one library clip at a time as a child named "mc". The wanted size sits in m_look, apart
 * from the clip, so it outlives a change of picture and applySize() puts it on the next clip.
 */
#include "game/com/privacy/VumVector.h"

#include "game/com/privacy/VumPicBase.h"

namespace com::privacy {

void VumVector::setDefPic(const std::string& name)
{
    // The old clip goes first, so a name that yields no clip leaves the element empty.
    if (m_mc) {
        removeChild(m_mc.get());
        m_mc.reset();
    }
    m_mc = VumPicBase::INS().getVec(name);
    if (!m_mc)
        return;
    m_mc->setName("mc");
    addChild(m_mc);
    applySize();
}

void VumVector::applySize()
{
    if (!m_mc)
        return;
    if (m_look.width)
        m_mc->setWidth(*m_look.width);
    if (m_look.height)
        m_mc->setHeight(*m_look.height);
}

void VumVector::dispose()
{
    if (m_mc) {
        removeChild(m_mc.get());
        m_mc.reset();
    }
    VumEf::dispose();
}

rt::DisplayObject* VumVector::scriptChild(std::string_view name) { return name == "mc" ? m_mc.get() : nullptr; }

MaybeValue VumVector::scriptGet(std::string_view name)
{
    // Read from the clip, not from m_look: without a clip it is 0 even if a width is set.
    if (name == "width")
        return m_mc ? m_mc->width() : 0.0;
    if (name == "height")
        return m_mc ? m_mc->height() : 0.0;
    if (name == "scale")
        return scaleX();
    return VumEf::scriptGet(name);
}

bool VumVector::scriptSet(std::string_view name, const ConsentValue& value)
{
    if (name == "defPic") {
        setDefPic(toText(value));
        return true;
    }
    if (m_look.set(*this, name, value, [this] { applySize(); }))
        return true;
    return VumEf::scriptSet(name, value);
}

} // namespace com::privacy
