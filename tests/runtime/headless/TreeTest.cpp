// Path resolution and the tree dump, on small trees built in code.
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/headless/TreeDump.h"
#include "runtime/headless/TreePath.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

namespace rt::headless {
namespace {

// The rectangle is drawn from the sprite's own origin, and x and y then move the whole sprite
// within its parent.
std::shared_ptr<Sprite> box(std::string name, double x, double y, double w, double h)
{
    auto s = make<Sprite>();
    s->setName(std::move(name));
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

std::shared_ptr<MovieClip> labelledClip(std::string className, int frames, std::vector<std::pair<std::string, int>> labels)
{
    auto data = std::make_shared<SymbolData>();
    data->className = std::move(className);
    data->totalFrames = frames;
    data->labels = std::move(labels);
    return makeSymbol<MovieClip>(data);
}

// The stage holds root1 and, above it, an unnamed Overlay. Under root1 are bar_content, which
// contains loading, and an unnamed Panel. The plain pointers stay valid as long as those objects
// remain in the tree.
struct TreeFixture : ::testing::Test {
    testing::Harness h{testing::HarnessOptions::withoutLibrary()};
    Sprite* bar = nullptr;
    Sprite* panel = nullptr;
    Sprite* overlay = nullptr;

    void SetUp() override
    {
        auto root = make<Sprite>();
        root->setName("root1");
        // Its own rectangle has no size, so it serves as a container that shifts loading by (100,
        // 50).
        auto barContent = box("bar_content", 100, 50, 0, 0);
        bar = barContent.get();
        barContent->addChild(box("loading", 10, 20, 40, 60));
        root->addChild(barContent);
        auto unnamed = box("", 0, 0, 10, 10);
        unnamed->setClassName("Panel");
        panel = unnamed.get();
        root->addChild(unnamed);
        h.addRoot(root);
        // Added to the stage by code, above the root.
        auto top = box("", 0, 0, 1280, 768);
        top->setClassName("Overlay");
        overlay = top.get();
        h.stage().addChild(top);
    }
};

TEST_F(TreeFixture, ResolvesByNameThenClassName)
{
    // "root" finds the stage's first child although its name is root1, and the real name works
    // too. Objects without a name are found by class name, both below the root and directly on the
    // stage.
    EXPECT_EQ(h.find("root"), h.stage().getChildAt(0));
    EXPECT_EQ(h.find("root1"), h.stage().getChildAt(0));
    EXPECT_EQ(h.find("root.bar_content"), bar);
    EXPECT_EQ(h.find("root.bar_content.loading"), bar->getChildAt(0));
    EXPECT_EQ(h.find("root.Panel"), panel);
    EXPECT_EQ(h.find("Overlay"), overlay);
    // A name wins over a class name.
    auto named = box("Panel", 0, 0, 1, 1);
    auto* namedPtr = bar->addChild(named);
    panel->setName("");
    EXPECT_EQ(h.find("root.bar_content.Panel"), namedPtr);
}

TEST_F(TreeFixture, FailuresSayWhere)
{
    // A segment must match a whole name: "bar" does not find bar_content. The message names the
    // deepest object reached and lists its children with their classes, with "-" for one that has
    // no name.
    const struct { std::string_view path; std::string_view says; } rows[] = {
        {"", "empty path"},
        {"root..loading", "empty segment"},
        {"root.bar", "no child \"bar\" in root (children: bar_content (Sprite), - (Panel))"},
        {"root.bar_content.loading.x", "no child \"x\" in root.bar_content.loading (no children)"},
        {"nothing", "no child \"nothing\" in stage"},
    };
    for (const auto& row : rows) {
        std::string why;
        EXPECT_EQ(resolvePath(h.stage(), row.path, &why), nullptr) << row.path;
        EXPECT_NE(why.find(row.says), std::string::npos) << row.path << "\n  said: " << why;
    }
}

TEST_F(TreeFixture, PathPointIsTheCentreOfStageBounds)
{
    // Only x is scaled, so a mix-up of the axes would show. loading is 40 by 60 at (10, 20) inside
    // bar, which gives x = 100 + 2 * (10 + 20) = 160 and y = 50 + 20 + 30 = 100.
    bar->setScaleX(2);
    const auto p = targetPoint(h.stage(), Target(std::string("root.bar_content.loading")));
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->x, 100 + 2 * (10 + 20));
    EXPECT_DOUBLE_EQ(p->y, 50 + 20 + 30);
    // A target that is already a point comes back unchanged, with no lookup in the tree.
    EXPECT_EQ(targetPoint(h.stage(), Target(Point{7, 8})), (Point{7, 8}));
}

TEST(TreeDump, OneLinePerObject)
{
    auto stage = make<Stage>(100, 100);
    auto clip = labelledClip("Intro", 4, {{"start", 1}, {"mid", 3}});
    clip->setName("intro");
    clip->stop();
    auto title = make<TextField>();
    title->setName("title");
    title->setText("Hello \"you\"\nthere");
    clip->addChild(title);
    auto hidden = make<Sprite>();
    hidden->setVisible(false);
    clip->addChild(hidden);
    auto plain = make<MovieClip>();
    clip->addChild(plain);
    stage->addChild(clip);
    // Frame 4 has no label of its own. "mid" starts on frame 3 and still counts there, so the dump
    // shows label=mid.
    clip->gotoAndStop(4);

    // Each object takes one line, indented by two more spaces per level. Quotes and line breaks in
    // a text are escaped, since a raw line break would split the entry. Here visible is printed
    // for the hidden sprite only, and "-" stands for a missing name or label.
    EXPECT_EQ(dumpTree(*stage),
              "- Stage\n"
              "  intro Intro frame=4/4 label=mid\n"
              "    title TextField text=\"Hello \\\"you\\\"\\nthere\"\n"
              "    - Sprite visible=0\n"
              "    - MovieClip frame=1/1 label=-\n");
}

} // namespace
} // namespace rt::headless
