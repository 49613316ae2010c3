#include "LocFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using loctest::makeField;
using loctest::sizeOf;

// The width of text at a size in bold, as the fitting measures it.
double widthAt(const std::string& text, double size)
{
    auto probe = makeField(1000, 1000, size, text);
    rt::TextFormat bold;
    bold.bold = true;
    bold.size = size;
    probe->setTextFormat(bold);
    return probe->textWidth();
}

// The largest size from `from` down at which every line of text (broken as given) fits w with
// the width factor.
double largestFitting(const std::string& text, double from, double w, double factor)
{
    for (double s = from; s > 0; --s)
        if (widthAt(text, s) * factor + 5 <= w)
            return s;
    return 0;
}

struct Fit : ::testing::Test {
    loctest::LocHarness h;
    loctest::RowsDictionary loc;
    Fit() { loc.apply("DE"); }
};

TEST_F(Fit, TextThatFitsKeepsTheFirstSize)
{
    auto tf = makeField(200, 40, 20);
    loc.writeInArea(*tf, "Hi");
    EXPECT_EQ(tf->text(), "Hi");
    EXPECT_EQ(sizeOf(*tf), 20);
    EXPECT_EQ(tf->getTextFormat().bold, true);
}

TEST_F(Fit, GivenSizeIsTheFirstTried)
{
    auto tf = makeField(200, 40, 30);
    loc.writeInArea(*tf, "Hi", 1, 14);
    EXPECT_EQ(sizeOf(*tf), 14);
}

TEST_F(Fit, BreaksAtABlankWhenLinesAllowIt)
{
    const double w = widthAt("Hello", 20) + 20;
    auto tf = makeField(w, 70, 20);
    loc.writeInArea(*tf, "Hello World", 2);
    EXPECT_EQ(tf->text(), "Hello\nWorld");
    EXPECT_EQ(sizeOf(*tf), 20);
}

TEST_F(Fit, OneLineShrinksUntilBothWordsFit)
{
    const double w = widthAt("Hello", 20) + 20;
    auto tf = makeField(w, 70, 20);
    loc.writeInArea(*tf, "Hello World", 1);
    EXPECT_EQ(tf->text(), "Hello World");
    EXPECT_EQ(sizeOf(*tf), largestFitting("Hello World", 20, int(w), 1));
}

TEST_F(Fit, WordsAreNeverCutAndBlankFreeTextsStayOnOneLine)
{
    const char* texts[] = {"Supercalifragilistic", "你好世界你好世界你好世界", "こんにちは世界こんにちは", "สวัสดีชาวโลกสวัสดีชาวโลก"};
    for (const char* text : texts) {
        auto tf = makeField(200, 80, 24);
        loc.writeInArea(*tf, text, 3);
        EXPECT_EQ(tf->text(), text);
        EXPECT_EQ(sizeOf(*tf), largestFitting(text, 24, 200, 1)) << text;
    }
}

TEST_F(Fit, WidthFactorForSqueezedStages)
{
    const std::string text = "Hello World";
    const double w = 150;
    const struct {
        double scaleX;
        double factor;
    } cases[] = {{0.75, 1.1}, {0.8, 1.1}, {0.7, 1}, {1.0, 1}, {0.804, 1.1}, {0.806, 1}};
    for (const auto& c : cases) {
        auto parent = rt::make<rt::MovieClip>();
        parent->setScaleX(c.scaleX);
        auto tf = makeField(w, 60, 30);
        parent->addChild(tf);
        loc.writeInArea(*tf, text, 1);
        EXPECT_EQ(sizeOf(*tf), largestFitting(text, 30, w, c.factor)) << c.scaleX;
    }
}

TEST_F(Fit, LanguageOffsets)
{
    const struct {
        const char* row;
        int offset;
    } cases[] = {{"SV", -2}, {"FR", -1}, {"PL", -1}, {"DE", 0}, {"ARA", 0}};
    for (const auto& c : cases) {
        loc.apply(c.row);
        auto tf = makeField(200, 40, 20);
        loc.writeInArea(*tf, "Hi");
        EXPECT_EQ(sizeOf(*tf), 20 + c.offset) << c.row;
    }
}

TEST_F(Fit, PassLimitShowsTheTextUnbroken)
{
    // A box too low for any text: 100 sizes are tried from 150, then the text stays as given.
    auto tf = makeField(400, 3, 150);
    loc.writeInArea(*tf, "two words");
    EXPECT_EQ(tf->text(), "two words");
    EXPECT_EQ(sizeOf(*tf), 51);
}

TEST_F(Fit, NeverShrinksBelowAReadableSize)
{
    auto tf = makeField(400, 3, 20);
    loc.writeInArea(*tf, "two words");
    EXPECT_EQ(tf->text(), "two words");
    EXPECT_EQ(sizeOf(*tf), localization::LocalizationBase::kMinReadableSize);
    // A designer size below the floor is the smallest tried.
    auto small = makeField(400, 3, 5);
    loc.writeInArea(*small, "two words");
    EXPECT_EQ(sizeOf(*small), 5);
}

TEST_F(Fit, MixedSizesStartFromTheLargest)
{
    auto tf = makeField(300, 60, 10, "ab");
    rt::TextFormat big;
    big.size = 30;
    tf->setTextFormat(big, 1, 2);
    loc.writeInArea(*tf, "Hi");
    EXPECT_EQ(sizeOf(*tf), 30);
}

TEST_F(Fit, CentresOnTheFieldsMiddleAndKeepsItsRecord)
{
    auto tf = makeField(200, 60, 20);
    tf->setY(100);
    loc.writeInArea(*tf, "Hi", 1);
    EXPECT_DOUBLE_EQ(tf->y(), -2 + 130 - tf->textHeight() / 2);
    // Later fits of a recorded field keep its first centre, line limit and start value.
    tf->setY(0);
    loc.writeInArea(*tf, "Hello World Hello World", 3, 40);
    EXPECT_EQ(tf->text().find('\n'), std::string::npos);
    EXPECT_LE(sizeOf(*tf), 20);
    EXPECT_DOUBLE_EQ(tf->y(), -2 + 130 - tf->textHeight() / 2);
}

TEST_F(Fit, RecordedFieldsAreFittedAgainWithTheLanguage)
{
    auto tf = makeField(200, 40, 20);
    loc.writeInArea(*tf, "Hi");
    loc.apply("SV");
    EXPECT_EQ(sizeOf(*tf), 18);
    loc.apply("DE");
    EXPECT_EQ(sizeOf(*tf), 20);
}

TEST_F(Fit, FieldSizedToItsTextFitsLikeItsBox)
{
    // The box of an empty self-sizing field is nothing; the fit measures the box it had.
    auto sized = makeField(100, 100, 20, "Hello World");
    sized->setAutoSize("left");
    auto plain = makeField(sized->boxWidth(), sized->boxHeight(), 20);
    for (auto* tf : {sized.get(), plain.get()})
        loc.writeInArea(*tf, "Hello World", 2, -1, false, false);
    EXPECT_EQ(sized->text(), plain->text());
    EXPECT_EQ(sizeOf(*sized), sizeOf(*plain));
    EXPECT_GT(sizeOf(*sized), localization::LocalizationBase::kMinReadableSize);
}

TEST_F(Fit, ZeroLineLimitCountsAsOne)
{
    const double w = widthAt("Hello", 20) + 20;
    auto tf = makeField(w, 70, 20);
    loc.writeInArea(*tf, "Hello World", 0, -1, true, false);
    EXPECT_EQ(tf->text(), "Hello World");
    EXPECT_EQ(sizeOf(*tf), largestFitting("Hello World", 20, int(w), 1));
}

} // namespace

namespace {

// The fitting written out literally: every character appended is laid out with the whole
// text so far. The dictionary's own counter measures line by line and bisects; both must
// break the same texts at the same places and sizes.
struct Literal {
    int limit = 0;
    rt::TextFormat fmt;

    int width(rt::TextField& tf, const std::string& s)
    {
        tf.setText(s);
        tf.setTextFormat(fmt);
        return int(tf.textWidth());
    }
    int count(rt::TextField& tf)
    {
        const std::string text = tf.text();
        int lines = 1;
        if (width(tf, text) <= limit)
            return lines;
        std::string rebuilt;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t next = i + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
                ++next;
            const std::string ch = text.substr(i, next - i);
            i = next;
            rebuilt += ch;
            if (width(tf, rebuilt) <= limit)
                continue;
            ++lines;
            if (const auto blank = rebuilt.rfind(' '); blank != std::string::npos) {
                rebuilt[blank] = '\n';
            } else {
                rebuilt.replace(rebuilt.size() - ch.size(), ch.size(), "\n");
                lines += 1000;
            }
        }
        tf.setText(rebuilt);
        tf.setTextFormat(fmt);
        return lines;
    }
    void fit(rt::TextField& tf, const std::string& str, int maxLine)
    {
        fmt = tf.getTextFormat();
        fmt.bold = true;
        const int w = int(tf.width()), h = int(tf.height());
        limit = w;
        int size = int(*fmt.size) + 1, lines = 10000;
        for (int passes = 0; lines > maxLine || tf.textHeight() + 5 > h || tf.textWidth() + 5 > w;) {
            tf.setText(str);
            if (++passes > 100 || size - 1 < 8)
                break;
            fmt.size = --size;
            tf.setTextFormat(fmt);
            lines = count(tf);
        }
        tf.setTextFormat(fmt);
    }
};

TEST_F(Fit, SameBreaksAsTheLiteralCounter)
{
    const char* texts[] = {
        "Hello World Hello World",
        "I don't have any job, I am poor still",
        "Executive head chef job post",
        "A verylongwordthatneverfits here",
        "two\nlines of text here",
        "Gute Neuigkeiten, ich habe einen Job bekommen!",
        "Поздравляем с новой работой шеф-повара",
        "你好世界你好世界 你好世界",
    };
    const struct {
        double w, h;
        int lines;
    } boxes[] = {{120, 80, 3}, {200, 60, 2}, {90, 200, 20}, {300, 40, 1}};
    for (const char* text : texts)
        for (const auto& box : boxes) {
            auto ours = makeField(box.w, box.h, 24);
            auto literal = makeField(box.w, box.h, 24);
            loc.writeInArea(*ours, text, box.lines, -1, false, false);
            Literal().fit(*literal, text, box.lines);
            EXPECT_EQ(ours->text(), literal->text()) << text << " in " << box.w << "x" << box.h;
            EXPECT_EQ(sizeOf(*ours), sizeOf(*literal)) << text << " in " << box.w << "x" << box.h;
        }
}

} // namespace

namespace {

// A Thai caption fills a short box about as a French one does: the Thai face's line box is
// no taller than the Latin one by more than a fifth, so the fit does not halve it.
TEST(FitScripts, ThaiFillsItsBoxLikeFrench)
{
    loctest::LocHarness h;
    loctest::RowsDictionary loc;
    loc.apply("DE");   // No size offset.
    const struct {
        const char* thai;
        const char* french;
    } rows[] = {{"\u0E40\u0E25\u0E48\u0E19", "JOUER"},                                       // Play
                {"\u0E01\u0E33\u0E25\u0E31\u0E07\u0E42\u0E2B\u0E25\u0E14", "CHARGEMENT"}};  // Loading
    for (const auto& row : rows) {
        auto thai = makeField(400, 40, 40);
        auto french = makeField(400, 40, 40);
        loc.writeInArea(*thai, row.thai);
        loc.writeInArea(*french, row.french);
        EXPECT_GE(sizeOf(*thai), 0.8 * sizeOf(*french)) << row.french;
        EXPECT_GE(thai->textHeight(), 0.8 * french->textHeight()) << row.french;
        EXPECT_LE(thai->textHeight() + 5, 40) << row.french;
    }
}

} // namespace
