/*
 * Shows formatted text in which one link can be pressed. setText cuts the link markup out of the
 * string, shows the plain text, formats the label and lays an invisible button over it that
 * carries the link's commands. Because that button sits at measured character positions, changes
 * of format or box size made through this class place it again through replaceLink. m_text keeps
 * the string with its markup, and m_format holds the look that is applied again with each new
 * text.
 */
#include "game/com/privacy/VumText.h"

#include "game/com/privacy/VumButton.h"
#include "game/com/privacy/VumPicture.h"

#include <cmath>

namespace com::privacy {
namespace {

int charCount(std::string_view s)
{
    int n = 0;
    // Counts characters and not bytes by skipping UTF-8 continuation bytes, because the text field
    // is indexed by character. An "é" takes two bytes and counts once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace

void VumText::afterCreate()
{
    VumEf::afterCreate();
    m_format.font = "_sans";
    m_format.bold = true;
    m_tf = rt::make<rt::TextField>();
    m_tf->setName("tf");
    m_tf->setSelectable(false);
    // Popup texts are paragraphs: they wrap inside the width the script gives.
    m_tf->setMultiline(true);
    m_tf->setWordWrap(true);
    m_tf->setDefaultTextFormat(m_format);
    addChild(m_tf);
}

// Null while the link is off the display, even though m_link keeps the button for reuse.
VumButton* VumText::btn() const { return m_link && m_link->parent() == this ? m_link.get() : nullptr; }

void VumText::setFormat(const rt::TextFormat& format)
{
    // Only the fields set in the argument replace the old ones, so a caller can change the size
    // alone.
    m_format = m_format.merged(format);
    if (!m_tf)
        return;
    m_tf->setDefaultTextFormat(m_format);
    m_tf->setTextFormat(m_format);
    replaceLink();
}

void VumText::setText(const std::string& text)
{
    m_text = text;
    if (!m_tf)
        return;
    const auto open = text.find("<a");
    // The first '>' ends the tag, so the attributes, commands included, cannot contain one.
    const auto gt = open == std::string::npos ? std::string::npos : text.find('>', open + 2);
    const auto close = open == std::string::npos ? std::string::npos : text.find("</a>", open + 2);
    if (gt == std::string::npos || close == std::string::npos || close < gt) {
        // No link (or broken markup): the text as given.
        m_tf->setText(text);
        m_tf->setTextFormat(m_format);
        dropLink();
        return;
    }
    const std::string before = text.substr(0, open);
    const std::string label = text.substr(gt + 1, close - gt - 1);
    // For "See <a onPress=[go]>here</a>." this shows "See here.", with before as "See " and the
    // label starting at character 4. Only the first link is cut out; what follows it is shown as
    // it stands.
    m_tf->setText(before + label + text.substr(close + 4));

    rt::TextFormat link;
    link.size = m_format.size.value_or(0);
    link.color = m_format.color.value_or(0);
    link.underline = false;
    if (const auto at = text.find("color="); at != std::string::npos) {
        // Eight characters are read, the length of "0xRRGGBB". Text that is no number gives black.
        const double n = textToNumber(text.substr(at + 6, 8));
        link.color = std::isfinite(n) && n >= 0 ? std::uint32_t(std::fmod(n, 4294967296.0)) & 0xFFFFFF : 0;
    }
    if (const auto at = text.find("underline="); at != std::string::npos)
        link.underline = at + 10 < text.size() && text[at + 10] == '1';
    if (const auto at = text.find("textSize="); at != std::string::npos) {
        std::size_t end = at + 9;
        while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.'))
            ++end;
        // Without digits after the name the link keeps the size of the surrounding text.
        if (end > at + 9)
            link.size = toInt(ConsentValue(textToNumber(text.substr(at + 9, end - at - 9))));
    }
    std::optional<std::string> commands;
    if (const auto at = text.find("onPress=["); at != std::string::npos)
        if (const auto end = text.find(']', at + 9); end != std::string::npos)
            commands = text.substr(at + 9, end - at - 9);

    const int labelBegin = charCount(before), labelLength = charCount(label);
    // The whole text first and then the label, or the general format would wipe out the link's
    // own.
    m_tf->setTextFormat(m_format);
    if (labelLength > 0 && link.size && *link.size > 0)
        m_tf->setTextFormat(link, labelBegin, labelBegin + labelLength);
    else if (labelLength > 0) {
        // A size of 0 means none is known, so the field is left unset and the label's size is not
        // touched.
        link.size.reset();
        m_tf->setTextFormat(link, labelBegin, labelBegin + labelLength);
    }
    if (commands && labelLength > 0)
        placeLink(labelBegin, labelLength, *commands);
    else
        dropLink();
}

void VumText::placeLink(int labelBegin, int labelLength, const std::string& commands)
{
    const auto first = m_tf->getCharBoundaries(labelBegin);
    if (!first) {
        dropLink();
        return;
    }
    double right = first->x + first->width, height = first->height;
    const auto after = m_tf->getCharBoundaries(labelBegin + labelLength);
    // The next character's left edge marks the end of the label, provided it is on the same line,
    // meaning that its y differs by less than half a character height. With the label at x 40 and
    // the next character at 90 the link is 50 wide. When the label ends the line or the text, its
    // last character is measured instead.
    if (after && after->x > first->x && std::abs(after->y - first->y) < first->height / 2) {
        right = after->x;
        height = after->height;
    } else if (const auto last = m_tf->getCharBoundaries(labelBegin + labelLength - 1);
               last && std::abs(last->y - first->y) < first->height / 2) {
        right = last->x + last->width;
    }
    if (!m_link) {
        // Made only when a link needs it: every VumButton creates a VumText in afterCreate, so
        // making a button there for each text would never end.
        m_link = rt::make<VumButton>();
        m_link->setName("btn");
    }
    m_link->txt()->setText("");
    // The empty caption is shrunk so that its box does not add to the bounds from which the
    // button's width and height are set.
    m_link->txt()->tf()->setBoxSize(2, 2);
    m_link->setOnPress(commands);
    m_link->bg()->setDefPic("BmpBgDark");
    // A reused button still carries the scale of its last label, so it goes back to 1 before the
    // new size is set.
    m_link->setScaleX(1);
    m_link->setScaleY(1);
    m_link->setX(m_tf->x() + first->x);
    m_link->setY(m_tf->y() + first->y);
    m_link->setWidth(std::max(1.0, right - first->x));
    m_link->setHeight(std::max(1.0, height));
    // Alpha 0 hides the button but leaves it able to receive presses, which turning off its
    // visibility would not.
    m_link->setAlpha(0);
    m_linkBegin = labelBegin;
    m_linkLength = labelLength;
    addChild(m_link);
}

void VumText::replaceLink()
{
    // The commands are passed as a reference to the button's own string; setOnPress takes them by
    // value, so they are copied before that string is overwritten.
    if (btn())
        placeLink(m_linkBegin, m_linkLength, m_link->onPress());
}

void VumText::dropLink()
{
    // Only takes the button off the display; the object stays in m_link for the next link.
    if (m_link && m_link->parent() == this)
        removeChild(m_link.get());
}

void VumText::dispose()
{
    m_format = {};
    if (m_link) {
        m_link->dispose();
        dropLink();
    }
    VumEf::dispose();
}

rt::DisplayObject* VumText::scriptChild(std::string_view name)
{
    if (name == "tf")
        return m_tf.get();
    if (name == "btn")
        return btn();
    return nullptr;
}

MaybeValue VumText::scriptGet(std::string_view name)
{
    if (name == "text")
        return m_text;
    if (name == "textSize")
        return toInt(ConsentValue(m_format.size.value_or(0)));
    // A decimal string, so red reads as "16711680", which setting "color" accepts again.
    if (name == "color")
        return std::to_string(m_format.color.value_or(0));
    if (name == "textColor")
        return std::int32_t(m_tf ? m_tf->textColor() : 0);
    if (name == "font")
        return m_format.font.value_or("");
    if (name == "align")
        return m_format.align.value_or("");
    if (name == "width")
        return m_tf ? m_tf->width() : 0.0;
    if (name == "height")
        return m_tf ? m_tf->height() : 0.0;
    return VumEf::scriptGet(name);
}

bool VumText::scriptSet(std::string_view name, const ConsentValue& value)
{
    rt::TextFormat f;
    if (name == "text") {
        setText(toText(value));
        return true;
    }
    if (name == "textSize") {
        f.size = toInt(value);
        setFormat(f);
        return true;
    }
    if (name == "font") {
        f.font = toText(value);
        setFormat(f);
        return true;
    }
    if (name == "align") {
        f.align = toText(value);
        setFormat(f);
        return true;
    }
    if (name == "color") {
        f.color = VumPicture::colorOf(toText(value));
        setFormat(f);
        return true;
    }
    if (name == "textColor") {
        // Colours the field without touching m_format, so a later setText or setFormat brings back
        // the format's colour if it has one.
        if (m_tf)
            m_tf->setTextColor(std::uint32_t(toInt(value)) & 0xFFFFFF);
        return true;
    }
    if (name == "width" || name == "height") {
        const double n = toNumber(value);
        if (m_tf && std::isfinite(n) && n >= 0)
            name == "width" ? m_tf->setBoxSize(n, m_tf->boxHeight()) : m_tf->setBoxSize(m_tf->boxWidth(), n);
        // A new width can wrap the text differently and move the label, so the link has to follow.
        replaceLink();
        return true;
    }
    return VumEf::scriptSet(name, value);
}

} // namespace com::privacy
