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
    m_bmp->setBitmapData(VumPicBase::INS().getPic(name));
    m_bmp->setScaleX(1);
    m_bmp->setScaleY(1);
    applySize();
}

void VumPicture::applySize()
{
    if (!m_bmp || !m_bmp->bitmapData())
        return;
    if (m_width)
        m_bmp->setWidth(*m_width);
    if (m_height)
        m_bmp->setHeight(*m_height);
}

std::uint32_t VumPicture::colorOf(const std::string& text)
{
    std::string t = text;
    if (!t.empty() && t[0] == '#')
        t = "0x" + t.substr(1);
    const double n = textToNumber(t);
    if (!std::isfinite(n) || n < 0)
        return 0;
    return std::uint32_t(std::fmod(n, 4294967296.0)) & 0xFFFFFF;
}

void VumPicture::setColor(const std::string& text) { GM::setColorHex(*this, colorOf(text)); }

void VumPicture::dispose()
{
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
    if (name == "color") {
        setColor(toText(value));
        return true;
    }
    if (name == "width" || name == "height") {
        const double n = toNumber(value);
        if (std::isfinite(n)) {
            (name == "width" ? m_width : m_height) = n;
            applySize();
        }
        return true;
    }
    if (name == "scale") {
        const double n = toNumber(value);
        if (std::isfinite(n)) {
            setScaleX(n);
            setScaleY(n);
        }
        return true;
    }
    return VumEf::scriptSet(name, value);
}

} // namespace com::privacy
