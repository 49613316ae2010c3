/*
 * Holds a field's plain text, its format runs and, if set that way, the HTML source they came
 * from. Edits of text and format go through changed(), which drops the layout; the next question
 * about size, lines or scrolling builds a new one through layout(). With auto-size on,
 * applyAutoSize asks at once and fits the box to the answer. Positions in runs and lines count
 * UTF-8 characters, not bytes.
 */
#include "runtime/display/TextField.h"

#include "runtime/text/TextLayout.h"

#include <algorithm>

namespace rt {
namespace {

// Skips UTF-8 continuation bytes, which have the form 10xxxxxx: "é" is C3 A9 and counts once.
int countChars(const std::string& s)
{
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// -1 for begin means the whole text; -1 for end means the one character at begin.
void normaliseRange(int& begin, int& end, int length)
{
    if (begin < 0) {
        begin = 0;
        end = length;
    } else if (end < 0) {
        end = begin + 1;
    }
    // end is clamped from begin up, so a range never runs backwards: in 5 characters, (4, 2)
    // becomes the empty (4, 4) and (7, 9) becomes (5, 5).
    begin = std::clamp(begin, 0, length);
    end = std::clamp(end, begin, length);
}

template <typename T>
void over(std::optional<T>& base, const std::optional<T>& top)
{
    if (top)
        base = top;
}

// Once a member has differed it stays unset, because an empty acc can only match another empty
// value.
template <typename T>
void keepCommon(std::optional<T>& acc, const std::optional<T>& v)
{
    if (acc != v)
        acc.reset();
}

} // namespace

TextFormat TextFormat::merged(const TextFormat& o) const
{
    TextFormat r = *this;
    over(r.font, o.font);
    over(r.size, o.size);
    over(r.color, o.color);
    over(r.bold, o.bold);
    over(r.italic, o.italic);
    over(r.underline, o.underline);
    over(r.align, o.align);
    over(r.leading, o.leading);
    over(r.letterSpacing, o.letterSpacing);
    over(r.url, o.url);
    over(r.leftMargin, o.leftMargin);
    over(r.rightMargin, o.rightMargin);
    over(r.indent, o.indent);
    return r;
}

TextField::TextField()
{
    m_defaultFormat.font = "DejaVu Sans";
    m_defaultFormat.size = 12;
    m_defaultFormat.color = 0x000000;
    m_defaultFormat.bold = false;
    m_defaultFormat.italic = false;
    m_defaultFormat.underline = false;
    m_defaultFormat.align = "left";
}

// Has to come before applyAutoSize, which would otherwise measure the old layout.
void TextField::changed()
{
    m_layout.reset();
    ++m_contentRevision;
    touch();
}

void TextField::setText(std::string text)
{
    m_text = std::move(text);
    // The source, runs and links belong to the old text, so the new text starts in the default
    // format.
    m_html.reset();
    m_runs.clear();
    m_links.clear();
    m_scrollV = 1;
    changed();
    applyAutoSize();
}

void TextField::appendText(const std::string& text)
{
    if (m_html) {
        setHtmlText(*m_html + text);
        return;
    }
    m_text += text;
    changed();
    applyAutoSize();
}

void TextField::setHtmlText(std::string html)
{
    auto parsed = text::parseHtml(html, m_defaultFormat, m_styleSheet.get());
    m_text = std::move(parsed.plain);
    m_runs = std::move(parsed.runs);
    m_links = std::move(parsed.links);
    m_html = std::move(html);
    m_scrollV = 1;
    changed();
    applyAutoSize();
}

int TextField::length() const { return countChars(m_text); }

void TextField::setDefaultTextFormat(const TextFormat& f)
{
    // Only members set in f change. Runs still win over the new default where they set a member.
    m_defaultFormat = m_defaultFormat.merged(f);
    changed();
    applyAutoSize();
}

void TextField::setTextFormat(const TextFormat& f, int begin, int end)
{
    const int len = length();
    normaliseRange(begin, end, len);
    if (begin == end)
        return;
    // Runs inside the new range take its members; the same range twice stays one run.
    bool exact = false;
    for (auto& r : m_runs) {
        if (r.begin >= begin && r.end <= end)
            r.format = r.format.merged(f);
        if (r.begin == begin && r.end == end)
            exact = true;
    }
    // Goes last because later runs win. With 0-4 red and 2-6 then made blue, characters 2 and 3
    // turn blue while 0 and 1 stay red.
    if (!exact)
        m_runs.push_back({begin, end, f});
    changed();
    applyAutoSize();
}

// Members on which the whole range agrees, the others unset.
TextFormat TextField::getTextFormat(int begin, int end) const
{
    const int len = length();
    normaliseRange(begin, end, len);
    auto at = [&](int i) {
        TextFormat f = m_defaultFormat;
        for (const auto& r : m_runs)
            if (i >= r.begin && i < r.end)
                f = f.merged(r.format);
        return f;
    };
    // An empty range reads the character at begin, or the last one if begin is at the end:
    // position 5 of 5 reads character 4.
    if (begin == end)
        return at(std::max(0, std::min(begin, len - 1)));
    TextFormat acc = at(begin);
    for (int i = begin + 1; i < end; ++i) {
        const TextFormat f = at(i);
        keepCommon(acc.font, f.font);
        keepCommon(acc.size, f.size);
        keepCommon(acc.color, f.color);
        keepCommon(acc.bold, f.bold);
        keepCommon(acc.italic, f.italic);
        keepCommon(acc.underline, f.underline);
        keepCommon(acc.align, f.align);
        keepCommon(acc.leading, f.leading);
        keepCommon(acc.letterSpacing, f.letterSpacing);
        keepCommon(acc.url, f.url);
        keepCommon(acc.leftMargin, f.leftMargin);
        keepCommon(acc.rightMargin, f.rightMargin);
        keepCommon(acc.indent, f.indent);
    }
    return acc;
}

// The colour of the first character, or the default format's when the text is empty.
std::uint32_t TextField::textColor() const
{
    return getTextFormat(0, std::min(1, length())).color.value_or(m_defaultFormat.color.value_or(0));
}

void TextField::setTextColor(std::uint32_t rgb)
{
    m_defaultFormat.color = rgb;
    // A run's own colour would otherwise hide the new default.
    for (auto& r : m_runs)
        r.format.color.reset();
    changed();
}

void TextField::setStyleSheet(std::shared_ptr<StyleSheet> sheet)
{
    m_styleSheet = std::move(sheet);
    // Styles are applied while parsing, so HTML has to be parsed again; plain text does not use
    // the sheet.
    if (m_html)
        setHtmlText(*m_html);
}

void TextField::setMultiline(bool v)
{
    m_multiline = v;
    changed();
}

void TextField::setWordWrap(bool v)
{
    m_wordWrap = v;
    changed();
    applyAutoSize();
}

void TextField::setAutoSize(std::string v)
{
    m_autoSize = std::move(v);
    applyAutoSize();
}

// The layout depends on the width only (wrapping, alignment): a new height keeps it.
void TextField::setBoxSize(double w, double h)
{
    w = std::max(0.0, w);
    const bool widthChanged = w != m_boxWidth;
    m_boxWidth = w;
    m_boxHeight = std::max(0.0, h);
    if (widthChanged)
        m_layout.reset();
    ++m_contentRevision;
    touch();
}

void TextField::setWidth(double v)
{
    // The box is in unscaled units: a width of 200 at scaleX 2 makes a box of 100. At scale 0 the
    // value is taken as it is, which avoids dividing by zero.
    setBoxSize(scaleX() != 0 ? v / scaleX() : v, m_boxHeight);
    applyAutoSize();
}

void TextField::setHeight(double v) { setBoxSize(m_boxWidth, scaleY() != 0 ? v / scaleY() : v); }

void TextField::applyAutoSize()
{
    if (m_autoSize == "none")
        return;
    const double w = textWidth() + 2 * text::kGutter;
    const double h = textHeight() + 2 * text::kGutter;
    // With word wrap the width decides the line breaks, so only the height follows the text.
    if (!m_wordWrap && w != m_boxWidth) {
        // x shifts so that the centre or right edge stays put: shrinking from 100 to 60 at scale 1
        // moves x by 20 for "center" and by 40 for "right".
        const double old = m_boxWidth;
        if (m_autoSize == "center")
            setX(x() + (old - w) / 2 * scaleX());
        else if (m_autoSize == "right")
            setX(x() + (old - w) * scaleX());
        m_boxWidth = w;
        m_layout.reset();
    }
    m_boxHeight = h;
    touch();
}

// Built on first use after a reset. Don't hold the reference across an edit, which drops the
// layout.
const text::Layout& TextField::layout() const
{
    if (!m_layout)
        m_layout = text::layoutField(*this);
    return *m_layout;
}

double TextField::textWidth() const { return layout().textWidth; }
double TextField::textHeight() const { return layout().textHeight; }
int TextField::numLines() const { return std::max<int>(1, int(layout().lines.size())); }

std::optional<Rectangle> TextField::getCharBoundaries(int charIndex) const
{
    const auto& boxes = layout().charBoxes;
    if (charIndex < 0 || charIndex >= int(boxes.size()))
        return std::nullopt;
    return boxes[size_t(charIndex)];
}

int TextField::getLineLength(int line) const
{
    const auto& lines = layout().lines;
    if (line < 0 || line >= int(lines.size()))
        return -1;
    return lines[size_t(line)].length;
}

std::string TextField::getLineText(int line) const
{
    const auto& lines = layout().lines;
    if (line < 0 || line >= int(lines.size()))
        return {};
    // Character offsets to bytes.
    const int begin = lines[size_t(line)].beginChar, count = lines[size_t(line)].length;
    // b stops at the first byte of the line's first character, and the loop ends just after the
    // first byte of its last one. For "aéb" with begin 1 and count 1, b is 1 and i is 2.
    size_t b = 0, i = 0;
    int ch = 0;
    for (; i < m_text.size() && ch < begin + count; ++i) {
        if ((static_cast<unsigned char>(m_text[i]) & 0xC0) != 0x80) {
            if (ch == begin)
                b = i;
            ++ch;
        }
    }
    // Takes in the rest of the last character; in that example i becomes 3 and the result is "é".
    while (i < m_text.size() && (static_cast<unsigned char>(m_text[i]) & 0xC0) == 0x80)
        ++i;
    return ch > begin ? m_text.substr(b, i - b) : std::string();
}

void TextField::setScrollV(int line)
{
    m_scrollV = std::clamp(line, 1, maxScrollV());
    touch();
}

int TextField::maxScrollV() const
{
    const auto& lines = layout().lines;
    if (lines.empty())
        return 1;
    // The first line that lets the last line show at the bottom of the box.
    const double bottom = lines.back().y + lines.back().height;
    // Five lines of 20 in a view of 60: from the third line down is exactly 60, so the result is
    // 3. The 0.5 allows for rounding.
    for (size_t i = 0; i < lines.size(); ++i)
        if (bottom - lines[i].y <= m_boxHeight - 2 * text::kGutter + 0.5)
            return int(i) + 1;
    // Even the last line alone is taller than the view.
    return int(lines.size());
}

int TextField::bottomScrollV() const
{
    const auto& lines = layout().lines;
    if (lines.empty())
        return 1;
    const double top = lines[size_t(std::min<int>(m_scrollV - 1, int(lines.size()) - 1))].y;
    int last = m_scrollV;
    for (size_t i = size_t(m_scrollV - 1); i < lines.size(); ++i)
        if (lines[i].y + lines[i].height - top <= m_boxHeight - 2 * text::kGutter + 0.5)
            last = int(i) + 1;
    return last;
}

} // namespace rt
