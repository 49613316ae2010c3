/*
 * Checks how rt::Library parses and validates its JSON files, from single broken texts to whole
 * asset folders. Broken inputs are matched against messages that name the file, the path inside it
 * and the problem, and a file with a problem must load nothing. Good inputs are compared field by
 * field with the specs they produce. Folder tests show references resolved across files and
 * refusals passed on to dependents, and the last tests load the real assets and play the demo
 * clip.
 */
#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/Library.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using rt::testing_library::TempAssets;
using rt::testing_library::UseLibrary;

namespace {

// Only wraps the text, so a row can pass several symbols separated by commas or something that is
// not a symbol at all, such as 7.
std::string symbols(std::string_view list) { return "{\"symbols\": [" + std::string(list) + "]}"; }

bool hasSymbol(const rt::Library& lib, std::string_view name) { return lib.symbol(name) != nullptr; }

} // namespace

TEST(LibraryLoad, BrokenInputsNameTheFileThePathAndTheProblem)
{
    // Opens a three-frame symbol and its children array, so each row that uses it must close both
    // with ]}. The three frames explain the span rows: [2, 4] runs past frame 3, while spans [1,
    // 2] and [2, 3] share frame 2, so one instance name cannot serve both children.
    const std::string child = R"({"class": "A", "frames": 3, "children": [)";
    // Indexes in the paths count from 0 while frames count from 1. A message may stop short of the
    // full text, for example where the rest comes from the JSON parser. In the first row the input
    // is 13 characters long, so the parser reports column 14, one past the end. The rows without
    // child use a symbol with its default single frame or set their own count, hence ranges such
    // as 1-1.
    const struct { std::string json; std::string message; } rows[] = {
        // The file as a whole.
        {R"({"symbols": [)", "t.json: parse error at line 1, column 14"},
        {"{\"symbols\": [{\"class\": \"\xff\"}]}", "t.json: parse error at line 1"},
        {"[]", "t.json: expected an object with \"symbols\" and \"bitmaps\", got an array"},
        {R"({"symbol": []})", "t.json: unknown key \"symbol\""},
        {R"({"symbols": {}})", "t.json: symbols: expected an array of symbols, got an object"},
        // Symbols.
        {symbols("7"), "t.json: symbols[0]: expected a symbol object, got 7"},
        {symbols(R"({"frames": 2})"), "t.json: symbols[0]: missing \"class\""},
        {symbols(R"({"class": 5})"), "t.json: symbols[0].class: expected a string, got 5"},
        {symbols(R"({"class": ""})"), "t.json: symbols[0].class: class name is empty"},
        {symbols(R"({"class": "A"}, {"class": "A"})"), "t.json: symbols[1].class: class \"A\" is already defined at symbols[0]"},
        {symbols(R"({"class": "A", "frames": 0})"), "t.json: symbols[0].frames: 0 is outside 1..100000"},
        {symbols(R"({"class": "A", "frames": "3"})"), "t.json: symbols[0].frames: expected a whole number, got \"3\""},
        {symbols(R"({"class": "A", "frames": 2.5})"), "t.json: symbols[0].frames: expected a whole number, got 2.5"},
        {symbols(R"({"class": "A", "base": "Shape"})"), "t.json: symbols[0].base: base must be \"MovieClip\" or \"Sprite\""},
        {symbols(R"({"class": "A", "base": "Sprite", "frames": 2})"), "t.json: symbols[0].frames: a Sprite has one frame"},
        {symbols(R"({"class": "A", "frame": 2})"), "t.json: symbols[0]: unknown key \"frame\""},
        // Labels.
        {symbols(R"({"class": "A", "frames": 3, "labels": {"end": 4}})"),
         "t.json: symbols[0].labels[\"end\"]: label \"end\" is on frame 4, outside frames 1-3"},
        {symbols(R"({"class": "A", "labels": [{"name": "x", "frame": 0}]})"),
         "t.json: symbols[0].labels[0].frame: label \"x\" is on frame 0, outside frames 1-1"},
        {symbols(R"({"class": "A", "frames": 2, "labels": [{"name": "x", "frame": 1}, {"name": "x", "frame": 2}]})"),
         "t.json: symbols[0].labels[1].frame: label \"x\" is given twice"},
        {symbols(R"({"class": "A", "labels": {"x": true}})"), "t.json: symbols[0].labels[\"x\"]: expected a whole number, got true"},
        // Actions.
        {symbols(R"({"class": "A", "frames": 3, "actions": [{"frame": 5, "do": "stop"}]})"),
         "t.json: symbols[0].actions[0].frame: action is on frame 5, outside frames 1-3"},
        {symbols(R"({"class": "A", "actions": [{"frame": 1, "do": "jump"}]})"),
         "t.json: symbols[0].actions[0].do: unknown action \"jump\""},
        {symbols(R"({"class": "A", "actions": [{"frame": 1, "do": "sound"}]})"),
         "t.json: symbols[0].actions[0]: a sound action needs \"name\""},
        {symbols(R"({"class": "A", "actions": [{"do": "stop"}]})"), "t.json: symbols[0].actions[0]: missing \"frame\""},
        // Children: kind, span, names.
        {symbols(child + R"({"name": "a"}]})"),
         "t.json: symbols[0].children[0]: give exactly one of \"symbol\", \"shape\", \"text\", \"bitmap\""},
        {symbols(child + R"({"symbol": "A", "bitmap": "B"}]})"), "t.json: symbols[0].children[0]: give exactly one of"},
        {symbols(child + R"({"frames": [2, 4], "shape": {"rect": [0, 0, 1, 1]}}]})"),
         "t.json: symbols[0].children[0].frames: span 2-4 is outside frames 1-3"},
        {symbols(child + R"({"frames": 0, "shape": {"rect": [0, 0, 1, 1]}}]})"),
         "t.json: symbols[0].children[0].frames: span 0-0 is outside frames 1-3"},
        {symbols(child + R"({"frames": [3, 2], "shape": {"rect": [0, 0, 1, 1]}}]})"),
         "t.json: symbols[0].children[0].frames: span 3-2 ends before it starts"},
        {symbols(child + R"({"name": "a", "frames": [1, 2], "shape": {"rect": [0, 0, 1, 1]}},
                            {"name": "a", "frames": [2, 3], "text": {}}]})"),
         "t.json: symbols[0].children[1]: instance name \"a\" is also used by children[0] on frame 2"},
        {symbols(child + R"({"shape": {"rect": [0, 0, 1, 1]}, "rotaton": 5}]})"),
         "t.json: symbols[0].children[0]: unknown key \"rotaton\""},
        {symbols(child + R"({"text": {}, "smoothing": true}]})"), "t.json: symbols[0].children[0]: unknown key \"smoothing\""},
        {symbols(child + R"({"mask": true, "shape": {"rect": [0, 0, 1, 1]}}]})"),
         "t.json: symbols[0].children[0]: a mask needs a child after it to mask"},
        // Placement and keys.
        {symbols(child + R"({"x": "10", "text": {}}]})"), "t.json: symbols[0].children[0].x: expected a number, got \"10\""},
        {symbols(child + R"({"alpha": 2, "text": {}}]})"), "t.json: symbols[0].children[0].alpha: 2 is outside 0..1"},
        {symbols(child + R"({"visible": 1, "text": {}}]})"), "t.json: symbols[0].children[0].visible: expected true or false, got 1"},
        {symbols(child + R"({"tint": "#12345", "text": {}}]})"),
         "t.json: symbols[0].children[0].tint: expected a colour \"#RRGGBB\", got \"#12345\""},
        {symbols(child + R"({"text": {}, "keys": [{"frame": 3}, {"frame": 2}]}]})"),
         "t.json: symbols[0].children[0].keys[1].frame: key on frame 2 must come after frame 3 and within frames 1-3"},
        {symbols(child + R"({"frames": [1, 2], "text": {}, "keys": [{"frame": 3}]}]})"),
         "t.json: symbols[0].children[0].keys[0].frame: key on frame 3 must come after frame 1 and within frames 1-2"},
        {symbols(child + R"({"text": {}, "keys": [{"x": 3}]}]})"), "t.json: symbols[0].children[0].keys[0]: missing \"frame\""},
        {symbols(child + R"({"text": {}, "keys": [{"frame": 2, "y": null}]}]})"),
         "t.json: symbols[0].children[0].keys[0].y: expected a number, got null"},
        // Shapes and text.
        {symbols(child + R"({"shape": {"rect": [0, 0, 1, 1], "fill": "red"}}]})"),
         "t.json: symbols[0].children[0].shape.fill: expected a colour \"#RRGGBB\", got \"red\""},
        {symbols(child + R"({"shape": [{"rect": [0, 0, 1, 1]}, {"ellipse": [1, 2, 3]}]}]})"),
         "t.json: symbols[0].children[0].shape[1].ellipse: expected [x, y, width, height], got an array"},
        {symbols(child + R"({"shape": {"rect": [0, 0, -1, 1]}}]})"),
         "t.json: symbols[0].children[0].shape.rect: width and height must not be negative"},
        {symbols(child + R"({"shape": {"polygon": [[0, 0], [1, 1]]}}]})"),
         "t.json: symbols[0].children[0].shape.polygon: expected at least three [x, y] points"},
        {symbols(child + R"({"shape": {"ellipse": [0, 0, 1, 1], "corner": 3}}]})"),
         "t.json: symbols[0].children[0].shape.corner: only a rect has corners"},
        {symbols(child + R"({"shape": {"rect": [0, 0, 1, 1], "ellipse": [0, 0, 1, 1]}}]})"),
         "t.json: symbols[0].children[0].shape: give exactly one of \"rect\", \"ellipse\", \"polygon\""},
        {symbols(child + R"({"shape": []}]})"), "t.json: symbols[0].children[0].shape: expected a shape or a non-empty array"},
        {symbols(child + R"({"text": {"align": "middle"}}]})"),
         "t.json: symbols[0].children[0].text.align: align must be left, center, right or justify, got \"middle\""},
        {symbols(child + R"({"text": {"size": 0}}]})"), "t.json: symbols[0].children[0].text.size: 0 is outside 1..1000"},
        {symbols(child + R"({"text": "Play"}]})"), "t.json: symbols[0].children[0].text: expected a text object, got \"Play\""},
        // References and bitmaps.
        {symbols(child + R"({"symbol": "Foo"}]})"), "t.json: symbols[0].children[0]: unknown symbol \"Foo\""},
        {symbols(child + R"({"bitmap": "Nope"}]})"), "t.json: symbols[0].children[0]: unknown bitmap \"Nope\""},
        {symbols(R"({"class": "A", "children": [{"symbol": "A"}]})"), "t.json: symbols[0]: symbol \"A\" contains itself: A > A"},
        {symbols(R"({"class": "A", "children": [{"symbol": "B"}]}, {"class": "B", "children": [{"symbol": "A"}]})"),
         "t.json: symbols[0]: symbol \"A\" contains itself: A > B > A"},
        {R"({"bitmaps": {"B": {"file": "b.png", "width": 3}}})",
         "t.json: bitmaps[\"B\"]: give either \"file\" or \"width\", \"height\" and \"color\""},
        {R"({"bitmaps": {"B": {"width": 5000, "height": 2, "color": "#000000"}}})",
         "t.json: bitmaps[\"B\"].width: 5000 is outside 1..4096"},
        {R"({"bitmaps": {"B": {"width": 5, "color": "#000000"}}})", "t.json: bitmaps[\"B\"]: missing \"height\""},
        {R"({"bitmaps": {"B": {"file": "../secret.png"}}})",
         "t.json: bitmaps[\"B\"].file: \"../secret.png\" is not a path inside assets/images/"},
        {R"({"bitmaps": {"B": {"file": "/etc/x.png"}}})", "t.json: bitmaps[\"B\"].file: \"/etc/x.png\" is not a path inside"},
    };
    for (const auto& row : rows) {
        // A new library and capture for each row keep an earlier class "A" from turning a later
        // row into a duplicate error.
        rt::Library lib;
        rt::LogCapture log;
        std::string error;
        EXPECT_FALSE(lib.loadText(row.json, "t.json", &error)) << row.json;
        // Searches for the message instead of comparing the whole error, so a row still passes if
        // the input causes further problems or the text goes on.
        EXPECT_NE(error.find(row.message), std::string::npos) << "expected: " << row.message << "\ngot: " << error;
        // The returned error has no channel prefix; the log carries the same text behind
        // "[rt.library] ".
        EXPECT_TRUE(log.contains("[rt.library] " + row.message)) << row.message;
        // After the problems a closing summary must be the last line, telling the reader that the
        // file was dropped.
        EXPECT_TRUE(log.contains("[rt.library] t.json: ") && log.lines().back().ends_with("file skipped")) << row.message;
        // Many rows define a usable class "A" beside the mistake. Finding it would mean that part
        // of a rejected file had been stored.
        EXPECT_FALSE(hasSymbol(lib, "A")) << "a broken file loads nothing: " << row.json;
    }
}

TEST(LibraryLoad, ProblemsLoggedPerFileAreCappedButAllAreReturned)
{
    // Builds twenty children that each name a different missing symbol, which gives twenty
    // separate problems in one file. The comma goes before each entry but the first.
    std::string children;
    for (int i = 0; i < 20; ++i)
        children += std::string(i ? "," : "") + R"({"symbol": "Missing)" + std::to_string(i) + "\"}";
    rt::Library lib;
    rt::LogCapture log;
    std::string error;
    EXPECT_FALSE(lib.loadText(symbols(R"({"class": "A", "children": [)" + children + "]}"), "t.json", &error));
    // Problems are joined by newlines with none at the end, so twenty of them hold 19.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 19);
    // Five problems and one summary are logged, and the summary counts the rest: 20 - 5 = 15.
    // Raising the cap changes both this number and the text below.
    ASSERT_EQ(log.lines().size(), 6u);
    EXPECT_EQ(log.lines().back(), "[rt.library] t.json: 15 more problems; file skipped");
}

TEST(LibraryLoad, GoodFileRoundTrip)
{
    // The order is mixed on purpose: labels stand at frames 9, 1, 10, actions at 10, 2, 2, and
    // "btn" uses Inner before it is defined. The sequence )" would end this raw literal early, so
    // the JSON must not contain it.
    const char* json = R"({
      // Comments are allowed.
      "bitmaps": {"Plate": {"width": 8, "height": 4, "color": "#A0B0C0"}},
      "symbols": [
        {"class": "元件10copy_114", "frames": 10,
         "labels": [{"name": "out", "frame": 9}, {"name": "intro", "frame": 1}, {"name": "结束", "frame": 10}],
         "actions": [{"frame": 10, "do": "stop"}, {"frame": 2, "do": "sound", "name": "SndX"}, {"frame": 2, "do": "play"}],
         "children": [
           {"name": "bg", "shape": [{"rect": [0, 0, 100, 50], "fill": "#102030"},
                                    {"rect": [1, 2, 3, 4], "corner": 12, "line": "#FFFFFF", "lineWidth": 2, "lineAlpha": 0.5},
                                    {"ellipse": [5, 6, 7, 8], "fill": "#00FF00", "fillAlpha": 0.25},
                                    {"polygon": [[0, 0], [10, 0], [5, 8]], "fill": "#0000FF"}]},
           {"name": "mask", "frames": [2, 4], "mask": true, "shape": {"rect": [0, 0, 10, 10], "fill": "#000000"}},
           {"name": "btn", "symbol": "Inner", "frames": [2, 6], "x": 10, "y": 20, "scaleX": 2, "rotation": 45,
            "alpha": 0.5, "tint": "#FF0000",
            "keys": [{"frame": 4, "x": 30}, {"frame": 6, "visible": false, "tint": null}]},
           {"name": "title", "frames": 7,
            "text": {"text": "<b>Play</b>", "html": true, "size": 28, "bold": true, "italic": true, "color": "#FFFFFF",
                     "align": "center", "box": [1, 2, 300, 40], "multiline": true, "wordWrap": true, "selectable": true,
                     "font": "DejaVu Serif"}},
           {"name": "plate", "bitmap": "Plate", "smoothing": false}
         ]},
        {"class": "Inner", "base": "Sprite"}
      ]})";
    rt::Library lib;
    rt::LogCapture log;
    ASSERT_TRUE(lib.loadText(json, "good.json"));
    // A valid file must load silently, with no warning for its comment or its forward reference.
    EXPECT_TRUE(log.lines().empty());

    const auto s = lib.symbol("元件10copy_114");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->className, "元件10copy_114");
    EXPECT_EQ(s->base, "MovieClip");
    EXPECT_EQ(s->file, "good.json");
    EXPECT_EQ(s->totalFrames, 10);
    // Labels come back in frame order, not file order: 1, 9, 10.
    const std::vector<std::pair<std::string, int>> labels{{"intro", 1}, {"out", 9}, {"结束", 10}};
    EXPECT_EQ(s->labels, labels);
    ASSERT_EQ(s->actions.size(), 3u);
    // Actions are sorted by frame as well. The sort must be stable, because "sound" and "play"
    // share frame 2 and run in the order they were written; "stop" was first in the file and ends
    // last.
    EXPECT_EQ(s->actions[0].frame, 2);
    EXPECT_EQ(s->actions[0].action, "sound");
    EXPECT_EQ(s->actions[0].argument, "SndX");
    EXPECT_EQ(s->actions[1].action, "play");   // Same frame: file order.
    EXPECT_EQ(s->actions[2].action, "stop");
    EXPECT_EQ(s->actions[2].frame, 10);
    ASSERT_EQ(s->children.size(), 5u);

    const auto& bg = s->children[0];
    EXPECT_EQ(bg.kind, rt::ChildSpec::Kind::Shape);
    // "bg" gives no frames, so its span is the whole symbol, 1 to 10.
    EXPECT_EQ(bg.firstFrame, 1);
    EXPECT_EQ(bg.lastFrame, 10);
    ASSERT_EQ(bg.shapes.size(), 4u);
    EXPECT_EQ(bg.shapes[0].kind, rt::ShapeSpec::Kind::Rect);
    EXPECT_EQ(bg.shapes[0].fill, 0x102030u);
    // Line and fill can each be missing, which is distinct from black: the first shape has only a
    // fill and the second only a line.
    EXPECT_FALSE(bg.shapes[0].line);
    EXPECT_EQ(bg.shapes[0].width, 100);
    // There is no separate JSON key for rounded rectangles. A "rect" with a "corner" becomes this
    // kind.
    EXPECT_EQ(bg.shapes[1].kind, rt::ShapeSpec::Kind::RoundRect);
    EXPECT_EQ(bg.shapes[1].corner, 12);
    EXPECT_EQ(bg.shapes[1].line, 0xFFFFFFu);
    EXPECT_EQ(bg.shapes[1].lineWidth, 2);
    EXPECT_EQ(bg.shapes[1].lineAlpha, 0.5);
    EXPECT_FALSE(bg.shapes[1].fill);
    EXPECT_EQ(bg.shapes[2].kind, rt::ShapeSpec::Kind::Ellipse);
    // The four numbers of an ellipse are its bounding box, not a centre and radii.
    EXPECT_EQ((rt::Rectangle{bg.shapes[2].x, bg.shapes[2].y, bg.shapes[2].width, bg.shapes[2].height}),
              (rt::Rectangle{5, 6, 7, 8}));
    EXPECT_EQ(bg.shapes[2].fillAlpha, 0.25);
    EXPECT_EQ(bg.shapes[3].kind, rt::ShapeSpec::Kind::Polygon);
    EXPECT_EQ(bg.shapes[3].points, (std::vector<rt::Point>{{0, 0}, {10, 0}, {5, 8}}));
    // A child without "keys" still gets one, placed on its first frame, so code that reads
    // placements can count on a key at the start of the span.
    ASSERT_EQ(bg.keys.size(), 1u);
    EXPECT_EQ(bg.keys[0].frame, 1);

    EXPECT_TRUE(s->children[1].mask);
    EXPECT_EQ(s->children[1].firstFrame, 2);
    EXPECT_EQ(s->children[1].lastFrame, 4);

    const auto& btn = s->children[2];
    EXPECT_EQ(btn.kind, rt::ChildSpec::Kind::Symbol);
    EXPECT_EQ(btn.symbol, "Inner");
    EXPECT_EQ(btn.name, "btn");
    // The file lists two keys, but the placement written on the child itself becomes the key for
    // its first frame, 2.
    ASSERT_EQ(btn.keys.size(), 3u);
    // Each key starts from the one before.
    const struct { int frame; double x; double scaleX; bool visible; std::optional<std::uint32_t> tint; } keys[] = {
        {2, 10, 2, true, 0xFF0000}, {4, 30, 2, true, 0xFF0000}, {6, 30, 2, false, std::nullopt}};
    // Traces the carry-over. Frame 4 changes x from 10 to 30 and keeps the rest. Frame 6 sets only
    // visible and tint, so x stays 30. A null tint clears the inherited red, whereas leaving the
    // key out would keep it. scaleY is given nowhere and holds its default of 1 throughout.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(btn.keys[i].frame, keys[i].frame) << i;
        EXPECT_EQ(btn.keys[i].x, keys[i].x) << i;
        EXPECT_EQ(btn.keys[i].y, 20) << i;
        EXPECT_EQ(btn.keys[i].scaleX, keys[i].scaleX) << i;
        EXPECT_EQ(btn.keys[i].scaleY, 1) << i;
        EXPECT_EQ(btn.keys[i].rotation, 45) << i;
        EXPECT_EQ(btn.keys[i].alpha, 0.5) << i;
        EXPECT_EQ(btn.keys[i].visible, keys[i].visible) << i;
        EXPECT_EQ(btn.keys[i].tint, keys[i].tint) << i;
    }

    const auto& title = s->children[3];
    EXPECT_EQ(title.kind, rt::ChildSpec::Kind::Text);
    // A single number in "frames" means a span of one frame, so 7 gives 7 to 7.
    EXPECT_EQ(title.firstFrame, 7);
    EXPECT_EQ(title.lastFrame, 7);
    // The markup is stored as written; the html flag alone tells later code to interpret it.
    EXPECT_EQ(title.text.text, "<b>Play</b>");
    EXPECT_TRUE(title.text.html);
    EXPECT_EQ(title.text.font, "DejaVu Serif");
    EXPECT_EQ(title.text.size, 28);
    EXPECT_TRUE(title.text.bold && title.text.italic && title.text.multiline && title.text.wordWrap && title.text.selectable);
    EXPECT_EQ(title.text.color, 0xFFFFFFu);
    EXPECT_EQ(title.text.align, "center");
    EXPECT_EQ(title.text.box, (rt::Rectangle{1, 2, 300, 40}));

    const auto& plate = s->children[4];
    EXPECT_EQ(plate.kind, rt::ChildSpec::Kind::Bitmap);
    // The spec keeps just the bitmap's class name, and the picture is fetched separately through
    // lib.bitmap().
    EXPECT_EQ(plate.bitmap.className, "Plate");
    EXPECT_FALSE(plate.bitmap.smoothing);

    const auto inner = lib.symbol("Inner");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->base, "Sprite");
    // Inner leaves out "frames", which counts as one.
    EXPECT_EQ(inner->totalFrames, 1);
    // Inner stands second in the file but first here: names are compared by their bytes, and "I"
    // is lower than the first UTF-8 byte of the other name.
    EXPECT_EQ(lib.symbolNames(), (std::vector<std::string>{"Inner", "元件10copy_114"}));
}

TEST(LibraryLoad, TextDefaultsMatchTheFormatDocument)
{
    rt::Library lib;
    ASSERT_TRUE(lib.loadText(symbols(R"({"class": "A", "children": [{"text": {}}]})"), "t.json"));
    // Refers into the symbol that lib holds, so lib has to stay alive while t is in use.
    const rt::TextSpec& t = lib.symbol("A")->children[0].text;
    // An empty text object must load and take each value below from the defaults. Changing a
    // default alters how existing files look wherever they leave the key out.
    EXPECT_EQ(t.text, "");
    EXPECT_EQ(t.font, "DejaVu Sans");
    EXPECT_EQ(t.size, 20);
    EXPECT_EQ(t.color, 0u);
    EXPECT_EQ(t.align, "left");
    EXPECT_EQ(t.box, (rt::Rectangle{0, 0, 100, 30}));
    EXPECT_FALSE(t.bold || t.html || t.multiline || t.wordWrap || t.selectable);
}

TEST(LibraryLoad, ReferencesResolveAcrossFilesInAnyOrder)
{
    TempAssets assets;
    // a.json uses what z.json defines; zz.json defines a class again.
    assets.write("library/a.json", symbols(R"({"class": "Outer", "children": [
        {"symbol": "Inner"}, {"bitmap": "ZBmp"}, {"symbol": "LibTestCppOnly"}]})"));
    // Comes after a.json by name yet supplies both Inner and ZBmp, so references cannot be checked
    // file by file as each one is read.
    assets.write("library/z.json", R"({"bitmaps": {"ZBmp": {"width": 2, "height": 2, "color": "#010203"}},
                                       "symbols": [{"class": "Inner"}]})");
    // Inner is the duplicate here. Other is valid by itself and is included to show that it is
    // dropped along with its file.
    assets.write("library/zz.json", symbols(R"({"class": "Inner"}, {"class": "Other"})"));
    assets.write("library/notes.txt", "not a library file");
    // This class has no symbol in the files. Registering it before loadAll() matters, because a
    // child may name a registered C++ class in place of a symbol and the check happens during the
    // load.
    rt::ClassRegistry::instance().add("LibTestCppOnly", [] { return rt::make<rt::DisplayObject>(); });

    rt::Library lib(assets.path());
    rt::LogCapture log;
    // One rejected file makes the result false, but the good files stay loaded, so false does not
    // mean an empty library.
    EXPECT_FALSE(lib.loadAll());
    EXPECT_TRUE(hasSymbol(lib, "Outer"));
    EXPECT_TRUE(hasSymbol(lib, "Inner"));
    // The definition from z.json is kept, as it sorts ahead of zz.json. The recorded path starts
    // at assets/ and not at the temporary folder, which keeps messages the same on each machine.
    EXPECT_EQ(lib.symbol("Inner")->file, "assets/library/z.json");
    EXPECT_FALSE(hasSymbol(lib, "Other"));
    EXPECT_TRUE(log.contains(
        "[rt.library] assets/library/zz.json: symbols[0].class: class \"Inner\" is already defined in assets/library/z.json"));
    // Being read before its references were available must not leave even a temporary complaint
    // about a.json.
    EXPECT_EQ(log.count("assets/library/a.json"), 0);
    EXPECT_EQ(lib.bitmap("ZBmp")->width(), 2);

    // Later loads see what is loaded; loading a class again is a duplicate.
    EXPECT_TRUE(lib.loadText(symbols(R"({"class": "Later", "children": [{"symbol": "Outer"}, {"bitmap": "ZBmp"}]})"),
                             "later.json"));
    std::string error;
    // A bitmap name is held to the same rule as a class name: the first definition stays and the
    // second file is refused.
    EXPECT_FALSE(lib.loadText(R"({"bitmaps": {"ZBmp": {"width": 1, "height": 1, "color": "#000000"}}})", "again.json", &error));
    // Compared in full, so this also shows that a single problem carries no trailing newline and
    // no "file skipped" summary in the returned text.
    EXPECT_EQ(error, "again.json: bitmaps[\"ZBmp\"]: bitmap \"ZBmp\" is already defined");
}

TEST(LibraryLoad, BrokenFilesAreSkippedAndSoAreFilesThatNeedThem)
{
    TempAssets assets;
    // The five files form chains of failure. b.json does not parse because of its trailing comma,
    // so c.json loses Broken. d.json parses but names a symbol that is nowhere, and e.json depends
    // on d.json, so it falls one step later. Only a.json stands alone.
    assets.write("library/a.json", symbols(R"({"class": "Good"})"));
    assets.write("library/b.json", R"({"symbols": [{"class": "Broken",}]})");
    assets.write("library/c.json", symbols(R"({"class": "NeedsBroken", "children": [{"symbol": "Broken"}]})"));
    assets.write("library/d.json", symbols(R"({"class": "NeedsMissing", "children": [{"symbol": "Missing"}]})"));
    assets.write("library/e.json", symbols(R"({"class": "NeedsD", "children": [{"symbol": "NeedsMissing"}]})"));

    rt::Library lib(assets.path());
    rt::LogCapture log;
    EXPECT_FALSE(lib.loadAll());
    // NeedsD must be gone too. Its only reference is to a class that was read correctly and then
    // refused, so a single pass over the references would not be enough if it looked at e.json
    // before d.json was dropped.
    EXPECT_EQ(lib.symbolNames(), std::vector<std::string>{"Good"});
    EXPECT_TRUE(log.contains("[rt.library] assets/library/b.json: parse error at line 1"));
    EXPECT_TRUE(log.contains("[rt.library] assets/library/c.json: symbols[0].children[0]: unknown symbol \"Broken\""));
    EXPECT_TRUE(log.contains("[rt.library] assets/library/d.json: symbols[0].children[0]: unknown symbol \"Missing\""));
    EXPECT_TRUE(log.contains("[rt.library] assets/library/e.json: symbols[0].children[0]: unknown symbol \"NeedsMissing\""));
    // One summary for each of b, c, d and e: a file that is refused because of another still gets
    // its own line.
    EXPECT_EQ(log.count("file skipped"), 4);
}

TEST(LibraryLoad, MissingFilesAndFoldersAreLoggedNotFatal)
{
    TempAssets assets;
    // Removes the folder itself, so listing it fails; an empty folder would be a different case.
    std::filesystem::remove_all(assets.path() / "library");
    rt::Library lib(assets.path());
    rt::LogCapture log;
    EXPECT_FALSE(lib.loadAll());
    EXPECT_TRUE(log.contains("[rt.library] cannot list"));
    std::string error;
    // Reading one named file reports through the error string as well as the result. The search
    // begins at the file name because the part before it depends on the temporary folder.
    EXPECT_FALSE(lib.loadFile(assets.path() / "none.json", &error));
    EXPECT_NE(error.find("none.json: cannot read the file"), std::string::npos) << error;
}

TEST(LibraryAssets, EveryRealFileLoadsWithoutAProblem)
{
    // Uses the project's own assets through the QB_ASSETS_DIR macro, so an edit to those files can
    // fail this test without any change in the code.
    rt::Library lib(QB_ASSETS_DIR);
    rt::LogCapture log;
    EXPECT_TRUE(lib.loadAll());
    // Every bitmap a symbol shows decodes.
    for (const auto& name : lib.symbolNames())
        for (const auto& child : lib.symbol(name)->children)
            if (child.kind == rt::ChildSpec::Kind::Bitmap)
                lib.bitmap(child.bitmap.className);
    // bitmap() hands back a placeholder when a picture is bad, so the log is the only place where
    // that shows. Each line becomes its own non-fatal failure, which lists all the problems in one
    // run.
    for (const auto& line : log.lines())
        ADD_FAILURE() << line;

    const auto demo = lib.symbol("RtDemo");
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->totalFrames, 3);
}

TEST(LibraryAssets, DemoPlaysToReadyAndItsButtonWaitsForAClick)
{
    rt::Library lib(QB_ASSETS_DIR);
    ASSERT_TRUE(lib.loadAll());
    UseLibrary use(lib);
    auto demo = lib.createAs<rt::MovieClip>("RtDemo");
    ASSERT_TRUE(demo);
    // Handles the scripts of the first frame before the clip advances. The loop keeps the same
    // order, advance and then flush, so that a stop on a frame takes effect before the next step.
    rt::MovieClip::flushScripts();
    // Four advances are more than the demo's three frames need. A clip that failed to stop would
    // run past its end and start again, so a resting clip at "ready" shows that its own stop
    // worked.
    for (int i = 0; i < 4; ++i) {
        demo->advanceFrame();
        rt::MovieClip::flushScripts();
    }
    EXPECT_EQ(demo->currentLabel(), "ready");
    EXPECT_FALSE(demo->isPlaying());

    // The program sends the button to "click" when it is clicked; it plays once and stops.
    auto* button = demo->childAs<rt::MovieClip>("soundBtn");
    ASSERT_TRUE(button);
    // Before any click the button must be at rest on its first frame, although it has been through
    // the same advances as the demo.
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_FALSE(button->isPlaying());
    button->gotoAndPlay("click");
    // One advance from "click" must bring the button back to frame 1. The flush then runs the
    // scripts waiting there, and without it isPlaying() could still be true.
    button->advanceFrame();
    rt::MovieClip::flushScripts();
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_FALSE(button->isPlaying());

    auto* spinner = demo->childAs<rt::MovieClip>("spinner");
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->totalFrames(), 24);
    // Jumps straight to the last of the 24 frames instead of playing up to it, so the ball's
    // position must come from the key data for that frame. The value 322 belongs to the asset file
    // and has to change with it.
    spinner->gotoAndStop(24);
    ASSERT_TRUE(spinner->getChildByName("ball"));
    EXPECT_EQ(spinner->getChildByName("ball")->x(), 322);
}
