/*
 * Measures text fields and compares the results, mostly with a second field rather than with fixed
 * numbers, because exact sizes depend on the fonts. The tests go from plain metrics through HTML
 * parsing to long pages, the reuse of a kept layout, and the own line breaker set against pango's.
 * field() and htmlField() build the fixtures. Positions are in field units with the gutter
 * included, while character indexes count characters of the plain text, not bytes and not markup.
 */
#include "runtime/display/TextField.h"
#include "runtime/text/TextDraw.h"
#include "runtime/text/TextLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace rt;

namespace {

// The rows below fill this by position, so the order of the members matters: {"Hello world", 12,
// true} is text, size and bold.
struct FieldSpec {
    std::string text;
    double size = 12;
    bool bold = false;
    bool wordWrap = false;
    double boxWidth = 400;
};

std::shared_ptr<TextField> field(const FieldSpec& spec)
{
    auto f = make<TextField>();
    TextFormat format;
    format.size = spec.size;
    format.bold = spec.bold;
    f->setDefaultTextFormat(format);
    // Multiline is on for every field made here, so the rows with line breaks can give more than
    // one line whether or not wordWrap is set.
    f->setMultiline(true);
    f->setWordWrap(spec.wordWrap);
    f->setBoxSize(spec.boxWidth, 200);
    f->setText(spec.text);
    return f;
}

TEST(TextMetrics, ComparedLayouts)
{
    using Measure = std::function<double(const TextField&)>;
    // All measures return a double, the line count included, so one comparison serves every row.
    const Measure width = [](const TextField& f) { return f.textWidth(); };
    const Measure height = [](const TextField& f) { return f.textHeight(); };
    const Measure lines = [](const TextField& f) { return double(f.numLines()); };
    const struct {
        const char* what;
        FieldSpec smaller, larger;
        Measure measure;
    } rows[] = {
        {"longer text is wider", {"Hello"}, {"Hello world"}, width},
        {"smaller size is narrower", {"Hello", 10}, {"Hello", 20}, width},
        {"smaller size is lower", {"Hello", 10}, {"Hello", 20}, height},
        {"bold is wider", {"Hello world"}, {"Hello world", 12, true}, width},
        {"\\n adds a line", {"ab"}, {"a\nb"}, lines},
        {"\\r adds a line", {"ab"}, {"a\rb"}, lines},
        {"a line break adds height", {"ab"}, {"a\nb"}, height},
        {"wordWrap adds lines", {"one two three four five six"}, {"one two three four five six", 12, false, true, 60}, lines},
    };
    // The fields are temporaries, but they live until the end of the whole statement, so both
    // measurements finish before either is freed.
    for (const auto& row : rows)
        EXPECT_LT(row.measure(*field(row.smaller)), row.measure(*field(row.larger))) << row.what;
}

TEST(TextMetrics, SizeIsInUnitsAndStable)
{
    auto a = field({"Hello", 20});
    auto b = field({"Hello", 20});
    // Exact equality is meant: two fields built alike have to measure alike to the last bit.
    EXPECT_EQ(a->textWidth(), b->textWidth());
    // DejaVu Sans: a line is about 1.16 em; a size of 20 is 20 units, not points at 96 dpi.
    EXPECT_NEAR(a->textHeight(), 23.3, 1.0);
    EXPECT_EQ(a->numLines(), 1);
    EXPECT_EQ(field({""})->textWidth(), 0);
    EXPECT_EQ(field({""})->textHeight(), 0);
    // A field with no width and no height still counts one line.
    EXPECT_EQ(field({""})->numLines(), 1);
}

// Loading fonts ahead changes no measurement: of sizes met before, nor of sizes met only after.
TEST(TextMetrics, PreparedFontsMeasureAsUnprepared)
{
    const FieldSpec specs[] = {{"Cheese, two patties!", 17, true},  {"Cheese, two patties!", 17},
                               {"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35 Thai", 23, true}, {"Wrapped words of a caption", 29, true, true, 90}};
    // The four metrics go into one vector so that a single comparison covers them all.
    auto measures = [](const TextField& f) {
        return std::vector<double>{f.textWidth(), f.textHeight(), double(f.numLines()), f.layout().lines.front().ascent};
    };
    // The order is the point of the test: measure, load the fonts, then measure again.
    std::vector<std::vector<double>> before;
    for (const auto& spec : specs)
        before.push_back(measures(*field(spec)));
    for (double size : {17.0, 23.0, 29.0, 41.0, 7.5})
        for (bool bold : {false, true})
            text::prepareFont(size, bold);
    // New fields are built here, so a layout kept from the first round cannot hide a difference.
    for (std::size_t i = 0; i < std::size(specs); ++i)
        EXPECT_EQ(measures(*field(specs[i])), before[i]) << specs[i].text;
    // 41 and 7.5 were prepared before any field used them.
    const FieldSpec fresh[] = {{"Cheese, two patties!", 41, true}, {"Cheese, two patties!", 7.5}};
    // These sizes have no earlier measurement to compare with, so the width is checked for scaling
    // with the size: 41 against 17 should give about 2.41, and 7.5 against 17 about 0.44.
    for (const auto& spec : fresh) {
        auto f = field(spec);
        FieldSpec scaled = spec;
        scaled.size = 17;
        EXPECT_NEAR(f->textWidth() / field(scaled)->textWidth(), spec.size / 17, 0.05) << spec.size;
    }
}

TEST(TextMetrics, WordWrapBreaksAtTheBoxLessGutters)
{
    const std::string text = "alpha beta gamma delta epsilon zeta eta theta iota kappa";
    auto wrapped = field({text, 12, false, true, 100});
    // Makes sure the text did wrap, or the loop below would prove little.
    ASSERT_GT(wrapped->numLines(), 2);
    // The gutter is taken off at both sides of the box. The 0.01 allows for rounding.
    for (const auto& line : wrapped->layout().lines)
        EXPECT_LE(line.width, 100 - 2 * text::kGutter + 0.01);
    auto unwrapped = field({text, 12, false, false, 100});
    // Without wordWrap the box width breaks nothing: the same text in the same box stays on one
    // line.
    EXPECT_EQ(unwrapped->numLines(), 1);
    EXPECT_GT(unwrapped->textWidth(), 96);
}

TEST(TextMetrics, LinesCountTheirBreak)
{
    // A break belongs to the line it ends, and both of its characters count when it is \r\n:
    // "ab\n" is 3, "cde\r\n" is 5, and "f" is 1. The second line therefore begins at character 3.
    auto f = field({"ab\ncde\r\nf"});
    ASSERT_EQ(f->numLines(), 3);
    EXPECT_EQ(f->getLineLength(0), 3);
    EXPECT_EQ(f->getLineLength(1), 5);
    EXPECT_EQ(f->getLineLength(2), 1);
    const auto& lines = f->layout().lines;
    EXPECT_EQ(lines[1].beginChar, 3);
    EXPECT_GT(lines[1].y, lines[0].y);
}

TEST(TextMetrics, CharBoxesRunLeftToRightFromTheGutter)
{
    auto f = field({"héllo wörld"});
    // There are 11 characters in 13 bytes, since the two accented letters take two bytes each in
    // UTF-8. The boxes go by character.
    ASSERT_EQ(f->layout().charBoxes().size(), 11u);
    const auto first = f->getCharBoundaries(0);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->x, text::kGutter, 0.01);
    EXPECT_NEAR(first->y, text::kGutter, 0.01);
    // Each box has to start where the one before it ends, so the boxes leave no gaps and do not
    // overlap.
    for (int i = 1; i < 11; ++i) {
        const auto prev = f->getCharBoundaries(i - 1), cur = f->getCharBoundaries(i);
        ASSERT_TRUE(prev && cur) << i;
        EXPECT_GT(cur->x, prev->x) << i;
        EXPECT_GT(cur->width, 0) << i;
        EXPECT_NEAR(cur->x, prev->right(), 0.01) << i;
    }
    // The end of the last box less the left gutter is the text width, which shows that textWidth()
    // leaves the gutters out.
    EXPECT_NEAR(f->getCharBoundaries(10)->right() - text::kGutter, f->textWidth(), 0.01);
}

// A line reads in the direction of its first strong character: Arabic punctuation and a
// trailing "..." end up at the left, Latin lines keep theirs at the right.
TEST(TextMetrics, BaseDirectionComesFromTheFirstStrongCharacter)
{
    const struct {
        const char* text;
        bool wordWrap;
        bool rightToLeft;
    } rows[] = {
        {"\u062A\u0647\u0627\u0646\u064A\u0646\u0627!", false, true},            // Congratulations!
        {"\u062C\u0627\u0631\u064A \u0627\u0644\u062A\u062D\u0645\u064A\u0644...", false, true},   // Loading...
        {"\u062A\u0647\u0627\u0646\u064A\u0646\u0627!", true, true},
        {"...\u062A\u0647\u0627\u0646\u064A\u0646\u0627!", false, true},          // Neutral lead, Arabic first strong.
        {"Hello!", false, false},
        {"Hello \u062A\u0647\u0627\u0646\u064A...", false, false},                  // Latin first: stays LTR.
        {"Loading...", true, false},
    };
    for (const auto& row : rows) {
        auto f = field({row.text, 20, false, row.wordWrap});
        // The number of characters comes from the boxes, because the length of the row's text
        // would count UTF-8 bytes.
        const int chars = int(f->layout().charBoxes().size());
        ASSERT_GT(chars, 2) << row.text;
        // Indexes follow the order of the text, not of the screen. In a right-to-left line the
        // last character is therefore the one further left.
        const auto first = f->getCharBoundaries(0), last = f->getCharBoundaries(chars - 1);
        ASSERT_TRUE(first && last) << row.text;
        if (row.rightToLeft)
            EXPECT_LT(last->x, first->x) << row.text;
        else
            EXPECT_GT(last->x, first->x) << row.text;
        // Every character stays on the line, the line in the box.
        const auto& line = f->layout().lines.at(0);
        for (int i = 0; i < chars; ++i) {
            const auto box = f->getCharBoundaries(i);
            EXPECT_GE(box->x, line.x - 0.01) << row.text << " char " << i;
            EXPECT_LE(box->right(), line.x + line.width + 0.01) << row.text << " char " << i;
        }
        // The direction orders the characters within the line but does not move the line:
        // right-to-left text still starts at the left gutter unless an alignment says otherwise.
        EXPECT_NEAR(line.x, text::kGutter, 0.01) << row.text << ": left-aligned";
    }
}

TEST(TextMetrics, AlignmentPlacesLinesInTheBox)
{
    // The factor is the share of the free room that goes to the left of the line: none, half or
    // all of it.
    const struct {
        const char* align;
        double factor;
    } rows[] = {{"left", 0}, {"center", 0.5}, {"right", 1}};
    for (const auto& row : rows) {
        auto f = field({"Hi"});
        TextFormat format;
        format.align = row.align;
        f->setTextFormat(format);
        const auto& line = f->layout().lines.at(0);
        // The 400 is the default boxWidth of FieldSpec, so the two have to change together. The
        // free room is that width less both gutters and the line itself.
        EXPECT_NEAR(line.x, text::kGutter + (400 - 2 * text::kGutter - line.width) * row.factor, 0.01) << row.align;
        EXPECT_NEAR(f->getCharBoundaries(0)->x, line.x, 0.01) << row.align;
    }
}

TEST(TextMetrics, RangeFormatsApplyToTheirCharacters)
{
    auto plain = field({"abcdef"});
    auto ranged = field({"abcdef"});
    TextFormat big;
    big.size = 30;
    // The range takes in its first index and leaves out its last: 3 to 6 covers "def". Character 1
    // keeps its width, and character 4 grows from size 12 to 30, which is 2.5 times and so clears
    // the factor of 2 below.
    ranged->setTextFormat(big, 3, 6);
    EXPECT_GT(ranged->textWidth(), plain->textWidth());
    EXPECT_NEAR(ranged->getCharBoundaries(1)->width, plain->getCharBoundaries(1)->width, 0.01);
    EXPECT_GT(ranged->getCharBoundaries(4)->width, plain->getCharBoundaries(4)->width * 2);
}

TEST(HtmlText, PlainTextOfTheSubset)
{
    // Unknown tags vanish but their content stays, while unknown entities and a bare & or < are
    // kept as typed. Paragraphs are joined by a newline with none after the last. The expected
    // text with the no-break space is written as two literals because the hex escape would
    // otherwise swallow the "AB" after it.
    const struct {
        const char* html;
        const char* plain;
    } rows[] = {
        {"<b>bold</b> x", "bold x"},
        {"a<br>b<BR/>c<br />d", "a\nb\nc\nd"},
        {"<blink>hi</blink> <img src='x.png'/>there", "hi there"},
        {"&lt;&amp;&gt;&quot;&apos;&nbsp;&#65;&#x42;", "<&>\"'\xC2\xA0" "AB"},
        {"&bogus; & a < b", "&bogus; & a < b"},
        {"<p>one</p><p align=\"center\">two</p>", "one\ntwo"},
        {"x<!-- note <b> -->y", "xy"},
        {"<font color='#ff0000' size='20' face='Other'>héllo</font>", "héllo"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(text::parseHtml(row.html, {}, nullptr).plain, row.plain) << row.html;
}

TEST(HtmlText, FormatsOfTheSubset)
{
    // Plain names style tags, and names with a leading dot style classes.
    StyleSheet sheet;
    sheet.styles["a"].bold = true;
    sheet.styles["a"].color = 0xFF9715;
    sheet.styles[".note"].italic = true;
    TextFormat base;
    // The relative size "+3" counts from this 12, which makes the 15 expected below.
    base.size = 12;
    using Check = std::function<bool(const TextFormat&)>;
    // charIndex counts in the plain text: in "bold x" index 5 is the "x". Comparing with != true
    // accepts both an unset and a false value. In the last row the tags cross, and closing the
    // bold one leaves the italic running, so "c" is italic only.
    const struct {
        const char* html;
        int charIndex;
        Check check;
    } rows[] = {
        {"<b>bold</b> x", 1, [](const TextFormat& f) { return f.bold == true; }},
        {"<b>bold</b> x", 5, [](const TextFormat& f) { return f.bold != true; }},
        {"<i>it</i>", 0, [](const TextFormat& f) { return f.italic == true; }},
        {"<u>un</u>", 0, [](const TextFormat& f) { return f.underline == true; }},
        {"a<font color=\"#FF0000\">red</font>", 1, [](const TextFormat& f) { return f.color == 0xFF0000u; }},
        {"a<font color=\"#FF0000\">red</font>", 0, [](const TextFormat& f) { return !f.color; }},
        {"<font size=\"20\">big</font>", 0, [](const TextFormat& f) { return f.size == 20.0; }},
        {"<font size=\"+3\">bigger</font>", 0, [](const TextFormat& f) { return f.size == 15.0; }},
        {"<a href=\"http://x.test/\">link</a>", 0,
         [](const TextFormat& f) { return f.url == "http://x.test/" && f.bold == true && f.color == 0xFF9715u; }},
        {"<p align=\"RIGHT\">r</p>", 0, [](const TextFormat& f) { return f.align == "right"; }},
        {"<span class=\"note\">n</span>", 0, [](const TextFormat& f) { return f.italic == true; }},
        {"<b>a<i>b</b>c</i>", 2, [](const TextFormat& f) { return f.italic == true && f.bold != true; }},
    };
    for (const auto& row : rows) {
        const auto result = text::parseHtml(row.html, base, &sheet);
        // Several runs may cover one character. They are laid over the base in their order, so a
        // later run wins where both set a value. A run's end is not part of it.
        TextFormat at = base;
        for (const auto& run : result.runs)
            if (row.charIndex >= run.begin && row.charIndex < run.end)
                at = at.merged(run.format);
        EXPECT_TRUE(row.check(at)) << row.html << " at " << row.charIndex;
    }
}

TEST(HtmlText, LinksAreCollectedInOrder)
{
    // A link without an address adds its text but no entry, so entries and anchors need not match
    // by number. Both kinds of quotes work, and entities in the address are decoded.
    const auto result = text::parseHtml("<a href='a.html'>A</a> <a>none</a> <a href=\"b.html?x=1&amp;y=2\">B</a>", {}, nullptr);
    EXPECT_EQ(result.links, (std::vector<std::string>{"a.html", "b.html?x=1&y=2"}));
    EXPECT_EQ(result.plain, "A none B");
}

TEST(HtmlText, FieldShowsTheParsedText)
{
    // Nothing here turns multiline on, and the <br> still gives a second line.
    auto f = make<TextField>();
    f->setHtmlText("<b>Hi</b><br>there");
    EXPECT_EQ(f->text(), "Hi\nthere");
    EXPECT_EQ(f->numLines(), 2);
    auto plain = make<TextField>();
    plain->setText("Hi");
    EXPECT_GT(f->getCharBoundaries(1)->right(), plain->getCharBoundaries(1)->right());   // Bold is wider.
}

} // namespace

namespace {

// A long rich page: bold headings at the start of paragraphs, links, empty paragraphs, a
// bigger paragraph, a tab and Windows line ends.
std::vector<std::string> pageParagraphs()
{
    std::vector<std::string> out;
    // The extras come at different intervals, so they also meet in one paragraph: number 38 gets
    // both the longer text and the tab. The numbered heading is what the long-text test searches
    // for, so every paragraph has to begin with it.
    for (int i = 0; i < 120; ++i) {
        std::string p = "<b>Section " + std::to_string(i) + "</b> We keep &amp; use some data to run the game";
        if (i % 7 == 3)
            p += ", and more words here so that this paragraph wraps onto another line of the box";
        if (i % 11 == 5)
            p += "\tafter a tab";
        if (i % 13 == 8)
            p += " <font size=\"22\">in a bigger size</font>";
        out.push_back(p + "; <a href=\"https://x.test/" + std::to_string(i) + "\">more</a>.");
    }
    return out;
}

std::shared_ptr<TextField> htmlField(const std::string& html, double width)
{
    // Links are bold here, so whether the sheet is applied changes the widths and not just the
    // colour.
    auto sheet = std::make_shared<StyleSheet>();
    sheet->styles["a"].bold = true;
    sheet->styles["a"].color = 0xFF9715;
    auto f = make<TextField>();
    f->setMultiline(true);
    f->setWordWrap(true);
    f->setBoxSize(width, 15000);
    f->setStyleSheet(sheet);
    f->setHtmlText(html);
    return f;
}

} // namespace

// However a long text is split for its layout, each paragraph comes out as it does alone,
// and the lines stack without gaps.
TEST(TextMetrics, LongTextLaysOutEachParagraphAsAlone)
{
    const auto paragraphs = pageParagraphs();
    const struct {
        // Each break comes with the number of empty lines it leaves: one less than its line ends,
        // with \r\n counting as one.
        const char* text;
        size_t emptyLines;
    } breaks[] = {{"\n", 0}, {"\n\n", 1}, {"\r\n", 0}, {"\n\n\n", 2}};
    std::string html;
    size_t expectedLines = 0;
    // The last paragraph gets no break. The 119 breaks used leave 88 empty lines, which are
    // counted now; the paragraphs' own lines are added as they are measured.
    for (size_t i = 0; i + 1 < paragraphs.size(); ++i) {
        html += paragraphs[i] + breaks[i % 4].text;
        expectedLines += breaks[i % 4].emptyLines;
    }
    html += paragraphs.back();
    auto whole = htmlField(html, 300);
    // The test is about long texts, so it stops if the page has become too short to be one.
    ASSERT_GT(whole->text().size(), 8000u);
    const auto& lines = whole->layout().lines;
    // The tolerance covers only the rounding from adding up many heights.
    for (size_t i = 1; i < lines.size(); ++i)
        ASSERT_NEAR(lines[i].y, lines[i - 1].y + lines[i - 1].height, 1e-9) << "line " << i;
    EXPECT_NEAR(whole->textHeight(), lines.back().y + lines.back().height - lines.front().y, 1e-9);

    size_t line = 0;
    for (size_t k = 0; k < paragraphs.size(); ++k) {
        // The width has to be that of the whole page, or the paragraph would wrap at other places.
        auto alone = htmlField(paragraphs[k], 300);
        const auto& own = alone->layout().lines;
        // Steps over the empty lines between paragraphs. The space after the number keeps "Section
        // 1 " from matching the line of section 10.
        while (line < lines.size() && whole->getLineText(int(line)).rfind("Section " + std::to_string(k) + " ", 0) != 0)
            ++line;
        // Protects the lookups below. It also catches a heading that was never found: line then
        // equals the number of lines, and adding even one more goes past the limit.
        ASSERT_LT(line + own.size(), lines.size() + 1) << "paragraph " << k;
        const int charOffset = lines[line].beginChar;
        for (size_t j = 0; j < own.size(); ++j) {
            const auto& a = own[j];
            const auto& b = lines[line + j];
            EXPECT_EQ(a.x, b.x) << "paragraph " << k << " line " << j;
            EXPECT_EQ(a.width, b.width) << "paragraph " << k << " line " << j;
            EXPECT_EQ(a.height, b.height) << "paragraph " << k << " line " << j;
            EXPECT_EQ(a.ascent, b.ascent) << "paragraph " << k << " line " << j;
            // The last line is left out because within the page its length includes the paragraph
            // break, which the paragraph on its own does not have.
            if (j + 1 < own.size())
                EXPECT_EQ(a.length, b.length) << "paragraph " << k << " line " << j;
        }
        // The paragraph sits lower in the page, so vertical positions are compared after this
        // shift. Everything horizontal has to match exactly.
        const double dy = lines[line].y - own.front().y;
        for (int c = 0; c < alone->length(); ++c) {
            const auto a = *alone->getCharBoundaries(c), b = *whole->getCharBoundaries(charOffset + c);
            EXPECT_EQ(a.x, b.x) << "paragraph " << k << " char " << c;
            EXPECT_EQ(a.width, b.width) << "paragraph " << k << " char " << c;
            EXPECT_NEAR(a.y + dy, b.y, 1e-9) << "paragraph " << k << " char " << c;
            EXPECT_EQ(a.height, b.height) << "paragraph " << k << " char " << c;
        }
        // The search for the next heading goes on after this paragraph, so the page is walked just
        // once.
        line += own.size();
        expectedLines += own.size();
    }
    // Catches lines that belong to no paragraph, which the loop would silently step over.
    EXPECT_EQ(lines.size(), expectedLines);
}

// The layout is kept while nothing it depends on changes, and made again after anything
// that moves the text: the metrics are then those of a field built with the final state.
TEST(TextField, LayoutFollowsEveryChangeThatMovesText)
{
    using Change = std::function<void(TextField&)>;
    const std::string text = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda";
    // The change is applied last, to a field that already has its box and text, so both fields of
    // a row go through the same calls.
    const auto build = [&](const Change& change) {
        auto f = make<TextField>();
        f->setMultiline(true);
        f->setWordWrap(true);
        f->setBoxSize(120, 60);
        f->setText(text);
        change(*f);
        return f;
    };
    const struct {
        const char* what;
        Change change;
    } rows[] = {
        {"text", [](TextField& f) { f.setText("one two three four five six seven eight nine ten"); }},
        {"appended text", [](TextField& f) { f.appendText(" mu nu xi omicron pi rho"); }},
        {"html text", [](TextField& f) { f.setHtmlText("<b>alpha beta gamma</b> delta<br>epsilon"); }},
        {"width", [](TextField& f) { f.setWidth(60); }},
        {"box width", [](TextField& f) { f.setBoxSize(300, 60); }},
        {"word wrap", [](TextField& f) { f.setWordWrap(false); }},
        {"default format", [](TextField& f) {
             TextFormat big;
             big.size = 20;
             f.setDefaultTextFormat(big);
         }},
        {"range format", [](TextField& f) {
             TextFormat big;
             big.size = 24;
             // Characters 6 to 15 are "beta gamma", in the middle of the text, so the words after
             // them have to move.
             f.setTextFormat(big, 6, 16);
         }},
        {"style sheet", [](TextField& f) {
             // The HTML is set before the sheet, so the new sheet has to restyle text that was
             // parsed without it.
             f.setHtmlText("alpha <a href='x'>beta gamma delta</a> epsilon zeta eta theta");
             auto sheet = std::make_shared<StyleSheet>();
             sheet->styles["a"].size = 30;
             f.setStyleSheet(sheet);
         }},
    };
    for (const auto& row : rows) {
        auto f = build([](TextField&) {});
        (void)f->layout();   // Laid out before the change.
        row.change(*f);
        // This field takes the change before the test asks for any layout, so it shows what the
        // changed one should measure.
        auto fresh = build(row.change);
        EXPECT_EQ(f->numLines(), fresh->numLines()) << row.what;
        EXPECT_EQ(f->textWidth(), fresh->textWidth()) << row.what;
        EXPECT_EQ(f->textHeight(), fresh->textHeight()) << row.what;
        // The place of the last character can give away an outdated wrap even where the totals
        // happen to agree.
        EXPECT_EQ(f->getCharBoundaries(f->length() - 1)->x, fresh->getCharBoundaries(fresh->length() - 1)->x) << row.what;
    }

    auto f = build([](TextField&) {});
    // The address tells whether the layout was kept: after a change of height alone, layout() has
    // to return the very same object.
    const text::Layout* before = &f->layout();
    f->setHeight(500);
    EXPECT_EQ(&f->layout(), before) << "a new height keeps the layout";
    EXPECT_EQ(f->boxHeight(), 500);
    // Width does matter to the layout, so this one has to be made again, and the text now fits on
    // one line.
    f->setWidth(1000);
    EXPECT_EQ(f->numLines(), 1);
}

namespace {

// Random rich pages over what the own breaker meets: words of every length (some wider than
// the box, soft hyphens on the same pages), hyphens, slashes, no-break spaces, doubled and trailing spaces, Latin,
// Greek and Cyrillic (and on some pages scripts in other fonts), style changes inside words,
// sizes, links, empty paragraphs and every paragraph break.
std::string randomPage(std::mt19937& rng, bool longWords, bool otherScripts)
{
    // Pages are drawn from this list by index, so adding or moving a word changes every page made
    // from a given seed.
    std::vector<std::string> words = {
        "we", "keep", "data", "privacy", "the", "game", "and", "e-mail", "a/b", "x", "of", "policy", "store",
        "10\xC2\xA0kg", "\xD0\xB4\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5", "(yes)",
        "\"ok\",", "end.", "Wi<b>fi</b>", "AV", "To", "fi", "ffl", "1,000.50", "&amp;", "\xCE\xB4\xCE\xB5\xCE\xB4\xCE\xBF\xCE\xBC\xCE\xAD\xCE\xBD\xCE\xB1"};
    // The last word is written as two literals because "a" is a hex digit and would be read as
    // part of the escape before it.
    if (longWords)
        words.insert(words.end(), {"supercalifragilisticexpialidociouslyextraordinarilylong",
                                   "https://x.test/path/to/page?id=42&amp;k=v", "na\xC2\xADtion\xC2\xAD" "al"});
    if (otherScripts)
        words.insert(words.end(),
                     {"\xE6\x95\xB0\xE6\x8D\xAE\xE4\xBF\x9D\xE6\x8A\xA4\xE6\x94\xBF\xE7\xAD\x96\xE5\x92\x8C\xE6\x9D\xA1\xE6\xAC\xBE",
                      "\xE0\xB8\x99\xE0\xB9\x82\xE0\xB8\xA2\xE0\xB8\x9A\xE0\xB8\xB2\xE0\xB8\xA2\xE0\xB8\x84\xE0\xB8\xA7\xE0\xB8\xB2\xE0\xB8\xA1",
                      "\xE0\xA4\x97\xE0\xA5\x8B\xE0\xA4\xAA\xE0\xA4\xA8\xE0\xA5\x80\xE0\xA4\xAF\xE0\xA4\xA4\xE0\xA4\xBE"});
    const std::vector<std::pair<std::string, std::string>> tags = {
        {"<b>", "</b>"}, {"<i>", "</i>"}, {"<u>", "</u>"}, {"<font size=\"20\">", "</font>"},
        {"<font size=\"8\">", "</font>"}, {"<font color=\"#2266CC\">", "</font>"}, {"<a href=\"https://x.test/\">", "</a>"}};
    const std::vector<std::string> breaks = {"\n", "\n\n", "\r\n", "<br>", " \n", "  \n"};
    std::string page;
    // The size is in bytes and includes the markup, so the visible text is shorter. The check
    // comes between paragraphs, so a page ends with a complete one.
    while (page.size() < 2200) {
        // From 0 to 39 words; 0 leaves a paragraph with nothing but its break. The plain remainder
        // is used because the generator's numbers are fixed by the standard, while those of the
        // standard distributions may differ between libraries.
        const int paragraphWords = int(rng() % 40);
        for (int i = 0; i < paragraphWords; ++i) {
            std::string word = words[rng() % words.size()];
            // About one word in six is wrapped in a tag as a whole. Words such as "Wi<b>fi</b>"
            // change style in the middle by themselves.
            if (rng() % 6 == 0) {
                const auto& tag = tags[rng() % tags.size()];
                word = tag.first + word + tag.second;
            }
            page += word;
            page += rng() % 9 == 0 ? "  " : " ";
        }
        page += breaks[rng() % breaks.size()];
    }
    return page;
}

} // namespace

// The own breaker gives long wrapped texts the lines, boxes and pixels pango's own breaking
// gives them, and takes most blocks itself.
TEST(TextMetrics, OwnBreakingMatchesPango)
{
    // The seed is fixed, so a failing page number leads to the same page on every run.
    std::mt19937 rng(20261229);
    int ownBlocks = 0;
    for (int page = 0; page < 90; ++page) {
        // Every third page is 150 to 499 wide, the others 60 to 409, narrow enough for the long
        // words to overflow.
        const double width = (page % 3 == 0 ? 150 : 60) + double(rng() % 350);
        // Pages go in threes: ordinary words only, then long words added, then other scripts as
        // well.
        const std::string html = randomPage(rng, page % 3 != 0, page % 3 == 2);
        auto f = htmlField(html, width);
        if (page % 4 == 1) {   // Leading and a centred or right-aligned first paragraph.
            TextFormat format = f->defaultTextFormat();
            format.leading = double(rng() % 6);
            format.align = page % 8 == 1 ? "center" : "right";
            f->setDefaultTextFormat(format);
            // The HTML is set again so that the text is built with the new default format.
            f->setHtmlText(html);
        }
        // Both layouts come from the same field in the same state, so the way of breaking is the
        // only difference between them.
        const auto own = text::layoutField(*f, text::Breaking::Own);
        const auto pango = text::layoutField(*f, text::Breaking::Pango);
        // Confirms that the reference was broken by pango alone.
        ASSERT_EQ(pango->ownBrokenBlocks, 0);
        // Without this, an own breaker that left every block to pango would pass, because pango
        // would be compared with itself. It is asked only of pages with ordinary words in wide
        // boxes.
        if (page % 3 == 0)
            EXPECT_GT(own->ownBrokenBlocks, 0) << "page " << page;
        ownBlocks += own->ownBrokenBlocks;
        const std::string where = "page " + std::to_string(page) + " width " + std::to_string(width);
        // Both lists are read by the same index below, so the sizes have to agree first.
        ASSERT_EQ(own->lines.size(), pango->lines.size()) << where;
        for (size_t i = 0; i < own->lines.size(); ++i) {
            const auto &a = own->lines[i], &b = pango->lines[i];
            // Stops at the first line that breaks elsewhere, because the lines after it would
            // differ as well and bury the cause. The metrics below only report, so one run shows
            // all that are off.
            ASSERT_EQ(a.beginChar, b.beginChar) << where << " line " << i;
            ASSERT_EQ(a.length, b.length) << where << " line " << i;
            EXPECT_EQ(a.x, b.x) << where << " line " << i;
            EXPECT_EQ(a.y, b.y) << where << " line " << i;
            EXPECT_EQ(a.width, b.width) << where << " line " << i;
            EXPECT_EQ(a.height, b.height) << where << " line " << i;
            EXPECT_EQ(a.ascent, b.ascent) << where << " line " << i;
        }
        EXPECT_EQ(own->textWidth, pango->textWidth) << where;
        EXPECT_EQ(own->textHeight, pango->textHeight) << where;
        const auto &ownBoxes = own->charBoxes(), &pangoBoxes = pango->charBoxes();
        ASSERT_EQ(ownBoxes.size(), pangoBoxes.size()) << where;
        for (size_t c = 0; c < ownBoxes.size(); ++c)
            ASSERT_EQ(ownBoxes[c], pangoBoxes[c]) << where << " char " << c;

        // The height is capped to limit the image, so lines below 4000 are compared by their
        // metrics and boxes but not by their pixels.
        const int w = int(width) + 4, h = int(std::min(4000.0, pango->textHeight + 8));
        const auto draw = [&](const text::Layout& layout) {
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            cairo_t* cr = cairo_create(surface);
            text::drawLayout(cr, layout, ColorTransform{}, 0);
            cairo_destroy(cr);
            // Cairo may still have drawing pending, so the surface is flushed before its memory is
            // read directly.
            cairo_surface_flush(surface);
            const auto* data = cairo_image_surface_get_data(surface);
            // The pixels belong to the surface, so they are copied before it is destroyed. Rows
            // are counted by the stride, which may be more than the width times four.
            std::vector<unsigned char> pixels(data, data + size_t(cairo_image_surface_get_stride(surface)) * size_t(h));
            cairo_surface_destroy(surface);
            return pixels;
        };
        // Compared inside EXPECT_TRUE so that a failure does not print two whole images.
        EXPECT_TRUE(draw(*own) == draw(*pango)) << where << ": pixels differ";
    }
    // Over the 90 pages this asks for more than one block a page on average, so the own breaker
    // cannot quietly stop being used.
    EXPECT_GT(ownBlocks, 90);
}
