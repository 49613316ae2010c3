// The HTML subset of text fields.
#include "runtime/core/Utf8.h"
#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

namespace rt::text {
namespace {

std::string lower(std::string_view s)
{
    std::string out(s);
    for (auto& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A NUL from an entity is not text.
void appendUtf8(std::string& out, std::uint32_t cp) { rt::appendUtf8(out, cp == 0 ? 0xFFFD : cp); }

// Decodes the entity starting at s[i] == '&' into out; returns the bytes consumed, or 0
// when it is not one we know (the '&' is then kept as text).
size_t decodeEntity(std::string_view s, size_t i, std::string& out)
{
    const size_t semi = s.find(';', i);
    // The limit leaves a name of at most 9 bytes. "&#x10FFFF;" has its ';' 9 bytes after the '&'
    // and still fits.
    if (semi == std::string_view::npos || semi - i > 10)
        return 0;
    const std::string name = lower(s.substr(i + 1, semi - i - 1));
    static const std::map<std::string, std::uint32_t, std::less<>> named = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0},
    };
    if (auto found = named.find(name); found != named.end()) {
        appendUtf8(out, found->second);
        // Counts both the '&' and the ';', so the caller resumes just past the entity.
        return semi - i + 1;
    }
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x';
        const std::string digits = name.substr(hex ? 2 : 1);
        // strtoul would accept a sign or stop quietly at a bad character, so the digits are
        // checked first: "&#12a;" and "&#x;" stay text.
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [hex](char c) {
                return hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c));
            }))
            return 0;
        // At most 8 digits are left here, so the conversion cannot overflow.
        const unsigned long cp = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
        appendUtf8(out, cp > 0x10FFFF ? 0xFFFD : std::uint32_t(cp));
        return semi - i + 1;
    }
    return 0;
}

std::string decodeEntities(std::string_view s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&')
            if (const size_t used = decodeEntity(s, i, out)) {
                // The loop's own ++i adds the last byte: "&#65;" at 0 uses 5 bytes, so i becomes 4
                // and then 5. Decoded output is not scanned again.
                i += used - 1;
                continue;
            }
        out += s[i];
    }
    return out;
}

struct Tag {
    std::string name;
    bool closing = false;
    bool selfClosing = false;   // <br/>
    std::map<std::string, std::string> attributes;   // Lower-case names, decoded values.
};

// Reads the text between the angle brackets from left to right with one index. Nothing is
// rejected: a missing name or value comes out empty, and a repeated attribute keeps its last
// value.
Tag parseTag(std::string_view body)
{
    Tag tag;
    while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back())))
        body.remove_suffix(1);
    // Taken off before the attributes are read, because an unquoted value runs to the next white
    // space and would swallow the slash.
    if (!body.empty() && body.back() == '/') {
        tag.selfClosing = true;
        body.remove_suffix(1);
    }
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
    };
    skipSpace();
    if (i < body.size() && body[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const size_t nameBegin = i;
    while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/')
        ++i;
    tag.name = lower(body.substr(nameBegin, i - nameBegin));
    while (i < body.size()) {
        skipSpace();
        const size_t keyBegin = i;
        while (i < body.size() && body[i] != '=' && body[i] != '/' && !std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
        const std::string key = lower(body.substr(keyBegin, i - keyBegin));
        skipSpace();
        // Space around '=' has been skipped, so color = "red" works as well as color="red". An
        // attribute without '=' keeps this empty value.
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            skipSpace();
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                const char quote = body[i++];
                // With no closing quote, find returns npos and the value takes the rest of the
                // tag; end + 1 would then lie past the end, hence the second min.
                const size_t end = std::min(body.find(quote, i), body.size());
                value = decodeEntities(body.substr(i, end - i));
                i = std::min(end + 1, body.size());
            } else {
                const size_t valueBegin = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])))
                    ++i;
                value = decodeEntities(body.substr(valueBegin, i - valueBegin));
            }
        }
        // Each round has to move i or the loop would not end. An empty key means that no name was
        // read, so one character is stepped over.
        if (!key.empty())
            tag.attributes[key] = value;
        else if (i < body.size())
            ++i;   // A stray '/' or '='.
    }
    return tag;
}

std::optional<std::uint32_t> parseColor(std::string v)
{
    if (!v.empty() && v[0] == '#')
        v.erase(0, 1);
    else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X'))
        v.erase(0, 2);
    // The short form doubles each digit: "F80" becomes "FF8800".
    if (v.size() == 3)
        v = {v[0], v[0], v[1], v[1], v[2], v[2]};
    if (v.size() != 6 || !std::all_of(v.begin(), v.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return std::uint32_t(std::strtoul(v.c_str(), nullptr, 16));
}

// strtod reads the longest number at the start, so "12px" gives 12 and "+2" gives 2. Text that
// does not start with a number gives nothing.
std::optional<double> parseNumber(const std::string& v)
{
    char* end = nullptr;
    const double d = std::strtod(v.c_str(), &end);
    if (end == v.c_str())
        return std::nullopt;
    return d;
}

// Counts UTF-8 characters by leaving out continuation bytes (10xxxxxx): the bytes C3 A9 are one
// character.
int countChars(std::string_view s)
{
    return int(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Turns markup into plain text with format runs. run() gathers text up to a tag, emits it in the
// format of the elements then open, and lets tag() change the stack. Run positions count
// characters, not bytes. An instance serves one run, since the result is moved out at the end, and
// the base format and style sheet must outlive it.
class Parser {
public:
    Parser(const TextFormat& base, const StyleSheet* sheet) : m_base(base), m_sheet(sheet) {}

    HtmlResult run(std::string_view html)
    {
        std::string pending;   // Text waiting for the next tag.
        for (size_t i = 0; i < html.size(); ++i) {
            const char c = html[i];
            if (c == '<') {
                if (html.compare(i, 4, "<!--") == 0) {
                    const size_t end = html.find("-->", i + 4);
                    // Leaves i on the last byte of the closing mark for ++i to pass. An unclosed
                    // comment swallows the rest of the input.
                    i = end == std::string_view::npos ? html.size() : end + 2;
                    continue;
                }
                const size_t close = html.find('>', i + 1);
                // Without a closing bracket, the '<' falls through and is kept as text.
                if (close != std::string_view::npos) {
                    // The text before the tag must go out while the stack still holds the formats
                    // it was written under.
                    emit(pending);
                    pending.clear();
                    tag(parseTag(html.substr(i + 1, close - i - 1)));
                    i = close;
                    continue;
                }
            } else if (c == '&') {
                if (const size_t used = decodeEntity(html, i, pending)) {
                    i += used - 1;
                    continue;
                }
            }
            pending += c;
        }
        emit(pending);
        return std::move(m_out);
    }

private:
    struct Open {
        std::string name;
        TextFormat format;
    };

    // Merges from the outermost open element inwards, so inner formats go on top of outer ones and
    // of the base.
    TextFormat current() const
    {
        TextFormat f = m_base;
        for (const auto& o : m_stack)
            f = f.merged(o.format);
        return f;
    }

    const TextFormat* style(const std::string& selector) const
    {
        if (!m_sheet)
            return nullptr;
        auto found = m_sheet->styles.find(selector);
        return found == m_sheet->styles.end() ? nullptr : &found->second;
    }

    // Writes the line break owed by a closed paragraph only once more text arrives, so a last
    // paragraph leaves no empty line behind it.
    void emit(std::string_view text)
    {
        if (text.empty())
            return;
        if (m_paragraphEnded) {
            m_paragraphEnded = false;
            append("\n");
        }
        append(text);
    }

    void append(std::string_view text)
    {
        const int n = countChars(text);
        const TextFormat f = current();
        m_out.plain += text;
        // Text in an unchanged format extends the last run: two more characters turn [0, 3) into
        // [0, 5).
        if (!m_out.runs.empty() && m_out.runs.back().end == m_chars && m_out.runs.back().format == f)
            m_out.runs.back().end += n;
        else
            m_out.runs.push_back({m_chars, m_chars + n, f});
        m_chars += n;
    }

    void tag(const Tag& t)
    {
        if (t.name.empty())
            return;
        if (t.closing) {
            // Searches from the innermost element outwards and removes only the match, so crossed
            // tags work: after b, i and a closing b, the i stays open. A closing tag without a
            // partner does nothing.
            for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it)
                if (it->name == t.name) {
                    // std::next(it).base() is the forward iterator to the element itself;
                    // it.base() would be the one after it. The erase invalidates it, so the loop
                    // must then end.
                    m_stack.erase(std::next(it).base());
                    if (t.name == "p")
                        m_paragraphEnded = true;
                    break;
                }
            return;
        }
        if (t.name == "br") {
            // The newline written here also settles the one owed by a closed paragraph, so the two
            // give a single break.
            m_paragraphEnded = false;
            append("\n");
            return;
        }
        auto attr = [&](const char* name) -> const std::string* {
            auto found = t.attributes.find(name);
            return found == t.attributes.end() ? nullptr : &found->second;
        };
        TextFormat f;
        bool known = true;
        if (t.name == "b") {
            f.bold = true;
        } else if (t.name == "i") {
            f.italic = true;
        } else if (t.name == "u") {
            f.underline = true;
        } else if (t.name == "font") {
            if (auto* v = attr("color"))
                f.color = parseColor(*v);
            if (auto* v = attr("face"); v && !v->empty())
                f.font = *v;
            if (auto* v = attr("size"))
                if (auto n = parseNumber(*v)) {
                    const bool relative = !v->empty() && ((*v)[0] == '+' || (*v)[0] == '-');
                    // A signed size is relative to the surrounding text, or to 12 when that has
                    // none: around size 12, "+2" gives 14 and "-20" stops at the floor of 1.
                    // Unsigned "20" gives 20.
                    f.size = std::max(1.0, relative ? current().size.value_or(12) + *n : *n);
                }
        } else if (t.name == "a") {
            if (const TextFormat* s = style("a"))
                f = f.merged(*s);
            if (auto* v = attr("href"); v && !v->empty()) {
                // Set after the sheet's "a" style is merged, so that style cannot replace the
                // link's own target.
                f.url = *v;
                m_out.links.push_back(*v);
            }
        } else if (t.name == "p") {
            // A break is due when a closed paragraph owes one, which keeps empty paragraphs as
            // empty lines, or when earlier text does not end in one. Paragraphs "a" and "b" give
            // "a\nb".
            if (m_paragraphEnded || (!m_out.plain.empty() && m_out.plain.back() != '\n')) {
                m_paragraphEnded = false;
                append("\n");
            }
            if (const TextFormat* s = style("p"))
                f = f.merged(*s);
            if (auto* v = attr("align"))
                f.align = lower(*v);
        } else if (t.name == "span") {
        } else if (t.name == "textformat") {
            if (auto* v = attr("leading"))
                f.leading = parseNumber(*v);
            if (auto* v = attr("leftmargin"))
                f.leftMargin = parseNumber(*v);
            if (auto* v = attr("rightmargin"))
                f.rightMargin = parseNumber(*v);
            if (auto* v = attr("indent"))
                f.indent = parseNumber(*v);
        } else if (const TextFormat* s = style(t.name)) {
            f = *s;   // A tag of the style sheet's own.
        } else {
            // Nothing is pushed for such a tag, so its closing tag finds no match and is ignored
            // too.
            known = false;
        }
        if (!known)
            return;   // Dropped; its content stays.
        // Merged last, so the class goes on top of the tag's attributes and its sheet style. The
        // whole attribute value forms one selector.
        if (auto* v = attr("class"))
            if (const TextFormat* s = style("." + *v))
                f = f.merged(*s);
        if (t.selfClosing) {
            // A self-closed p never reaches the stack, so the break it owes is noted here instead
            // of at a closing tag.
            if (t.name == "p")
                m_paragraphEnded = true;
            return;   // An element closed at once changes nothing after it.
        }
        // An element that is never closed stays in force to the end of the input.
        m_stack.push_back({t.name, f});
    }

    const TextFormat& m_base;
    const StyleSheet* m_sheet;
    std::vector<Open> m_stack;
    HtmlResult m_out;
    // Characters written to m_out.plain so far, and so the start of the next run.
    int m_chars = 0;
    // True while a closed paragraph owes a line break that is not yet written.
    bool m_paragraphEnded = false;
};

} // namespace

// The sheet may be null: style() then finds nothing, and tags outside the built-in set are dropped
// while their text is kept.
HtmlResult parseHtml(const std::string& html, const TextFormat& base, const StyleSheet* sheet)
{
    return Parser(base, sheet).run(html);
}

} // namespace rt::text
