/*
 * Builds a button from two child elements and passes script reads and writes on to them.
 * afterCreate makes both children, so the other methods count on it having run. Text properties go
 * to the caption and "color" to the background, while names not handled here fall through to
 * VumEf, which also runs the press commands.
 */
#include "game/com/privacy/VumButton.h"

#include "game/com/privacy/VumPicture.h"
#include "game/com/privacy/VumText.h"

namespace com::privacy {

void VumButton::afterCreate()
{
    VumEf::afterCreate();
    m_bg = rt::make<VumPicture>();
    m_bg->setName("bg");
    m_bg->setDefPic("BmpBtnHoney");
    addChild(m_bg);
    m_txt = rt::make<VumText>();
    m_txt->setName("txt");
    addChild(m_txt);
    rt::TextFormat f;
    f.size = DFL_SIZE;
    f.color = 0;
    f.align = "center";
    m_txt->setFormat(f);
    m_txt->setText("Accept");
    // On a background 200 wide the box is 180 wide and 36 + 10 = 46 high, placed at x = 10.
    const double w = m_bg->width() * 0.9, h = DFL_SIZE + adt;
    m_txt->tf()->setBoxSize(w, h);
    m_txt->setX((m_bg->width() - w) / 2);
    m_txt->setY((m_bg->height() - h) / 2);
}

void VumButton::setTextSize(int size)
{
    rt::TextFormat f;
    f.size = size;
    m_txt->setFormat(f);
    const double h = size + adt;
    // A size below -10 would make the height negative, so the box stops at 0.
    m_txt->tf()->setBoxSize(m_txt->tf()->boxWidth(), h > 0 ? h : 0);
    m_txt->setY(3 + (m_bg->height() - h - adt) / 2);
}

void VumButton::dispose()
{
    if (m_txt)
        m_txt->dispose();
    if (m_bg)
        m_bg->dispose();
    VumEf::dispose();
}

rt::DisplayObject* VumButton::scriptChild(std::string_view name)
{
    if (name == "bg")
        return m_bg.get();
    if (name == "txt")
        return m_txt.get();
    return nullptr;
}

MaybeValue VumButton::scriptGet(std::string_view name)
{
    if (name == "text")
        return m_txt->text();
    if (name == "textSize")
        return m_txt->scriptGet("textSize");
    // Maps to the caption's "color", the colour of its remembered format, and not to its
    // "textColor".
    if (name == "textColor")
        return m_txt->scriptGet("color");
    return VumEf::scriptGet(name);
}

bool VumButton::scriptSet(std::string_view name, const ConsentValue& value)
{
    if (name == "text") {
        m_txt->setText(toText(value));
        return true;
    }
    if (name == "textSize") {
        setTextSize(toInt(value));
        return true;
    }
    if (name == "textColor")
        return m_txt->scriptSet("color", value);
    if (name == "color") {
        m_bg->setColor(toText(value));
        return true;
    }
    return VumEf::scriptSet(name, value);
}

} // namespace com::privacy
