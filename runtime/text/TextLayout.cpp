#include "runtime/text/TextLayout.h"

#include "runtime/core/Log.h"
#include "runtime/text/TextDraw.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>

namespace rt::text {
namespace {

// Every face maps to this one list so that metrics do not depend on what else is installed:
// DejaVu for Latin, Cyrillic and Arabic, then a Thai face whose line box matches the Latin
// one (the usual Thai faces are half again as tall, so fitted Thai came out at half size),
// then CJK and Devanagari. The packages are in scripts/install-deps.
constexpr const char* kFamily = "DejaVu Sans,Noto Sans Thai UI,WenQuanYi Micro Hei,Lohit Devanagari";
constexpr double kDefaultSize = 12;

// One context for every layout: 72 dpi (a size of 20 is 20 units), no hinting and no
// rounding of glyph positions, so metrics do not depend on where or how a field is drawn.
PangoContext* sharedContext()
{
    static PangoContext* const context = [] {
        PangoFontMap* map = pango_cairo_font_map_new();
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map), 72);
        PangoContext* ctx = pango_font_map_create_context(map);
        g_object_unref(map);   // The context keeps its own reference.
        pango_cairo_context_set_resolution(ctx, 72);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(ctx, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(ctx, FALSE);
        pango_context_set_base_dir(ctx, PANGO_DIRECTION_LTR);
        pango_context_set_language(ctx, pango_language_from_string("en"));
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family_static(desc, kFamily);
        pango_font_description_set_absolute_size(desc, kDefaultSize * PANGO_SCALE);
        pango_context_set_font_description(ctx, desc);
        pango_font_description_free(desc);
        return ctx;
    }();
    return context;
}

double units(int pango) { return double(pango) / PANGO_SCALE; }
int toPango(double v) { return int(std::lround(v * PANGO_SCALE)); }

bool isLeadByte(unsigned char c) { return (c & 0xC0) != 0x80; }

// Byte offset of every character, plus one past the end.
std::vector<int> charStarts(const std::string& s)
{
    std::vector<int> starts;
    starts.reserve(s.size() + 1);
    for (size_t i = 0; i < s.size(); ++i)
        if (isLeadByte(static_cast<unsigned char>(s[i])))
            starts.push_back(int(i));
    starts.push_back(int(s.size()));
    return starts;
}

struct Segment {
    int begin = 0, end = 0;   // Bytes.
    TextFormat format;
};

// Splits the text at every run edge; each piece gets the default format with every run
// that covers it merged on top, in order. One sweep over the edges keeps the runs that
// cover the current piece.
std::vector<Segment> segments(const std::vector<int>& starts, const TextFormat& base, const std::vector<TextRun>& runs)
{
    const int chars = int(starts.size()) - 1;
    std::vector<int> edges{0, chars};
    for (const auto& r : runs) {
        edges.push_back(std::clamp(r.begin, 0, chars));
        edges.push_back(std::clamp(r.end, 0, chars));
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    const auto edgeIndex = [&edges](int v) { return size_t(std::lower_bound(edges.begin(), edges.end(), v) - edges.begin()); };
    std::vector<std::vector<size_t>> opening(edges.size()), closing(edges.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        const int a = std::clamp(runs[i].begin, 0, chars), b = std::clamp(runs[i].end, 0, chars);
        if (a >= b)
            continue;
        opening[edgeIndex(a)].push_back(i);
        closing[edgeIndex(b)].push_back(i);
    }
    std::vector<Segment> out;
    out.reserve(edges.size());
    std::vector<size_t> covering;   // Run indices, sorted, so merged in the runs' order.
    for (size_t k = 0; k + 1 < edges.size(); ++k) {
        for (size_t i : closing[k])
            covering.erase(std::lower_bound(covering.begin(), covering.end(), i));
        for (size_t i : opening[k])
            covering.insert(std::lower_bound(covering.begin(), covering.end(), i), i);
        out.push_back({starts[size_t(edges[k])], starts[size_t(edges[k + 1])],
                       covering.empty() ? base : base.merged(runs[covering.front()].format)});
        for (size_t j = 1; j < covering.size(); ++j)
            out.back().format = out.back().format.merged(runs[covering[j]].format);
    }
    if (out.empty())
        out.push_back({0, 0, base});
    return out;
}

// One attribute per stretch of equal values (not per segment): pango walks attribute lists
// once per item, so long rich texts stay cheap.
template <typename Value>
class Spans {
public:
    using Make = PangoAttribute* (*)(const Value&);
    Spans(PangoAttrList* list, Make make) : m_list(list), m_make(make) {}
    void add(const std::optional<Value>& value, int begin, int end)
    {
        if (value != m_value || begin != m_end)
            flush();
        if (!m_value && value)
            m_begin = begin;
        m_value = value;
        m_end = end;
    }
    void flush()
    {
        if (m_value && m_end > m_begin) {
            PangoAttribute* attr = m_make(*m_value);
            attr->start_index = guint(m_begin);
            attr->end_index = guint(m_end);
            pango_attr_list_insert(m_list, attr);
        }
        m_value.reset();
    }

private:
    PangoAttrList* m_list;
    Make m_make;
    std::optional<Value> m_value;
    int m_begin = 0, m_end = 0;
};

// Index of the segment holding the byte (the last one past the end).
size_t segmentAt(const std::vector<Segment>& segs, int byte)
{
    auto it = std::upper_bound(segs.begin(), segs.end(), byte, [](int b, const Segment& s) { return b < s.begin; });
    if (it == segs.begin())
        return segs.size() - 1;
    const size_t i = size_t(it - segs.begin()) - 1;
    return byte < segs[i].end ? i : segs.size() - 1;
}

// The attributes of the bytes [from, to) that choose fonts and glyphs, with offsets from
// `from`. Colour and underline are drawn from the paints: as attributes they would make pango
// split and walk every run of the layout.
PangoAttrList* attributesFor(const std::vector<Segment>& segs, int from, int to)
{
    PangoAttrList* list = pango_attr_list_new();
    Spans<int> size(list, [](const int& v) { return pango_attr_size_new_absolute(v); });
    Spans<bool> bold(list, [](const bool&) { return pango_attr_weight_new(PANGO_WEIGHT_BOLD); });
    Spans<bool> italic(list, [](const bool&) { return pango_attr_style_new(PANGO_STYLE_ITALIC); });
    Spans<int> spacing(list, [](const int& v) { return pango_attr_letter_spacing_new(v); });
    auto flag = [](const std::optional<bool>& v) { return v.value_or(false) ? std::optional<bool>(true) : std::nullopt; };
    for (size_t i = from < to ? segmentAt(segs, from) : segs.size(); i < segs.size() && segs[i].begin < to; ++i) {
        const Segment& seg = segs[i];
        const int begin = std::max(seg.begin, from) - from, end = std::min(seg.end, to) - from;
        if (begin >= end)
            continue;
        const TextFormat& f = seg.format;
        size.add(toPango(std::max(1.0, f.size.value_or(kDefaultSize))), begin, end);
        bold.add(flag(f.bold), begin, end);
        italic.add(flag(f.italic), begin, end);
        spacing.add(f.letterSpacing && *f.letterSpacing != 0 ? std::optional<int>(toPango(*f.letterSpacing)) : std::nullopt,
                    begin, end);
    }
    size.flush();
    bold.flush();
    italic.flush();
    spacing.flush();
    return list;
}

// How a stretch of the text is drawn, from its first byte on.
struct Paint {
    int begin = 0;
    std::uint32_t rgb = 0;
    bool underline = false;
    bool sameLook(const Paint& o) const { return rgb == o.rgb && underline == o.underline; }
};

// One paint per stretch of equal looks.
std::vector<Paint> paintsOf(const std::vector<Segment>& segs)
{
    std::vector<Paint> out;
    for (const Segment& seg : segs) {
        if (seg.begin >= seg.end && !out.empty())
            continue;
        const Paint p{seg.begin, seg.format.color.value_or(0) & 0xFFFFFF, seg.format.underline.value_or(false)};
        if (out.empty() || !out.back().sameLook(p))
            out.push_back(p);
    }
    if (out.empty())
        out.push_back({});
    out.front().begin = 0;
    return out;
}

// Index of the paint of the byte.
size_t paintAt(const std::vector<Paint>& paints, int byte)
{
    auto it = std::upper_bound(paints.begin(), paints.end(), byte, [](int b, const Paint& p) { return b < p.begin; });
    return it == paints.begin() ? 0 : size_t(it - paints.begin()) - 1;
}

const TextFormat& formatAt(const std::vector<Segment>& segs, int byte) { return segs[segmentAt(segs, byte)].format; }

double alignFactor(const TextFormat& f)
{
    const std::string align = f.align.value_or("left");
    if (align == "center")
        return 0.5;
    if (align == "right")
        return 1;
    return 0;
}

bool isBreakAt(const std::string& s, int byte)
{
    if (byte < 0 || size_t(byte) >= s.size())
        return false;
    const char c = s[size_t(byte)];
    return c == '\n' || c == '\r' || s.compare(size_t(byte), 3, "\xE2\x80\xA9") == 0;
}

// Bytes of the paragraph break at s[i] ("\n", "\r", "\r\n", U+2029), 0 when none.
int breakLength(const std::string& s, size_t i)
{
    if (s[i] == '\n')
        return 1;
    if (s[i] == '\r')
        return i + 1 < s.size() && s[i + 1] == '\n' ? 2 : 1;
    return s.compare(i, 3, "\xE2\x80\xA9") == 0 ? 3 : 0;
}

// Pango's work per paragraph grows with the whole layout's length and attribute count, so a
// long text is laid out in blocks of whole paragraphs, each its own layout, stacked. A block
// keeps its last paragraph break and drops the empty line pango then adds.
constexpr int kBlockBytes = 512;

struct Block {
    int begin = 0, end = 0;   // Bytes of the text, the closing break included.
};

// Right-to-left letters and marks. Their lines' placement depends on the whole layout.
bool hasRightToLeft(const std::string& text)
{
    const char* end = text.data() + text.size();
    for (const char* p = text.data(); p < end;) {
        const gunichar c = g_utf8_get_char(p);
        if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
            (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F || c == 0x202B ||
            c == 0x202E || c == 0x2067)
            return true;
        p = g_utf8_next_char(p);
    }
    return false;
}

// A block starts only where a layout of its own lays it out as the whole text does: at a
// non-empty paragraph in the font the text starts with (pango sizes tabs and the ends of
// empty lines by the font at the start of the layout), in a text that reads left to right.
std::vector<Block> blocksOf(const std::string& text, const std::vector<Segment>& segs)
{
    std::vector<Block> out{{0, int(text.size())}};
    if (int(text.size()) < 2 * kBlockBytes || hasRightToLeft(text))
        return out;
    const auto font = [&segs](int byte) {
        const TextFormat& f = formatAt(segs, byte);
        return std::tuple(toPango(std::max(1.0, f.size.value_or(kDefaultSize))), f.bold.value_or(false), f.italic.value_or(false));
    };
    const auto first = font(0);
    for (size_t i = 0; i < text.size();) {
        const int n = breakLength(text, i);
        i += size_t(n ? n : 1);
        const int start = int(i);
        if (n && start < int(text.size()) && start - out.back().begin >= kBlockBytes && !breakLength(text, i) &&
            font(start) == first) {
            out.back().end = start;
            out.push_back({start, int(text.size())});
        }
    }
    return out;
}

// What drawing needs: the blocks' layouts and each laid-out line, in the order of Layout::lines;
// and what measuring the character boxes later needs.
struct Native {
    std::vector<PangoLayout*> layouts;
    std::vector<PangoLayoutLine*> lines;
    std::vector<int> lineBlockBegin;  // Byte of the text where each line's block starts.
    std::vector<Paint> paints;
    std::string text;
    std::vector<Block> blocks;
    std::vector<int> blockTops;      // Pango units: where each block's first line went.
    std::vector<size_t> firstLines;  // Each block's first line in `lines`.
    std::vector<double> lineShift;   // Field-space x of the line's pango origin.
    std::vector<double> lineOrigin;  // Where pango itself put the line (right-to-left lines
                                     // are pushed right inside a wrapped layout).
    // Lines the own breaker made show a piece of a paragraph line of an unwrapped layout: the
    // bytes of the block drawn (a wrapped line's final space is not).
    std::vector<std::pair<int, int>> pieces;
    std::vector<bool> ownBlocks;      // Blocks whose layout is unwrapped.
    int wrapWidth = -1;               // Pango units, for measuring those blocks' characters.
    Native() = default;
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native()
    {
        for (PangoLayout* pl : layouts)
            g_object_unref(pl);
    }
};

// The character holding the byte; the character count for the end of the text.
int charIndex(const std::vector<int>& starts, int byte)
{
    return int(std::upper_bound(starts.begin(), starts.end(), byte) - starts.begin()) - 1;
}

// Byte offset to character index (a byte inside a character maps to that character).
std::vector<int> byteToChar(const std::string& text)
{
    std::vector<int> out(text.size() + 1, 0);
    int c = -1;
    for (size_t b = 0; b < text.size(); ++b) {
        if (isLeadByte(static_cast<unsigned char>(text[b])))
            ++c;
        out[b] = std::max(c, 0);
    }
    out[text.size()] = c + 1;
    return out;
}

// One walk over each block's layout, each box shifted like its line.
std::vector<Rectangle> measureCharBoxes(const Native& native)
{
    const std::string& text = native.text;
    const std::vector<int> toChar = byteToChar(text);
    const size_t chars = size_t(toChar[text.size()]);
    std::vector<Rectangle> boxes(chars);
    std::vector<bool> seen(chars, false);
    for (size_t blockIndex = 0; blockIndex < native.blocks.size(); ++blockIndex) {
        const Block& block = native.blocks[blockIndex];
        const int length = block.end - block.begin;
        if (length == 0)
            continue;
        const int blockTop = native.blockTops[blockIndex];
        size_t lineIndex = native.firstLines[blockIndex];
        PangoLayoutLine* current = nullptr;
        // Blocks broken by the own breaker have pango's lines: pango lays them out again here.
        PangoLayout* pl = native.layouts[blockIndex];
        PangoLayout* wrapped = nullptr;
        if (native.ownBlocks[blockIndex]) {
            wrapped = pango_layout_copy(pl);
            pango_layout_set_width(wrapped, native.wrapWidth);
            pango_layout_set_wrap(wrapped, PANGO_WRAP_WORD_CHAR);
            pl = wrapped;
        }
        PangoLayoutIter* it = pango_layout_get_iter(pl);
        do {
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
            if (line != current) {
                if (current)
                    ++lineIndex;
                current = line;
            }
            const int index = pango_layout_iter_get_index(it);
            if (index < 0 || index >= length)
                continue;
            // The end of a line is visited as a position too: it is a character only when a
            // line break sits there.
            if (!pango_layout_iter_get_run_readonly(it) && !isBreakAt(text, block.begin + index))
                continue;
            const int c = toChar[size_t(block.begin + index)];
            if (seen[size_t(c)])
                continue;
            PangoRectangle r;
            pango_layout_iter_get_char_extents(it, &r);
            const double shift =
                lineIndex < native.lineShift.size() ? native.lineShift[lineIndex] - native.lineOrigin[lineIndex] : kGutter;
            // Right-to-left glyphs report a negative width.
            const double x0 = units(std::min(r.x, r.x + r.width)), w = units(std::abs(r.width));
            boxes[size_t(c)] = {shift + x0, kGutter + units(blockTop + r.y), w, units(r.height)};
            seen[size_t(c)] = true;
        } while (pango_layout_iter_next_char(it));
        pango_layout_iter_free(it);
        if (wrapped)
            g_object_unref(wrapped);
    }
    // Characters never visited (the second byte pair of "\r\n") sit where the one before ends.
    for (size_t c = 1; c < chars; ++c)
        if (!seen[c]) {
            const Rectangle& prev = boxes[c - 1];
            boxes[c] = {prev.right(), prev.y, 0, prev.height};
        }
    return boxes;
}

// A line the own breaker made from a paragraph line of an unwrapped layout. Pango units; the
// logical box is relative to the baseline, as pango_layout_line_get_extents gives it.
struct OwnLine {
    int begin = 0, end = 0, drawEnd = 0;   // Bytes of the block.
    PangoRectangle logical{};
};

// The glyphs of a left-to-right run whose clusters start in [begin, end) (bytes of the block).
std::pair<int, int> glyphRange(const PangoGlyphItem* run, int begin, int end)
{
    const PangoGlyphString* g = run->glyphs;
    const int offset = run->item->offset;
    int first = 0;
    while (first < g->num_glyphs && offset + g->log_clusters[first] < begin)
        ++first;
    int last = first;
    while (last < g->num_glyphs && offset + g->log_clusters[last] < end)
        ++last;
    return {first, last};
}

// The width pango gives a hyphen it inserts at a break: the font's hyphen, else its hyphen-minus.
int hyphenWidth(PangoFont* font)
{
    if (!font)
        return 0;
    hb_font_t* hb = pango_font_get_hb_font(font);
    hb_codepoint_t glyph = 0;
    if (hb_font_get_nominal_glyph(hb, 0x2010, &glyph) || hb_font_get_nominal_glyph(hb, '-', &glyph))
        return hb_font_get_glyph_h_advance(hb, glyph);
    return 0;
}

// Whether fonts are of the first family of the list (the one for Latin, Cyrillic and Greek),
// each font described once.
class MainFaces {
public:
    bool isMain(PangoFont* font)
    {
        for (const auto& [known, main] : m_known)
            if (known == font)
                return main;
        PangoFontDescription* desc = font ? pango_font_describe(font) : nullptr;
        const char* family = desc ? pango_font_description_get_family(desc) : nullptr;
        const std::string_view list = kFamily;
        const bool main = family && list.substr(0, list.find(',')) == family;
        if (desc)
            pango_font_description_free(desc);
        m_known.emplace_back(font, main);
        return main;
    }

private:
    std::vector<std::pair<PangoFont*, bool>> m_known;
};

// Breaks one paragraph line of an unwrapped layout as pango breaks it in a layout wrapped at
// `width`: each line ends at the last line-break opportunity where it fits, a single final white
// character not counted, and that character is given no width. Nothing when the paragraph
// needs what only pango's own breaking does (a word wider than the line broken inside with a
// hyphen, a forced break, a tab, a right-to-left run, a font of another family): then the block
// goes to pango.
std::optional<std::vector<OwnLine>> breakParagraph(PangoLayoutLine* line, const char* text, int firstChar,
                                                   const PangoLogAttr* attrs, int attrCount, int width, MainFaces& faces)
{
    const int begin = line->start_index, end = line->start_index + line->length;
    std::vector<int> byteOf;   // Byte of the block where each character of the paragraph starts.
    for (int b = begin; b < end; b = int(g_utf8_next_char(text + b) - text)) {
        if (text[b] == '\t')
            return std::nullopt;
        byteOf.push_back(b);
    }
    const int chars = int(byteOf.size());
    byteOf.push_back(end);
    if (firstChar + chars >= attrCount)
        return std::nullopt;
    std::vector<int> widths(size_t(chars), 0);
    std::vector<PangoFont*> fonts(size_t(chars), nullptr);
    std::vector<std::pair<int, int>> items;   // Character ranges.
    for (GSList* node = line->runs; node; node = node->next) {
        auto* run = static_cast<PangoGlyphItem*>(node->data);
        // Runs in other faces can be raised to line up with the run before them (other scripts'
        // baselines), by what comes before them in each wrapped line.
        if (run->item->analysis.level % 2 || run->y_offset != 0 || !faces.isMain(run->item->analysis.font))
            return std::nullopt;
        const int at = int(std::lower_bound(byteOf.begin(), byteOf.end(), run->item->offset) - byteOf.begin());
        if (at + run->item->num_chars > chars)
            return std::nullopt;
        pango_glyph_item_get_logical_widths(run, text, widths.data() + at);
        std::fill_n(fonts.begin() + at, run->item->num_chars, run->item->analysis.font);
        items.emplace_back(at, at + run->item->num_chars);
    }
    for (int k = 1; k < chars; ++k)
        if (attrs[firstChar + k].is_mandatory_break)
            return std::nullopt;
    const auto canBreak = [&](int k) { return firstChar + k == attrCount - 1 || attrs[firstChar + k].is_line_break; };
    const auto white = [&](int k) { return attrs[firstChar + k].is_white; };
    PangoFont* hyphenFont = nullptr;
    int hyphen = 0;
    // What a break at k adds to the line's width when the line's piece of the item starts at
    // `from`: a hyphen where one would be inserted (in the item's font), else less a white
    // character before it inside the piece.
    const auto extra = [&](int k, int from) {
        const PangoLogAttr& at = attrs[firstChar + k];
        if (at.break_inserts_hyphen) {
            PangoFont* font = fonts[size_t(std::clamp(k - 1, from, chars - 1))];
            if (font != hyphenFont) {
                hyphenFont = font;
                hyphen = hyphenWidth(font);
            }
            return hyphen - (at.break_removes_preceding && k > from ? widths[size_t(k - 1)] : 0);
        }
        return k > from && white(k - 1) ? -widths[size_t(k - 1)] : 0;
    };
    // Widths and break opportunities summed up to each character, so a line costs its own length.
    std::vector<int> widthBefore(size_t(chars) + 1, 0), breaksBefore(size_t(chars) + 1, 0);
    for (int k = 0; k < chars; ++k) {
        widthBefore[size_t(k) + 1] = widthBefore[size_t(k)] + widths[size_t(k)];
        breaksBefore[size_t(k) + 1] = breaksBefore[size_t(k)] + (canBreak(k) ? 1 : 0);
    }

    // Where a piece [from, to) of an item breaks when it does not fit in `room`: the last
    // break opportunity that fits, scanning until the width passes the room. -1 when none fits;
    // -2 when none fits and the break is forced (pango then breaks inside a word).
    struct Found {
        int at = -1, width = 0, extra = 0;
    };
    const auto breakInside = [&](int from, int to, int room, bool force, bool withEnd, bool lineHasRuns, bool lastItem) {
        Found best;
        bool found = false;
        int w = 0;
        for (int k = from; k <= (withEnd ? to : to - 1); ++k) {
            const int ex = extra(k, from);
            const int reach = std::min(w + ex, w);
            if (reach > room && found && (best.width + best.extra <= room || reach > best.width + best.extra))
                break;
            if (canBreak(k) && (k > from || lineHasRuns)) {
                // At the very end of the paragraph a final white character keeps its width.
                const int ex2 = k == to && lastItem && !(attrs[firstChar + k].break_inserts_hyphen) ? 0 : ex;
                if (!found || w + ex2 <= room || w + ex2 < best.width + best.extra) {
                    best = {k, w, ex2};
                    found = true;
                }
            }
            if (k < to)
                w += widths[size_t(k)];
        }
        if (found && best.width + best.extra > room && force)
            return Found{-2};   // Pango breaks inside the word.
        if (!found || best.width + best.extra > room)
            return Found{};
        return best;
    };

    std::vector<OwnLine> out;
    if (chars == 0)
        out.push_back({begin, end, end, {}});   // An empty paragraph has its one line.
    size_t item = 0;
    for (int start = 0; start < chars;) {
        while (items[item].second <= start)
            ++item;
        int room = width, breakAt = -1;
        struct Backup {
            size_t item;
            int from, room;
        };
        std::optional<Backup> backup;   // The last item that fitted and has a break opportunity.
        for (size_t i = item; i < items.size() && breakAt < 0; ++i) {
            const int from = std::max(start, items[i].first), to = items[i].second;
            const bool lineHasRuns = from > start, lastItem = i + 1 == items.size();
            const int w = widthBefore[size_t(to)] - widthBefore[size_t(from)];
            const int endExtra = canBreak(to) ? extra(to, from) : 0;
            if (w + endExtra <= room || (to - from == 1 && !lineHasRuns)) {
                if (breaksBefore[size_t(to)] - breaksBefore[size_t(lineHasRuns ? from : from + 1)] > 0)
                    backup = Backup{i, from, room};
                room = std::max(0, room - w);
                if (lastItem)
                    breakAt = chars;   // The rest of the paragraph fits.
                continue;
            }
            const Found inside = breakInside(from, to, room, !backup, true, lineHasRuns, lastItem);
            if (inside.at >= 0 && inside.at == to) {
                room = std::max(0, room - inside.width - inside.extra);   // The piece fits after all.
                if (lastItem)
                    breakAt = chars;
                continue;
            }
            if (inside.at >= 0) {
                breakAt = inside.at;
                break;
            }
            if (!backup || inside.at == -2)
                return std::nullopt;   // Nothing fits: pango breaks inside a word.
            const Found earlier = breakInside(backup->from, items[backup->item].second, backup->room, true, false,
                                              backup->from > start, backup->item + 1 == items.size());
            if (earlier.at < 0)
                return std::nullopt;
            breakAt = earlier.at;
        }
        if (breakAt <= start || (breakAt < chars && attrs[firstChar + breakAt].break_inserts_hyphen))
            return std::nullopt;   // Pango breaks inside the word, or adds a hyphen.
        OwnLine own;
        own.begin = byteOf[size_t(start)];
        own.end = byteOf[size_t(breakAt)];
        // A wrapped line's final white character takes no room and is not drawn.
        own.drawEnd = breakAt < chars && white(breakAt - 1) ? byteOf[size_t(breakAt - 1)] : own.end;
        out.push_back(own);
        start = breakAt;
    }
    if (out.size() < 2)
        return out;   // One line: pango's own extents are used.
    // Each line's box joins its runs' boxes, as pango's line extents do.
    for (OwnLine& own : out) {
        int x = 0, top = 0, bottom = 0;
        bool any = false;
        for (GSList* node = line->runs; node; node = node->next) {
            auto* run = static_cast<PangoGlyphItem*>(node->data);
            const auto [first, last] = glyphRange(run, own.begin, own.drawEnd);
            const int lastAll = glyphRange(run, own.begin, own.end).second;
            if (first == lastAll)
                continue;
            PangoRectangle logical;
            pango_glyph_string_extents_range(run->glyphs, first, lastAll, run->item->analysis.font, nullptr, &logical);
            if (first < last) {
                PangoRectangle drawn;
                pango_glyph_string_extents_range(run->glyphs, first, last, run->item->analysis.font, nullptr, &drawn);
                x += drawn.width;
            }
            top = any ? std::min(top, logical.y) : logical.y;
            bottom = any ? std::max(bottom, logical.y + logical.height) : logical.y + logical.height;
            any = true;
        }
        own.logical = {0, top, x, bottom - top};
    }
    return out;
}

} // namespace

const std::vector<Rectangle>& Layout::charBoxes() const
{
    if (!m_charBoxes) {
        auto* n = static_cast<const Native*>(native.get());
        m_charBoxes = n ? measureCharBoxes(*n) : std::vector<Rectangle>{};
    }
    return *m_charBoxes;
}

std::shared_ptr<const Layout> layoutField(const TextField& field, Breaking breaking)
{
    // 1. Pango lays the text out, each paragraph in its own base direction, wrapped at the box width less the gutters
    //    and margins when wordWrap is set; explicit line breaks always break.
    // 2. Lines are then placed in field space: the 2-unit gutter, the left margin, and the
    //    alignment of the paragraph's first character inside the available width.
    // 3. Character boxes are measured from the same layouts when first asked for.
    auto out = std::make_shared<Layout>();
    auto native = std::make_shared<Native>();
    out->native = native;
    std::string& text = native->text;
    text = field.text();
    if (!g_utf8_validate(text.data(), gssize(text.size()), nullptr)) {
        gchar* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
        logOnce("rt.text.invalid-utf8", "[rt.text] field text is not valid UTF-8; bad bytes are shown as U+FFFD");
        text = valid;
        g_free(valid);
    }
    const std::vector<int> starts = charStarts(text);
    const int chars = int(starts.size()) - 1;
    const TextFormat& base = field.defaultTextFormat();
    const std::vector<Segment> segs = segments(starts, base, field.runs());
    const TextFormat& first = segs.front().format;

    const int spacing = toPango(first.leading.value_or(0));
    const double leftMargin = std::max(0.0, first.leftMargin.value_or(0));
    const double rightMargin = std::max(0.0, first.rightMargin.value_or(0));
    const double available = std::max(1.0, field.boxWidth() - 2 * kGutter - leftMargin - rightMargin);

    std::vector<int> lineStarts;   // Bytes of the text.
    native->paints = paintsOf(segs);
    native->blocks = blocksOf(text, segs);
    const std::vector<Block>& blocks = native->blocks;
    const int wrapWidth = toPango(available);
    native->wrapWidth = wrapWidth;
    // Long wrapped texts are broken by the own breaker, one unwrapped layout per block.
    const bool own = breaking == Breaking::Own && field.wordWrap() && text.size() >= 2 * kBlockBytes && !hasRightToLeft(text) &&
                     std::none_of(segs.begin(), segs.end(), [](const Segment& seg) {
                         return seg.format.letterSpacing && *seg.format.letterSpacing != 0;
                     });
    constexpr std::pair<int, int> kWholeLine{0, INT_MAX};
    const auto addLine = [&](const PangoRectangle& logical, int lineTop, int baseline, int start, double shiftBase) {
        const double width = units(logical.width);
        const double shift = shiftBase + std::max(0.0, available - width) * alignFactor(formatAt(segs, start));
        LineMetrics m;
        m.x = shift;
        m.y = kGutter + units(lineTop);
        m.width = width;
        m.height = units(logical.height);
        m.ascent = units(baseline - lineTop);
        out->lines.push_back(m);
        lineStarts.push_back(start);
        native->lineShift.push_back(shift);
        native->lineOrigin.push_back(units(logical.x));
    };
    MainFaces faces;
    int top = 0;   // Pango units: where the block's first line goes.
    for (size_t blockIndex = 0; blockIndex < blocks.size(); ++blockIndex) {
        const Block& block = blocks[blockIndex];
        const bool last = blockIndex + 1 == blocks.size();
        const int length = block.end - block.begin;
        PangoLayout* pl = pango_layout_new(sharedContext());
        native->layouts.push_back(pl);
        // Each paragraph's base direction comes from its first strong character (LTR when it has
        // none), so Arabic lines read right to left with their punctuation at the left end.
        pango_layout_set_auto_dir(pl, TRUE);
        pango_layout_set_text(pl, text.data() + block.begin, length);
        PangoAttrList* attrs = attributesFor(segs, block.begin, block.end);
        pango_layout_set_attributes(pl, attrs);
        pango_attr_list_unref(attrs);
        pango_layout_set_spacing(pl, spacing);

        native->firstLines.push_back(out->lines.size());
        native->blockTops.push_back(top);
        const double shiftBase = kGutter + leftMargin;

        // The own breaker's lines of every paragraph, or nothing when one needs pango.
        std::vector<std::pair<PangoLayoutLine*, std::vector<OwnLine>>> broken;
        if (own) {
            const char* blockText = pango_layout_get_text(pl);
            int attrCount = 0;
            const PangoLogAttr* logAttrs = pango_layout_get_log_attrs_readonly(pl, &attrCount);
            int charAt = 0, byteAt = 0;
            for (GSList* node = pango_layout_get_lines_readonly(pl); node; node = node->next) {
                auto* line = static_cast<PangoLayoutLine*>(node->data);
                if (!last && line->start_index >= length)
                    break;
                charAt += int(g_utf8_strlen(blockText + byteAt, line->start_index - byteAt));
                byteAt = line->start_index;
                auto lines = breakParagraph(line, blockText, charAt, logAttrs, attrCount, wrapWidth, faces);
                if (!lines) {
                    broken.clear();
                    break;
                }
                broken.emplace_back(line, std::move(*lines));
            }
        }
        native->ownBlocks.push_back(!broken.empty());
        out->ownBrokenBlocks += broken.empty() ? 0 : 1;

        int bottom = top;
        if (!broken.empty()) {
            // Lines stack as in one pango layout: each top is the last bottom plus the spacing.
            int lineTop = top;
            for (const auto& [line, lines] : broken) {
                for (const OwnLine& piece : lines) {
                    PangoRectangle logical = piece.logical;
                    if (lines.size() == 1)
                        pango_layout_line_get_extents(line, nullptr, &logical);
                    addLine(logical, lineTop, lineTop - logical.y, block.begin + piece.begin, shiftBase);
                    native->lines.push_back(line);
                    native->lineBlockBegin.push_back(block.begin);
                    native->pieces.push_back(lines.size() == 1 ? kWholeLine : std::pair(piece.begin, piece.drawEnd));
                    bottom = lineTop + logical.height;
                    lineTop = bottom + spacing;
                }
            }
        } else {
            if (field.wordWrap()) {
                pango_layout_set_width(pl, wrapWidth);
                pango_layout_set_wrap(pl, PANGO_WRAP_WORD_CHAR);
            }
            PangoLayoutIter* it = pango_layout_get_iter(pl);
            do {
                PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
                if (!last && line->start_index >= length)
                    break;   // The empty line after the block's closing break.
                PangoRectangle logical;
                pango_layout_iter_get_line_extents(it, nullptr, &logical);
                addLine(logical, top + logical.y, top + pango_layout_iter_get_baseline(it), block.begin + line->start_index,
                        shiftBase);
                native->lines.push_back(line);
                native->lineBlockBegin.push_back(block.begin);
                native->pieces.push_back(kWholeLine);
                bottom = top + logical.y + logical.height;
            } while (pango_layout_iter_next_line(it));
            pango_layout_iter_free(it);
        }
        top = bottom + spacing;   // As pango spaces the lines of one layout.
    }

    for (size_t i = 0; i < out->lines.size(); ++i) {
        const int begin = lineStarts[i];
        const int end = i + 1 < lineStarts.size() ? lineStarts[i + 1] : int(text.size());
        out->lines[i].beginChar = charIndex(starts, begin);
        out->lines[i].length = charIndex(starts, end) - out->lines[i].beginChar;
    }
    for (const auto& l : out->lines)
        out->textWidth = std::max(out->textWidth, l.width);
    if (chars > 0 && !out->lines.empty())
        out->textHeight = out->lines.back().y + out->lines.back().height - out->lines.front().y;
    return out;
}

void prepareFont(double size, bool bold)
{
    // The attributes layoutField gives a field of that format: the same fonts are looked up.
    PangoLayout* pl = pango_layout_new(sharedContext());
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_size_new_absolute(toPango(std::max(1.0, size))));
    if (bold)
        pango_attr_list_insert(attrs, pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    pango_layout_set_attributes(pl, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_text(pl, "0", 1);
    int width = 0, height = 0;
    pango_layout_get_size(pl, &width, &height);
    g_object_unref(pl);
}

namespace {

// Draws glyphs of the run at x on the baseline in the paint's look; returns their width.
double drawGlyphs(cairo_t* cr, const PangoGlyphItem* run, PangoGlyphString* glyphs, const Paint& look, double x, double baseline,
                  const ColorTransform& colorTransform, TextPaint paint)
{
    const double width = units(pango_glyph_string_get_width(glyphs));
    if (paint == TextPaint::Opaque) {
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
    } else {
        const Rgba c = transformed(look.rgb, 1, colorTransform);
        if (c.a <= 0)
            return width;
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    }
    cairo_move_to(cr, x, baseline - units(run->y_offset));
    pango_cairo_show_glyph_string(cr, run->item->analysis.font, glyphs);
    if (look.underline) {
        PangoFontMetrics* metrics = pango_font_get_metrics(run->item->analysis.font, nullptr);
        const double position = units(pango_font_metrics_get_underline_position(metrics));
        const double thickness = std::max(units(pango_font_metrics_get_underline_thickness(metrics)), 0.5);
        pango_font_metrics_unref(metrics);
        cairo_rectangle(cr, x, baseline - position, width, thickness);
        cairo_fill(cr);
    }
    return width;
}

// Draws glyphs of the run (all of them or a part) at x, each stretch of equal looks on its own;
// returns their width.
double drawRun(cairo_t* cr, const PangoGlyphItem* run, PangoGlyphString* glyphs, int runBegin, const std::vector<Paint>& paints,
               double x, double baseline, const ColorTransform& colorTransform, TextPaint paint)
{
    const int runEnd = runBegin + run->item->length;
    const size_t firstPaint = paintAt(paints, runBegin);
    if (firstPaint + 1 >= paints.size() || paints[firstPaint + 1].begin >= runEnd)
        return drawGlyphs(cr, run, glyphs, paints[firstPaint], x, baseline, colorTransform, paint);
    // Looks change inside the run: each stretch of glyphs whose clusters share a paint is drawn
    // on its own, where it sits in the run.
    const double start = x;
    PangoGlyphString* piece = pango_glyph_string_new();
    for (int i = 0; i < glyphs->num_glyphs;) {
        const size_t look = paintAt(paints, runBegin + glyphs->log_clusters[i]);
        int j = i + 1;
        while (j < glyphs->num_glyphs && paints[paintAt(paints, runBegin + glyphs->log_clusters[j])].sameLook(paints[look]))
            ++j;
        pango_glyph_string_set_size(piece, j - i);
        std::copy(glyphs->glyphs + i, glyphs->glyphs + j, piece->glyphs);
        std::copy(glyphs->log_clusters + i, glyphs->log_clusters + j, piece->log_clusters);
        x += drawGlyphs(cr, run, piece, paints[look], x, baseline, colorTransform, paint);
        i = j;
    }
    pango_glyph_string_free(piece);
    return x - start;
}

} // namespace

void drawLayout(cairo_t* cr, const Layout& layout, const ColorTransform& colorTransform, double scrollY, TextPaint paint)
{
    auto* native = static_cast<const Native*>(layout.native.get());
    if (!native)
        return;
    double clipX0, clipY0, clipX1, clipY1;
    cairo_clip_extents(cr, &clipX0, &clipY0, &clipX1, &clipY1);
    const std::vector<Paint>& paints = native->paints;
    const size_t count = std::min(native->lines.size(), layout.lines.size());
    PangoGlyphString* part = nullptr;   // The glyphs of a line's piece of a run, reused.
    for (size_t index = 0; index < count; ++index) {
        const LineMetrics& m = layout.lines[index];
        const double top = m.y - scrollY;
        if (top > clipY1 || top + m.height < clipY0)
            continue;
        const double baseline = top + m.ascent;
        double x = m.x;
        PangoLayoutLine* line = native->lines[index];
        const int blockBegin = index < native->lineBlockBegin.size() ? native->lineBlockBegin[index] : 0;
        const auto [pieceBegin, pieceEnd] = native->pieces[index];
        for (GSList* runNode = line->runs; runNode; runNode = runNode->next) {
            auto* run = static_cast<PangoGlyphItem*>(runNode->data);
            const int itemBegin = run->item->offset, itemEnd = itemBegin + run->item->length;
            if (itemEnd <= pieceBegin || itemBegin >= pieceEnd)
                continue;
            const int runBegin = blockBegin + itemBegin;
            if (itemBegin >= pieceBegin && itemEnd <= pieceEnd) {
                x += drawRun(cr, run, run->glyphs, runBegin, paints, x, baseline, colorTransform, paint);
                continue;
            }
            // A run that goes on past the line's piece: its glyphs inside it.
            const auto [first, end] = glyphRange(run, pieceBegin, pieceEnd);
            if (!part)
                part = pango_glyph_string_new();
            pango_glyph_string_set_size(part, end - first);
            std::copy(run->glyphs->glyphs + first, run->glyphs->glyphs + end, part->glyphs);
            std::copy(run->glyphs->log_clusters + first, run->glyphs->log_clusters + end, part->log_clusters);
            x += drawRun(cr, run, part, runBegin, paints, x, baseline, colorTransform, paint);
        }
    }
    if (part)
        pango_glyph_string_free(part);
    cairo_new_path(cr);
}

} // namespace rt::text
