#pragma once
// A text field: plain or HTML text, formats over the whole text or a range, and the layout
// metrics. Layout and drawing are done by runtime/text with one function for both.
#include "runtime/display/DisplayObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

namespace text {
struct Layout;
}

// Unset members leave the format beneath unchanged.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;   // RGB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::string> align;     // "left", "center", "right", "justify"
    std::optional<double> leading;
    std::optional<double> letterSpacing;
    std::optional<std::string> url;
    std::optional<double> leftMargin, rightMargin, indent;

    // Members of other set here override this one's.
    TextFormat merged(const TextFormat& over) const;
    bool operator==(const TextFormat&) const = default;
};

// A style sheet for HTML text: selectors ("a", "a:hover", ".name", "p") to formats.
struct StyleSheet {
    std::map<std::string, TextFormat> styles;
};

// One format over [begin, end) of the plain text, in characters (code points).
struct TextRun {
    int begin = 0, end = 0;
    TextFormat format;
};

class TextField : public DisplayObject {
public:
    TextField();
    std::string className() const override { return "TextField"; }

    // Plain text. Setting it drops range formats; the default format covers it.
    const std::string& text() const { return m_text; }
    void setText(std::string text);
    void appendText(const std::string& text);
    // HTML subset; the plain text and runs are derived from it.
    std::string htmlText() const { return m_html ? *m_html : m_text; }
    void setHtmlText(std::string html);
    bool isHtml() const { return m_html.has_value(); }
    int length() const;   // In characters.

    const TextFormat& defaultTextFormat() const { return m_defaultFormat; }
    void setDefaultTextFormat(const TextFormat& f);
    // Over [begin, end) in characters; -1 means the start or the end of the text.
    void setTextFormat(const TextFormat& f, int begin = -1, int end = -1);
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    const std::vector<TextRun>& runs() const { return m_runs; }
    std::uint32_t textColor() const;
    void setTextColor(std::uint32_t rgb);

    const StyleSheet* styleSheet() const { return m_styleSheet.get(); }
    void setStyleSheet(std::shared_ptr<StyleSheet> sheet);

    bool multiline() const { return m_multiline; }
    void setMultiline(bool v);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool v);
    // "none", "left", "center", "right": the box follows the text.
    const std::string& autoSize() const { return m_autoSize; }
    void setAutoSize(std::string v);
    bool selectable() const { return m_selectable; }
    void setSelectable(bool v) { m_selectable = v; }
    bool embedFonts() const { return m_embedFonts; }
    void setEmbedFonts(bool v) { m_embedFonts = v; }
    bool border() const { return m_border; }
    void setBorder(bool v) { m_border = v; touch(); }
    bool background() const { return m_background; }
    void setBackground(bool v) { m_background = v; touch(); }
    std::uint32_t backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::uint32_t v) { m_backgroundColor = v; touch(); }
    const std::string& type() const { return m_type; }   // "dynamic" or "input"
    void setType(std::string v) { m_type = std::move(v); }

    // The box, in the field's own space. width/height of a text field are its box.
    double boxWidth() const { return m_boxWidth; }
    double boxHeight() const { return m_boxHeight; }
    void setBoxSize(double w, double h);
    void setWidth(double v) override;
    void setHeight(double v) override;

    // Metrics of the laid-out text, in the field's own units.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    std::optional<Rectangle> getCharBoundaries(int charIndex) const;
    int getLineLength(int line) const;
    std::string getLineText(int line) const;
    int scrollV() const { return m_scrollV; }
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;

    // The link targets of the HTML text, in order, for the runtime's opener.
    const std::vector<std::string>& links() const { return m_links; }

    const text::Layout& layout() const;
    Rectangle localBounds() const override { return {0, 0, m_boxWidth, m_boxHeight}; }
    std::uint64_t contentRevision() const { return m_contentRevision; }

private:
    void changed();
    void applyAutoSize();

    std::string m_text;
    std::optional<std::string> m_html;
    TextFormat m_defaultFormat;
    std::vector<TextRun> m_runs;
    std::vector<std::string> m_links;
    std::shared_ptr<StyleSheet> m_styleSheet;
    bool m_multiline = false, m_wordWrap = false, m_selectable = true, m_embedFonts = false;
    bool m_border = false, m_background = false;
    std::uint32_t m_backgroundColor = 0xFFFFFF;
    std::string m_autoSize = "none";
    std::string m_type = "dynamic";
    double m_boxWidth = 100, m_boxHeight = 100;
    int m_scrollV = 1;
    std::uint64_t m_contentRevision = 1;
    mutable std::shared_ptr<const text::Layout> m_layout;
};

} // namespace rt
