/*
 * Builds small display-list scenes in code, renders them to pixel buffers and checks the result.
 * Scenes with simple geometry are probed at single pixels against known colours, while text and
 * caching are judged by drawing the same scene by two routes and taking the largest channel
 * difference. The cache tests hold one long-lived renderer against a new one made for each frame,
 * so stale kept content shows up as a difference. A renderer answers false when nothing has
 * changed, so loops over still scenes invalidate it before each render.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/image/Codec.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Screenshot.h"
#include "runtime/text/TextLayout.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>

#include <unistd.h>

using namespace rt;

namespace {

// Plain RGB with no alpha byte, the form that beginFill takes and that rgbAt returns.
constexpr std::uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF;

std::shared_ptr<Shape> rect(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1)
{
    // The rectangle is drawn from the local origin and then moved, so a later rotation or scale
    // acts about its top-left corner. The alpha argument belongs to the fill, not to the object:
    // setAlpha on the result comes on top of it.
    auto s = make<Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

// Straight RGB of a pixel; alpha must be opaque on the stage.
std::uint32_t rgbAt(const Pixels& p, int x, int y)
{
    // The alpha check is an EXPECT, so a pixel that is not opaque is reported and the caller still
    // gets a colour to compare.
    const std::uint32_t v = straightArgb(p.at(x, y));
    EXPECT_EQ(v >> 24, 0xFFu) << "at " << x << "," << y;
    return v & 0xFFFFFF;
}

::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected, int tolerance = 3)
{
    // Channels are compared one at a time, because a difference of the packed numbers would weigh
    // red far more than blue. For example 0xFF7F7F is near 0xFF8080: the channels differ by 0, 1
    // and 1.
    for (int shift : {16, 8, 0}) {
        const int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << fmt::format("{:06X} is not near {:06X}", actual, expected);
    }
    return ::testing::AssertionSuccess();
}

// The position is in stage pixels, the colour is what rgbAt should give there.
struct Probe {
    int x, y;
    std::uint32_t rgb;
};

// GoogleTest constructs the fixture anew for each test, so no test sees another's children or
// renderer state. Within one test the frame buffer lives on from render to render, which the
// skipping of unchanged frames depends on.
class RenderTest : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = make<Stage>(40, 40);
    Renderer renderer;
    Pixels frame;
};

TEST_F(RenderTest, SceneTable)
{
    // Each row builds a scene on an empty 40 x 40 stage and names pixels to look at. Probes sit on
    // both sides of an edge where they can, so a shape that is too large fails as well as one that
    // is missing.
    const struct {
        const char* what;
        std::function<void(Stage&)> build;
        std::vector<Probe> probes;
    } rows[] = {
        {"rectangle at its position", [](Stage& s) { s.addChild(rect(10, 10, 10, 10, kRed)); },
         {{15, 15, kRed}, {10, 10, kRed}, {19, 19, kRed}, {9, 15, kWhite}, {20, 15, kWhite}, {15, 21, kWhite}}},
        {"half alpha over white",
         [](Stage& s) {
             // Half red over white leaves red at 255 and brings green and blue to 255 * 0.5 =
             // 127.5, hence the expected 0xFF8080.
             auto r = rect(0, 0, 20, 20, kRed);
             r->setAlpha(0.5);
             s.addChild(r);
         },
         {{5, 5, 0xFF8080}, {25, 25, kWhite}}},
        {"alpha of a parent applies to its child",
         [](Stage& s) {
             auto parent = make<Sprite>();
             parent->setAlpha(0.5);
             parent->addChild(rect(0, 0, 20, 20, kBlue));
             s.addChild(parent);
         },
         {{5, 5, 0x8080FF}}},
        {"child rotated 90 degrees",
         [](Stage& s) {
             // A quarter turn takes local (x, y) to (-y, x), so the 10 x 4 bar covers x 16 to 20
             // and y 20 to 30 on the stage. The probe at 25,21 would be red if the bar were not
             // turned.
             auto parent = make<Sprite>();
             parent->setX(20);
             parent->setY(20);
             auto bar = rect(0, 0, 10, 4, kRed);
             bar->setRotation(90);
             parent->addChild(bar);
             s.addChild(parent);
         },
         {{18, 25, kRed}, {18, 29, kRed}, {25, 21, kWhite}, {21, 25, kWhite}}},
        {"scaled parent",
         [](Stage& s) {
             // The parent's scale applies to the child's position as well as its size: x 5 to 10
             // becomes 10 to 20, and y 5 to 10 becomes 15 to 30.
             auto parent = make<Sprite>();
             parent->setScaleX(2);
             parent->setScaleY(3);
             parent->addChild(rect(5, 5, 5, 5, kRed));
             s.addChild(parent);
         },
         {{12, 20, kRed}, {19, 29, kRed}, {21, 20, kWhite}, {12, 31, kWhite}}},
        {"colour tint",
         [](Stage& s) {
             auto r = rect(0, 0, 20, 20, kRed);
             ColorTransform ct;
             // The tint replaces the fill's colour instead of mixing with it: pure red has no
             // green in it, yet the probe expects full green.
             ct.setColor(0x00FF00);
             r->setColorTransform(ct);
             s.addChild(r);
         },
         {{5, 5, 0x00FF00}, {25, 25, kWhite}}},
        {"invisible objects are skipped",
         [](Stage& s) {
             auto r = rect(0, 0, 20, 20, kRed);
             r->setVisible(false);
             s.addChild(r);
             // The child itself stays visible; only its parent is hidden, and that must be enough
             // to keep it off the stage.
             auto parent = make<Sprite>();
             parent->addChild(rect(20, 20, 20, 20, kBlue));
             parent->setVisible(false);
             s.addChild(parent);
         },
         {{5, 5, kWhite}, {25, 25, kWhite}}},
        {"later children draw over earlier ones",
         [](Stage& s) {
             s.addChild(rect(0, 0, 20, 20, kRed));
             s.addChild(rect(10, 10, 20, 20, kBlue));
         },
         {{5, 5, kRed}, {15, 15, kBlue}}},
        {"sprite graphics under its children",
         [](Stage& s) {
             auto sp = make<Sprite>();
             sp->graphics().beginFill(kRed);
             sp->graphics().drawRect(0, 0, 30, 30);
             sp->addChild(rect(10, 10, 10, 10, kBlue));
             s.addChild(sp);
         },
         {{5, 5, kRed}, {15, 15, kBlue}}},
        {"outline",
         [](Stage& s) {
             auto sh = make<Shape>();
             // No fill is begun, so only the line is drawn. It is centred on the path: 4 units on
             // the left edge at x = 10 cover x 8 to 12, and the inside stays white.
             sh->graphics().lineStyle(4, kBlue);
             sh->graphics().drawRect(10, 10, 20, 20);
             s.addChild(sh);
         },
         {{10, 20, kBlue}, {20, 10, kBlue}, {20, 20, kWhite}}},
        {"rectangle mask clips",
         [](Stage& s) {
             auto big = rect(0, 0, 40, 40, kBlue);
             // The mask's fill is black, but black is expected nowhere: a mask lends its shape and
             // is not painted, though it is a child of the stage.
             auto mask = rect(10, 10, 10, 10, 0);
             s.addChild(big);
             s.addChild(mask);
             big->setMask(mask);
         },
         {{15, 15, kBlue}, {5, 5, kWhite}, {25, 25, kWhite}}},
        {"rectangle mask on whole pixels of a scaled parent cuts a disc crossing its edge",
         [](Stage& s) {
             auto holder = make<Sprite>();
             holder->setX(8);
             holder->setY(8);
             holder->setScaleX(2);
             holder->setScaleY(2);
             auto disc = make<Shape>();
             disc->graphics().beginFill(kBlue);
             // The disc reaches past the mask on the right and at the bottom, so the probes at
             // 31,20 and 28,29 lie inside the disc and are white only because the mask cuts them.
             disc->graphics().drawCircle(10, 6, 5);   // Device x 18 to 38, y 10 to 30.
             auto mask = rect(0, 0, 11, 10, 0);        // Device x 8 to 30, y 8 to 28.
             holder->addChild(disc);
             holder->addChild(mask);
             disc->setMask(mask);
             s.addChild(holder);
         },
         {{20, 20, kBlue}, {29, 20, kBlue}, {31, 20, kWhite}, {36, 20, kWhite}, {28, 27, kBlue}, {28, 29, kWhite}}},
        {"two-part mask clips and is not drawn",
         [](Stage& s) {
             auto big = make<Sprite>();
             big->addChild(rect(0, 0, 40, 40, kBlue));
             // The two parts lie in opposite corners. Clipping to the mask's bounding box would
             // leave 20,20 blue, so that probe checks that the real shape is used.
             auto mask = make<Sprite>();
             mask->addChild(rect(0, 0, 10, 10, kRed));
             mask->addChild(rect(30, 30, 10, 10, kRed));
             s.addChild(big);
             s.addChild(mask);
             big->setMask(mask);
         },
         {{5, 5, kBlue}, {35, 35, kBlue}, {20, 20, kWhite}, {35, 5, kWhite}}},
        {"glow paints around the object",
         [](Stage& s) {
             auto r = rect(15, 15, 10, 10, kBlue);
             GlowFilter g;
             g.color = kRed;
             // A small blur with a high strength drives the glow to nearly full red right beside
             // the object, at 14,20 and 20,25, while the far corner stays white.
             g.blurX = g.blurY = 4;
             g.strength = 4;
             r->setFilters({Filter::makeGlow(g)});
             s.addChild(r);
         },
         {{20, 20, kBlue}, {14, 20, kRed}, {20, 25, kRed}, {2, 2, kWhite}}},
        {"drop shadow falls down and right",
         [](Stage& s) {
             auto r = rect(10, 10, 10, 10, kBlue);
             DropShadowFilter d;
             // The object ends at 20 on both axes, so the probe at 22,22 can only be shadow.
             // Without blur the shadow has hard edges and is full black there.
             d.distance = 6;
             d.blurX = d.blurY = 0;
             r->setFilters({Filter::makeShadow(d)});
             s.addChild(r);
         },
         {{15, 15, kBlue}, {22, 22, 0x000000}, {8, 8, kWhite}}},
        {"bitmap",
         [](Stage& s) {
             auto data = std::make_shared<BitmapData>(4, 4, false, 0xFF00FF00);
             // One odd pixel in the corner fixes orientation and sampling. At scale 2 it covers
             // stage pixels 30 and 31 on each axis, and 32,32 must already be clean green, with no
             // blending between neighbours.
             data->setPixel32(0, 0, 0xFFFF0000);
             auto b = make<Bitmap>(data);
             b->setX(30);
             b->setY(30);
             b->setScaleX(2);
             b->setScaleY(2);
             s.addChild(b);
         },
         {{30, 30, kRed}, {31, 31, kRed}, {32, 32, 0x00FF00}, {37, 37, 0x00FF00}, {29, 29, kWhite}}},
        {"tinted half-transparent bitmap",
         [](Stage& s) {
             // The tint changes the colour and keeps the bitmap's own alpha. 0x80 is 128/255, so
             // white shows through with 127 of 255, which gives 0x7F7FFF.
             auto b = make<Bitmap>(std::make_shared<BitmapData>(10, 10, true, 0x80FF0000));
             ColorTransform ct;
             ct.setColor(0x0000FF);
             b->setColorTransform(ct);
             s.addChild(b);
         },
         {{5, 5, 0x7F7FFF}, {15, 15, kWhite}}},
        {"bitmap fill",
         [](Stage& s) {
             // The bitmap is only 2 x 2 while the probe is at 5,5, so the fill has to go on beyond
             // the bitmap's own size.
             auto data = std::make_shared<BitmapData>(2, 2, false, 0xFF0000FF);
             auto sh = make<Shape>();
             sh->graphics().beginBitmapFill(data);
             sh->graphics().drawRect(0, 0, 10, 10);
             s.addChild(sh);
         },
         {{5, 5, kBlue}, {15, 15, kWhite}}},
        {"text field background and glyphs",
         [](Stage& s) {
             auto t = make<TextField>();
             // The box is 20 high, so the probe at 5,30 checks that the background stops at the
             // box. The one at 38,5 lies right of the glyph and must show plain background.
             t->setBoxSize(40, 20);
             t->setBackground(true);
             t->setBackgroundColor(0x00FF00);
             TextFormat f;
             f.size = 30;
             t->setDefaultTextFormat(f);
             t->setText("\xE2\x96\x88");   // A full block covers the middle of its box.
             s.addChild(t);
         },
         {{38, 5, 0x00FF00}, {8, 12, 0x000000}, {5, 30, kWhite}}},
    };
    for (const auto& row : rows) {
        // Rows share the fixture's stage, renderer and buffer. The stage is emptied so that
        // nothing of the row before remains, and invalidate makes sure that a frame is drawn.
        stage->removeChildren();
        row.build(*stage);
        renderer.invalidate();
        // Fatal on purpose: without a new frame the probes would read the picture of the row
        // before.
        ASSERT_TRUE(renderer.render(*stage, frame)) << row.what;
        for (const auto& p : row.probes)
            EXPECT_TRUE(near(rgbAt(frame, p.x, p.y), p.rgb, 6)) << row.what << " at " << p.x << "," << p.y;
    }
}

TEST_F(RenderTest, UnchangedFramesAreSkipped)
{
    auto r = rect(0, 0, 10, 10, kRed);
    stage->addChild(r);
    // The bitmap starts fully transparent and lies over the rectangle's corner, so it has no
    // influence on the picture until one of its pixels is set.
    auto data = std::make_shared<BitmapData>(2, 2, true, 0);
    stage->addChild(make<Bitmap>(data));
    EXPECT_TRUE(renderer.render(*stage, frame));
    EXPECT_FALSE(renderer.render(*stage, frame));
    // The rectangle moves from x 0..10 to 5..15. The probe at 2,5 lies in the strip it has left,
    // so it also checks that the old picture was cleared.
    r->setX(5);
    EXPECT_TRUE(renderer.render(*stage, frame));
    EXPECT_TRUE(near(rgbAt(frame, 2, 5), kWhite));
    // Drawing the change must settle it, otherwise each later frame would count as changed.
    EXPECT_FALSE(renderer.render(*stage, frame));
    data->setPixel32(0, 0, 0xFF0000FF);   // Bitmap pixels change without touching the display list.
    EXPECT_TRUE(renderer.render(*stage, frame));
    EXPECT_TRUE(near(rgbAt(frame, 0, 0), kBlue));
    Pixels other;
    EXPECT_TRUE(renderer.render(*stage, other));   // Another buffer is drawn.
}

// The largest difference of any channel between two pictures of the same size.
int maxDifference(const Pixels& a, const Pixels& b)
{
    // A size mismatch is reported but does not stop the function, which is why the loop runs only
    // to the shorter length. The values are compared as stored, alpha included: 0xFF102030 against
    // 0xFF102233 gives 3, from the blue channel.
    EXPECT_EQ(a.argb.size(), b.argb.size());
    int most = 0;
    for (size_t i = 0; i < std::min(a.argb.size(), b.argb.size()); ++i)
        for (int shift : {24, 16, 8, 0})
            most = std::max(most, std::abs(int((a.argb[i] >> shift) & 0xFF) - int((b.argb[i] >> shift) & 0xFF)));
    return most;
}

// A long text draws its later paragraphs, coloured links included, as a field holding only
// that paragraph draws it at the same place.
TEST(RenderText, LaterParagraphsOfALongTextDrawAsAlone)
{
    auto sheet = std::make_shared<StyleSheet>();
    // The link colour is unlike anything else in the text, so the search for orange at the end of
    // the test can only find a link.
    sheet->styles["a"].color = 0xFF9715;
    const auto paragraph = [](int i) {
        return "<b>Part " + std::to_string(i) + "</b> of a long text, <a href='x'>linked</a> and wrapped in its box";
    };
    // Both fields come from here, so width, wrapping and style are the same and one paragraph
    // breaks into the same lines in either.
    const auto field = [&](const std::string& html) {
        auto f = make<TextField>();
        f->setMultiline(true);
        f->setWordWrap(true);
        f->setBoxSize(200, 15000);
        f->setStyleSheet(sheet);
        f->setHtmlText(html);
        return f;
    };
    std::string html;
    // The newlines set the paragraphs apart. The space above paragraph 90 has to fill the 10
    // pixels left free above its first line, or the end of paragraph 89 would show in one picture
    // only.
    for (int i = 0; i < 100; ++i)
        html += paragraph(i) + "\n\n";
    auto whole = field(html);
    // Checks that the text really is long. A paragraph has about 53 characters once its tags are
    // gone, so 100 of them give roughly 5300.
    ASSERT_GT(whole->text().size(), 5000u);
    const int shown = 90;
    int line = 0;
    // With a start position of 0, rfind matches only at the beginning of the line. The space after
    // the number keeps a longer number from matching. If no line fits, the loop ends at numLines
    // and the assertion below stops the test before the index is used.
    while (line < whole->numLines() && whole->getLineText(line).rfind("Part " + std::to_string(shown) + " ", 0) != 0)
        ++line;
    ASSERT_LT(line, whole->numLines());
    auto alone = field(paragraph(shown));
    // Puts the first line of the lone paragraph at stage y 10 and the same line of the long text
    // on top of it. If the lone line starts at 2 and the other at 1802, top is 8 and the long
    // field goes to 8 - 1800 = -1792, so its line also lands at 10.
    const double top = 10 - alone->layout().lines.front().y;
    alone->setY(top);
    whole->setY(top - (whole->layout().lines[size_t(line)].y - alone->layout().lines.front().y));

    Renderer renderer;
    Pixels expected, actual;
    // Ending the stage here keeps paragraph 91 and later ones out of the second picture, as the
    // lone field has nothing to match them.
    auto stage = make<Stage>(200, int(10 + alone->textHeight()));   // Down to the paragraph's end.
    stage->addChild(alone);
    ASSERT_TRUE(renderer.render(*stage, expected));
    stage->removeChildren();
    stage->addChild(whole);
    ASSERT_TRUE(renderer.render(*stage, actual));
    EXPECT_LE(maxDifference(actual, expected), 2);
    // Equal pictures could both have lost the link's colour, so at least one pixel close to
    // 0xFF9715 is required as well. The ranges leave room for antialiased edges.
    bool orange = false;
    for (std::uint32_t v : actual.argb)
        orange = orange || ((v >> 16 & 0xFF) > 0xE0 && (v >> 8 & 0xFF) > 0x70 && (v >> 8 & 0xFF) < 0xB0 && (v & 0xFF) < 0x40);
    EXPECT_TRUE(orange) << "the link shows in its colour";
}

// Character boxes are measured from the layout the field draws: asked for after drawing,
// they are those of a field that was never drawn.
TEST(RenderText, CharBoxesAfterDrawingMatchAnUndrawnField)
{
    std::string text;
    // The tab and the two-character line ends are there because they take up indices in the text
    // without being ordinary glyphs, which makes a shift between index and box easy to provoke.
    for (int i = 0; i < 120; ++i)
        text += "Part " + std::to_string(i) + " of a long text,\twrapped in its box\r\n";
    const auto field = [&] {
        auto f = make<TextField>();
        f->setMultiline(true);
        f->setWordWrap(true);
        f->setBoxSize(150, 400);
        f->setText(text);
        return f;
    };
    // The two fields are set up alike; only the first is put on a stage and rendered.
    auto drawn = field(), fresh = field();
    ASSERT_GT(drawn->text().size(), 4096u);
    Renderer renderer;
    Pixels pixels;
    auto stage = make<Stage>(150, 400);
    stage->addChild(drawn);
    // The first pass draws because the renderer is new, the others because the field has moved;
    // each asserts that a frame was really drawn.
    for (double y : {0.0, -300.0, -900.0}) {
        drawn->setY(y);
        ASSERT_TRUE(renderer.render(*stage, pixels));
    }
    // Checked first, since a different number of lines would make the comparison of single
    // characters meaningless.
    ASSERT_EQ(drawn->numLines(), fresh->numLines());
    for (int c = 0; c < fresh->length(); ++c) {
        const auto a = *drawn->getCharBoundaries(c), b = *fresh->getCharBoundaries(c);
        // Exact equality, without a tolerance: drawing must not alter the measured layout even by
        // a rounding step.
        ASSERT_EQ(a.x, b.x) << "char " << c;
        ASSERT_EQ(a.y, b.y) << "char " << c;
        ASSERT_EQ(a.width, b.width) << "char " << c;
        ASSERT_EQ(a.height, b.height) << "char " << c;
    }
    // Makes sure that the loop above also covered text beyond the 400 units of the box, not only
    // lines that can be seen.
    EXPECT_GT(drawn->getCharBoundaries(drawn->length() - 1)->y, 400) << "the last line is far below the box";
}

// Colour and underline changes inside a run of one font: the text draws where the same
// text in one colour draws, each character in its own colour, the underline only under
// the underlined characters.
TEST(RenderText, LooksChangingInsideARunDrawOnTheirOwnCharacters)
{
    // The strings red and underlined have one mark per character of the text without tags, in text
    // order: "..xxx.." marks characters 2 to 4, the "cde" of the first row. The words use letters
    // without descenders, because the test takes anything dark below the baseline for an
    // underline.
    const struct {
        const char* what;
        std::string plain, marked;
        std::string red, underlined;   // Per character: 'x' where it is so.
    } rows[] = {
        {"colour inside a word", "abcdeoa", "ab<font color='#FF0000'>cde</font>oa", "..xxx..", "......."},
        {"colour at the start and the end", "nomnom", "<font color='#FF0000'>no</font>mn<font color='#FF0000'>om</font>", "xx..xx",
         "......"},
        {"underline inside a word", "acemnor", "ac<u>emn</u>or", ".......", "..xxx.."},
        {"red and underlined", "xaemnx", "x<u>a<font color='#FF0000'>em</font></u>nx", "..xx..", ".xxx.."},
        {"right to left", "\u05e9\u05dc\u05d5\u05dd\u05e9\u05dc", "\u05e9<font color='#FF0000'>\u05dc\u05d5</font>\u05dd\u05e9\u05dc", ".xx...",
         "......"},
    };
    const auto field = [](const std::string& html) {
        auto f = make<TextField>();
        f->setBoxSize(300, 70);
        f->setHtmlText("<font size='40'>" + html + "</font>");
        return f;
    };
    Renderer renderer;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto plain = field(row.plain), marked = field(row.marked);
        // Pixels can be compared only if both markups yield the same characters, and the length
        // check after this one keeps the lookups by character index within the mark strings.
        ASSERT_EQ(plain->text(), marked->text());
        ASSERT_EQ(size_t(marked->length()), row.red.size());
        // New buffers for each row, so neither render can be skipped as unchanged.
        Pixels expected, actual;
        auto stage = make<Stage>(300, 70);
        stage->addChild(plain);
        ASSERT_TRUE(renderer.render(*stage, expected));
        stage->removeChildren();
        stage->addChild(marked);
        ASSERT_TRUE(renderer.render(*stage, actual));

        const auto& line = marked->layout().lines.front();
        // The field stands unscaled at 0,0, so layout coordinates can be used directly as stage
        // pixels.
        const int baseline = int(std::lround(line.y + line.ascent));
        // Finds the character by its box rather than by counting from the left, which also works
        // for right-to-left text, where the first character stands at the right. One pixel is left
        // out at either side because neighbouring glyphs may mix there: a box from 10 to 30
        // accepts columns 11 to 28.
        const auto columnOf = [&](int x) {
            for (int c = 0; c < marked->length(); ++c) {
                const auto box = *marked->getCharBoundaries(c);
                if (x >= box.x + 1 && x < box.right() - 1)
                    return c;
            }
            return -1;   // Near a character's edge, or outside the text.
        };
        bool red = false;
        int underlineDark = 0, otherDark = 0;
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 300; ++x) {
                const std::uint32_t a = straightArgb(actual.at(x, y)), e = straightArgb(expected.at(x, y));
                const int c = columnOf(x);
                const bool inRed = c >= 0 && row.red[size_t(c)] == 'x';
                const bool inUnderline = c >= 0 && row.underlined[size_t(c)] == 'x';
                // Black and red text both take green from 255 down to 0 on white, so green
                // measures how much of a pixel the glyph covers, whatever its colour. Blue falls
                // for both colours too and serves the same purpose for underlines.
                const int green = int(a >> 8 & 0xFF), blue = int(a & 0xFF), r = int(a >> 16 & 0xFF);
                if (y < baseline) {
                    // Above the baseline the glyphs cover what the plain glyphs cover.
                    ASSERT_LE(std::abs(green - int(e >> 8 & 0xFF)), 2) << x << "," << y;
                    // Only pixels at least about half covered are judged by colour; fainter ones
                    // are too close to white. In black text red falls along with green, so it too
                    // must be below 0x80, while in red text it stays high.
                    if (c >= 0 && green < 0x80) {
                        if (inRed) {
                            ASSERT_GT(r, 0xE0) << "char " << c << " is red at " << x << "," << y;
                            red = true;
                        } else {
                            ASSERT_LT(r, 0x80) << "char " << c << " is black at " << x << "," << y;
                        }
                    }
                } else if (y > baseline + 1 && c >= 0 && blue < 0x80) {
                    // The baseline row and the one after it are left out, since rounding and soft
                    // glyph edges may darken them. What is dark further down counts for the
                    // underline or against it, according to the character above.
                    ++(inUnderline ? underlineDark : otherDark);
                }
            }
        // The flag is set only once a red pixel has been seen, so a row whose marked characters
        // drew nothing dark fails here instead of passing unnoticed.
        EXPECT_EQ(red, row.red.find('x') != std::string::npos);
        EXPECT_EQ(otherDark, 0) << "nothing below the baseline but the underline";
        EXPECT_EQ(underlineDark > 0, row.underlined.find('x') != std::string::npos);
    }
}

// Makes one of three test shapes: 0 a rectangle, 1 a circle, any other kind a rounded rectangle.
// The circle is centred on its origin, while the others have their corner there and so turn about
// that corner.
std::shared_ptr<Shape> outlined(int kind, double x, double y, double rotation)
{
    auto s = make<Shape>();
    auto& g = s->graphics();
    g.lineStyle(kind == 1 ? 0 : 2, 0x333333);
    // Each kind gets its own shade, for example 0x3050A0 + 2 * 0x202020 = 0x7090E0 for kind 2. The
    // fill is not quite opaque, so a picture composed twice or over the wrong background differs.
    g.beginFill(0x3050A0 + 0x202020 * std::uint32_t(kind), 0.9);
    switch (kind) {
    case 0: g.drawRect(0, 0, 30, 20); break;
    case 1: g.drawCircle(0, 0, 12); break;
    default: g.drawRoundRect(0, 0, 34, 22, 10); break;
    }
    s->setX(x);
    s->setY(y);
    s->setRotation(rotation);
    return s;
}

// A renderer that keeps what it drew between frames shows what a fresh one shows, whatever
// changes from frame to frame.
TEST(RenderCache, EveryFrameMatchesAFreshRenderer)
{
    // build runs once on an empty stage and change runs before frames 1, 2 and 3, never before
    // frame 0. The rows rely on child indices, so the order in which build adds its children
    // matters to change.
    const struct {
        const char* what;
        std::function<void(Stage&)> build;
        std::function<void(Stage&, int frame)> change;
        // Where a shape is cut by the edge of the picture, cairo's direct drawing differs a
        // little from the whole one that a cached image holds.
        int tolerance = 2;
    } rows[] = {
        {"still, rotated, half-transparent outlines",
         [](Stage& s) {
             s.addChild(outlined(0, 10, 8, 20));
             s.addChild(outlined(1, 40, 30, 0));
             s.addChild(outlined(2, 20, 34, 65));
         },
         [](Stage&, int) {}},
        {"moves by whole units",
         [](Stage& s) { s.addChild(outlined(2, 5, 5, 30)); },
         [](Stage& s, int) { s.getChildAt(0)->setX(s.getChildAt(0)->x() + 3); }},
        {"moves by fractions",
         [](Stage& s) { s.addChild(outlined(1, 20, 20, 0)); },
         [](Stage& s, int frame) { s.getChildAt(0)->setY(20 + 0.37 * frame); }},
        {"slides in from beyond the edge",
         [](Stage& s) { s.addChild(outlined(0, -25, 30, 10)); },
         [](Stage& s, int) { s.getChildAt(0)->setX(s.getChildAt(0)->x() + 9); },
         12},
        {"too large to keep whole, scrolled by whole units",
         [](Stage& s) {
             // At this scale the 34 x 22 shape measures 1360 x 1100 units, many times the 64 x 64
             // stage, and only part of its inside can be seen.
             auto big = outlined(2, -600, -500, 3);
             big->setScaleX(40);
             big->setScaleY(50);
             s.addChild(big);
         },
         [](Stage& s, int) { s.getChildAt(0)->setX(s.getChildAt(0)->x() + 5); }},
        {"drawn again in another colour",
         [](Stage& s) { s.addChild(outlined(1, 30, 30, 0)); },
         [](Stage& s, int frame) {
             // The object stays the same while its contents change: red in frames 1 and 3, blue in
             // frame 2. An image kept by object identity alone would show the colour of the frame
             // before.
             auto& g = static_cast<Shape*>(s.getChildAt(0))->graphics();
             g.clear();
             g.beginFill(frame % 2 ? kRed : kBlue);
             g.drawCircle(0, 0, 12);
         }},
        {"fading and tinted through its parent",
         [](Stage& s) {
             auto parent = make<Sprite>();
             parent->addChild(outlined(2, 12, 12, 15));
             s.addChild(parent);
         },
         [](Stage& s, int frame) {
             // Only the parent changes, with alpha 0.8, 0.6 and 0.4; the child's own drawing is
             // untouched. The tint set in frame 2 is still there in frame 3, so both effects are
             // also seen together.
             s.getChildAt(0)->setAlpha(1 - 0.2 * frame);
             if (frame == 2) {
                 ColorTransform ct;
                 ct.setColor(0x00FF00);
                 s.getChildAt(0)->setColorTransform(ct);
             }
         }},
        {"sprite graphics under its children, inside a glow",
         [](Stage& s) {
             auto sp = make<Sprite>();
             sp->graphics().beginFill(kRed, 0.8);
             sp->graphics().drawRoundRect(0, 0, 40, 30, 12);
             sp->addChild(outlined(1, 20, 15, 0));
             sp->setX(10);
             sp->setY(12);
             sp->setRotation(8);
             GlowFilter glow;
             glow.color = kBlue;
             glow.blurX = glow.blurY = 4;
             sp->setFilters({Filter::makeGlow(glow)});
             s.addChild(sp);
         },
         [](Stage&, int) {}},
        {"under a round mask",
         [](Stage& s) {
             auto big = outlined(0, 4, 4, 5);
             // Scaled to 60 x 50 so that the shape reaches beyond the round mask and is cut by its
             // curved edge.
             big->setScaleX(2);
             big->setScaleY(2.5);
             auto mask = make<Shape>();
             mask->graphics().beginFill(0);
             mask->graphics().drawCircle(32, 32, 20);
             s.addChild(big);
             s.addChild(mask);
             big->setMask(mask);
         },
         [](Stage&, int) {}},
        {"under a rectangle mask on whole pixels, crossing its edge; the mask moved by whole pixels, then by half",
         [](Stage& s) {
             auto holder = make<Sprite>();
             holder->addChild(outlined(1, 30, 30, 0));
             holder->addChild(outlined(2, 20, 36, 10));
             auto mask = rect(12, 14, 30, 28, 0);
             s.addChild(holder);
             s.addChild(mask);
             holder->setMask(mask);
         },
         [](Stage& s, int frame) {
             auto* holder = static_cast<Sprite*>(s.getChildAt(0));
             // The circle has radius 12, so its right side goes to 46, 50 and 54, past the mask's
             // right edge at 42, 45 and 45.5 in the same frames. The last edge falls in the middle
             // of a pixel, where a cut on whole pixels would no longer do.
             holder->getChildAt(0)->setX(30 + 4 * frame);
             if (frame == 2)
                 s.getChildAt(1)->setX(15);
             else if (frame == 3)
                 s.getChildAt(1)->setX(15.5);
         }},
        {"replaced by a new shape",
         [](Stage& s) { s.addChild(outlined(0, 10, 10, 0)); },
         [](Stage& s, int frame) {
             // Kinds 1, 2 and 0 follow each other, each in a new object, so frame 3 looks like
             // frame 0 again without sharing its shape.
             s.removeChildAt(0);
             s.addChild(outlined(frame % 3, 10, 10, 0));
         }},
        {"built again each frame, the same",
         [](Stage& s) { s.addChild(outlined(2, 10.25, 10, 20)); },
         [](Stage& s, int) {
             // A new object with the same contents and position: the picture must not change,
             // whether or not an earlier image is used for it.
             s.removeChildAt(0);
             s.addChild(outlined(2, 10.25, 10, 20));
         }},
        {"built again after a frame without it",
         [](Stage& s) { s.addChild(outlined(1, 30, 30, 0)); },
         [](Stage& s, int frame) {
             if (frame == 1)
                 s.removeChildAt(0);
             else if (frame == 2)
                 s.addChild(outlined(1, 31, 30, 0));   // Whole pixels away.
         }},
        {"copies side by side, one drawn again",
         [](Stage& s) {
             s.addChild(outlined(0, 2, 2, 0));
             s.addChild(outlined(0, 30, 40, 0));
         },
         [](Stage& s, int frame) {
             if (frame != 2)
                 return;
             // The first two children started as equal drawings. Once this one is redrawn, the
             // other must keep its rectangle, so an image they share may not be altered in place.
             auto& g = static_cast<Shape*>(s.getChildAt(0))->graphics();
             g.clear();
             g.beginFill(kRed);
             g.drawCircle(15, 10, 9);
         }},
        {"copies at other fractions, scales and tints",
         [](Stage& s) {
             for (int i = 0; i < 4; ++i)
                 s.addChild(outlined(1, 14 + 30 * (i % 2), 14 + 30 * (i / 2), 0));
         },
         [](Stage& s, int frame) {
             if (frame != 1)
                 return;
             // Each of three copies departs from the first in one way only: by half a pixel, by
             // scale or by tint. Child 0 stays as it was and must not take on any of these.
             s.getChildAt(1)->setX(s.getChildAt(1)->x() + 0.5);
             s.getChildAt(2)->setScaleX(0.7);
             ColorTransform ct;
             ct.setColor(0x00FF00);
             s.getChildAt(3)->setColorTransform(ct);
             s.addChild(outlined(1, 30, 30, 45));   // Turned: a circle still, drawn otherwise.
         }},
    };
    for (const auto& row : rows) {
        auto stage = make<Stage>(64, 64);
        row.build(*stage);
        // Lives through all four frames of a row, so whatever it keeps from one frame can affect
        // the next; it starts empty for each row.
        Renderer kept;
        Pixels frame;
        for (int f = 0; f < 4; ++f) {
            if (f > 0)
                row.change(*stage, f);
            // Some rows change nothing between frames. Without this, render would return false for
            // them and the assertion would fail.
            kept.invalidate();
            ASSERT_TRUE(kept.render(*stage, frame)) << row.what;
            // Made anew for each frame, so it has no earlier images to draw from and serves as the
            // reference.
            Renderer fresh;
            Pixels expected;
            fresh.render(*stage, expected);
            EXPECT_LE(maxDifference(frame, expected), row.tolerance) << row.what << ", frame " << f;
        }
    }
}

// More drawings come to rest on the same frame than the cache keeps in one, and one larger
// than that, which it keeps once its memory is in: what each shows when it is kept must be
// what it shows then, with the large one and one of the others drawn again in between and
// another moved.
TEST(RenderCache, DrawingsComingToRestTogetherShowTheirLatestLook)
{
    auto stage = make<Stage>(800, 600);
    auto large = make<Shape>();
    // Clears and redraws the same outline, so that two calls differ in nothing but the fill
    // colour.
    auto drawLarge = [&large](std::uint32_t rgb) {
        auto& g = large->graphics();
        g.clear();
        g.lineStyle(2, 0x333333);
        g.beginFill(rgb);
        g.drawRoundRect(30, 30, 740, 540, 40);
    };
    drawLarge(kBlue);
    stage->addChild(large);
    for (int i = 0; i < 80; ++i) {
        // Each its own colour, so that none shares another's image; 80 x 80 pixels each.
        auto disc = make<Shape>();
        disc->graphics().lineStyle(2, 0x333333);
        // The sum may carry from one channel into the next for higher values of i, but it is still
        // different for each disc.
        disc->graphics().beginFill(0x305090 + 0x010203 * std::uint32_t(i));
        disc->graphics().drawCircle(0, 0, 37);
        disc->setX(40 + 70 * (i % 9));
        disc->setY(40 + 50 * (i / 9));
        stage->addChild(disc);
    }
    Renderer kept;
    Pixels frame;
    for (int f = 0; f < 10; ++f) {
        if (f == 2) {
            // The large shape is child 0, so disc i is child i + 1: child 80 is the last disc and
            // child 79 the one before it, which is moved.
            auto& g = static_cast<Shape*>(stage->getChildAt(80))->graphics();
            g.clear();
            g.beginFill(kRed);
            g.drawCircle(0, 0, 30);
            stage->getChildAt(79)->setX(stage->getChildAt(79)->x() + 3);
        } else if (f == 4) {
            drawLarge(0x00FF00);
        }
        kept.invalidate();
        ASSERT_TRUE(kept.render(*stage, frame));
        Renderer fresh;
        Pixels expected;
        fresh.render(*stage, expected);
        ASSERT_LE(maxDifference(frame, expected), 2) << "frame " << f;
    }
    // Both renderers could agree on an outdated picture, so the two changes are also looked for by
    // colour. Disc 79 has its centre at 530,440 and lies on top; 700,300 is right of the discs,
    // which end before 640, so only the large shape is seen there.
    EXPECT_TRUE(near(rgbAt(frame, 40 + 70 * 7, 40 + 50 * 8), kRed));
    EXPECT_TRUE(near(rgbAt(frame, 700, 300), 0x00FF00));
}

// Large drawings shown one after the other, each for two frames: the cache keeps some after
// they are gone and gives the memory of the oldest to later ones, which must not show what
// that memory held. The stage shows the top-left corner: filled for a square, empty for a disc.
TEST(RenderCache, ImagesOfGoneDrawingsLeaveNothingInLaterOnes)
{
    auto stage = make<Stage>(48, 48);
    Renderer kept;
    Pixels frame;
    for (int i = 0; i < 14; ++i) {
        auto s = make<Shape>();
        // A new colour for each drawing, so remains of an earlier one can be told from the present
        // one.
        s->graphics().beginFill(0x20A040 + 0x100008 * std::uint32_t(i));
        if (i % 2)
            s->graphics().drawCircle(470, 470, 470);
        else
            s->graphics().drawRoundRect(0, 0, 940, 940, 8);
        // The offset brings the shape's own area from about 10,10 to 70,58 onto the stage. That is
        // inside the square, past its rounded corner, but outside the circle: even its nearest
        // point is some 570 units from the centre, against a radius of 470. Pixels left over from
        // a square would therefore show on the white stage of the disc that follows.
        s->setX(-10 - i);
        s->setY(-10);
        // The stage is empty only for the first drawing; after that the previous one has to go
        // first, so that each is seen alone.
        if (stage->numChildren())
            stage->removeChildAt(0);
        stage->addChild(s);
        for (int f = 0; f < 3; ++f) {
            kept.invalidate();
            ASSERT_TRUE(kept.render(*stage, frame));
            Renderer fresh;
            Pixels expected;
            fresh.render(*stage, expected);
            ASSERT_LE(maxDifference(frame, expected), 2) << "drawing " << i << ", frame " << f;
        }
    }
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheStage)
{
    stage->addChild(rect(0, 0, 10, 10, kRed));
    // The process id in the name keeps test processes that run at the same time from writing to
    // the same file.
    const auto path = std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(writeStagePng(*stage, path));
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // Removed before the contents are checked, so a picture that fails to decode leaves no file
    // behind.
    std::filesystem::remove(path);
    // Decoding the file again tests the whole way from stage to disk: size, colour order and the
    // white background.
    const auto decoded = decodeImage(bytes);
    ASSERT_TRUE(decoded.pixels) << decoded.error;
    EXPECT_EQ(decoded.pixels->width, 40);
    EXPECT_TRUE(near(straightArgb(decoded.pixels->at(5, 5)) & 0xFFFFFF, kRed));
    EXPECT_TRUE(near(straightArgb(decoded.pixels->at(20, 20)) & 0xFFFFFF, kWhite));
}

TEST(BitmapDataDraw, DrawsAnInvisibleSourceButNotItsInvisibleChildren)
{
    auto source = make<Sprite>();
    source->addChild(rect(0, 0, 4, 4, kRed));
    auto hidden = rect(4, 4, 4, 4, kBlue);
    hidden->setVisible(false);
    source->addChild(hidden);
    // Each of the source's own settings would spoil the result if it were used: hidden it would
    // draw nothing, at x 100 it would miss the 8 x 8 target, and at alpha 0.1 the red would be
    // faint. Only the matrix passed to draw places it.
    source->setVisible(false);
    source->setX(100);   // Its own transform is not used.
    source->setAlpha(0.1);
    BitmapData target(8, 8, true, 0);
    Matrix m;
    m.translate(1, 1);
    target.draw(*source, m);
    // The matrix moves the red square to 1..5, so 2,2 is inside it and 0,0 outside. The hidden
    // child would have covered 6,6.
    EXPECT_EQ(target.getPixel32(2, 2), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(0, 0), 0u);
    EXPECT_EQ(target.getPixel32(6, 6), 0u);
}

TEST(BitmapDataDraw, DrawsOverWhatIsThereWithTheColourTransform)
{
    auto source = rect(0, 0, 4, 4, kRed);
    BitmapData target(8, 8, false, 0xFF0000FF);
    // Read before drawing, to show that draw itself counts as a change of the bitmap.
    const std::uint64_t before = target.revision();
    ColorTransform half;
    half.alphaMultiplier = 0.5;
    target.draw(*source, {}, &half);
    EXPECT_GT(target.revision(), before);
    const std::uint32_t mixed = target.getPixel32(1, 1);
    EXPECT_EQ(mixed >> 24, 0xFFu);
    // Half red over opaque blue gives 127.5 for both channels, hence 0x800080, and the alpha of an
    // opaque bitmap stays at 0xFF. The pixel at 6,6 lies outside the source and must keep its
    // blue.
    EXPECT_TRUE(near(mixed & 0xFFFFFF, 0x800080));
    EXPECT_EQ(target.getPixel32(6, 6), 0xFF0000FFu);
}

// Drawing into a bitmap what a renderer shows copies that renderer's images of the drawings
// seen the same way, and only those: each row changes the scene after the screen has kept
// its images, and the bitmap must show what a fresh drawing shows.
TEST(BitmapDataDraw, WhatTheScreenShowsMatchesAFreshDrawingWhateverChanged)
{
    // change gets the owning pointer by reference, so that a row can destroy the renderer before
    // the bitmap is drawn. Child 0 is the circle, 1 the rounded rectangle and 2 the plain one.
    const struct {
        const char* what;
        std::function<void(Stage&, std::unique_ptr<Renderer>&)> change;
        Matrix matrix;
        std::optional<ColorTransform> tint;
    } rows[] = {
        {"unchanged", [](Stage&, auto&) {}, {}, {}},
        {"drawn again in another colour, not shown yet",
         [](Stage& s, auto&) {
             auto& g = static_cast<Shape*>(s.getChildAt(0))->graphics();
             g.clear();
             g.beginFill(kBlue);
             g.drawCircle(0, 0, 12);
         },
         {}, {}},
        {"moved by whole pixels", [](Stage& s, auto&) { s.getChildAt(1)->setX(s.getChildAt(1)->x() + 3); }, {}, {}},
        {"moved by a fraction", [](Stage& s, auto&) { s.getChildAt(1)->setY(s.getChildAt(1)->y() + 0.4); }, {}, {}},
        {"hidden for the drawing", [](Stage& s, auto&) { s.getChildAt(2)->setVisible(false); }, {}, {}},
        {"under another matrix", [](Stage&, auto&) {}, Matrix{0.5, 0, 0, 0.5, 3, 2}, {}},
        {"tinted", [](Stage&, auto&) {}, {}, [] { ColorTransform ct; ct.setColor(0x00FF00); return ct; }()},
        {"the renderer gone", [](Stage&, auto& screen) { screen.reset(); }, {}, {}},
    };
    for (const auto& row : rows) {
        auto stage = make<Stage>(64, 64);
        stage->addChild(outlined(1, 20, 20, 0));
        stage->addChild(outlined(2, 30, 30.25, 25));
        stage->addChild(outlined(0, 6, 40, 10));
        auto screen = std::make_unique<Renderer>();
        Pixels frame;
        // Several frames of the unchanged scene give the renderer the chance to keep images. It
        // does not render again after change, so what it holds is the look from before.
        for (int f = 0; f < 3; ++f) {
            screen->invalidate();
            screen->render(*stage, frame);
        }
        row.change(*stage, screen);
        // A row without a tint passes a null pointer, so the call without a colour transform is
        // tested as well.
        const ColorTransform* tint = row.tint ? &*row.tint : nullptr;
        BitmapData drawn(64, 64, false, 0xFFFFFFFF);
        drawn.draw(*stage, row.matrix, tint);
        // Same size and same opaque white as the bitmap above, so any difference comes from the
        // drawing and not from the ground.
        Pixels expected = Pixels::make(64, 64, 0xFFFFFFFF);
        // A temporary renderer that has drawn nothing before, given the same scene, matrix and
        // tint, has to draw everything from the shapes themselves.
        Renderer().renderObject(*stage, expected, row.matrix, true, false, tint);
        EXPECT_LE(maxDifference(drawn.pixels(), expected), 2) << row.what;
    }
}

} // namespace
