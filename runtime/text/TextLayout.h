#pragma once
// One layout function for measuring and drawing text fields.
#include "runtime/display/Geometry.h"
#include "runtime/display/TextField.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt::text {

struct LineMetrics {
    int beginChar = 0;   // First character of the line.
    int length = 0;      // Characters, including a trailing line break.
    double x = 0, y = 0, width = 0, height = 0, ascent = 0;
};

// Field-space metrics; the text starts at the 2-unit gutter inside the box.
struct Layout {
    double textWidth = 0;    // Widest line.
    double textHeight = 0;   // All lines.
    std::vector<LineMetrics> lines;
    std::shared_ptr<void> native;        // The layout engine's own object, for drawing.
    int ownBrokenBlocks = 0;             // Blocks whose lines the own breaker found.

    // One box per character, in field space, measured when first asked for.
    const std::vector<Rectangle>& charBoxes() const;

private:
    mutable std::optional<std::vector<Rectangle>> m_charBoxes;
};

constexpr double kGutter = 2;

// How wrapped long texts find their line breaks: by pango itself, or from one unwrapped
// pango layout by the same rules (each item shaped once, not again for every line it spans).
// Both give the same lines; a paragraph the own breaker cannot match goes to pango.
enum class Breaking { Own, Pango };

// Lays out a field from its text, runs, box and flags.
std::shared_ptr<const Layout> layoutField(const TextField& field, Breaking breaking = Breaking::Own);

// Loads the fonts of a size and weight before the first field that uses them: the first
// layout at a new size otherwise spends about a millisecond matching fonts.
void prepareFont(double size, bool bold);

struct HtmlResult {
    std::string plain;
    std::vector<TextRun> runs;          // Character offsets.
    std::vector<std::string> links;
};
// The HTML subset: b, i, u, font (color, size, face), a href, br, p (align), span class;
// unknown tags are dropped, entities &lt; &gt; &amp; &quot; &apos; &nbsp; decoded.
HtmlResult parseHtml(const std::string& html, const TextFormat& base, const StyleSheet* sheet);

} // namespace rt::text
