/*
 * Shows a library bitmap in a child and keeps the wanted width and height apart from it, so that
 * they outlast a change of picture. setDefPic swaps the bitmap and applySize puts the remembered
 * sizes back on it. Look::set handles the shared attributes and reports whether it knew the name;
 * unknown names go on to VumEf.
 */
#include "game/com/privacy/VumPicture.h"

#include "game/com/privacy/GM.h"
#include "game/com/privacy/VumPicBase.h"
#include "runtime/display/Bitmap.h"

#include <cmath>

namespace com::privacy {

void VumPicture::afterCreate()
{
    VumEf::afterCreate();
    m_bmp = rt::make<rt::Bitmap>();
    m_bmp->setName("bmp");
    addChild(m_bmp);
}

void VumPicture::setDefPic(const std::string& name)
{
    if (!m_bmp)
        return;
    // An unknown name gives a null bitmap; applySize then does nothing, and the sizes wait for the
    // next picture.
    m_bmp->setBitmapData(VumPicBase::INS().getPic(name));
    m_bmp->setScaleX(1);
    m_bmp->setScaleY(1);
    applySize();
}

void VumPicture::applySize()
{
    if (!m_bmp || !m_bmp->bitmapData())
        return;
    if (m_look.width)
        m_bmp->setWidth(*m_look.width);
    if (m_look.height)
        m_bmp->setHeight(*m_look.height);
}

std::uint32_t VumPicture::colorOf(const std::string& text)
{
    std::string t = text;
    if (!t.empty() && t[0] == '#')
        t = "0x" + t.substr(1);
    // "#FF8000" becomes "0xFF8000" and then 16744448.
    const double n = textToNumber(t);
    if (!std::isfinite(n) || n < 0)
        return 0;
    // Wrapped to 32 bits before the cast, since converting a larger double would be undefined;
    // 4294967297 gives 1.
    return std::uint32_t(std::fmod(n, 4294967296.0)) & 0xFFFFFF;
}

void VumPicture::setColor(const std::string& text) { GM::setColorHex(*this, colorOf(text)); }

bool VumPicture::Look::set(rt::DisplayObject& element, std::string_view name, const ConsentValue& value,
                           const std::function<void()>& applySize)
{
    if (name == "color") {
        GM::setColorHex(element, colorOf(toText(value)));
        return true;
    }
    const bool size = name == "width" || name == "height";
    if (!size && name != "scale")
        return false;
    const double n = toNumber(value);
    // The name was recognised, so the result is true even though the unusable number is dropped.
    if (!std::isfinite(n))
        return true;
    if (size) {
        (name == "width" ? width : height) = n;
        applySize();
    } else {
        // Scale goes on the element and size on the bitmap inside, so the two multiply: width 50
        // at scale 2 shows 100 wide.
        element.setScaleX(n);
        element.setScaleY(n);
    }
    return true;
}

void VumPicture::dispose()
{
    // Lets go of this picture's share only; VumPicBase still holds the bitmap for others.
    if (m_bmp)
        m_bmp->setBitmapData(nullptr);
    VumEf::dispose();
}

rt::DisplayObject* VumPicture::scriptChild(std::string_view name)
{
    return name == "bmp" ? m_bmp.get() : nullptr;
}

MaybeValue VumPicture::scriptGet(std::string_view name)
{
    if (name == "width")
        return m_bmp ? m_bmp->width() : 0.0;
    if (name == "height")
        return m_bmp ? m_bmp->height() : 0.0;
    if (name == "scale")
        return scaleX();
    return VumEf::scriptGet(name);
}

bool VumPicture::scriptSet(std::string_view name, const ConsentValue& value)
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
