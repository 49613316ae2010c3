/*
 * Checks how a clip moves through its frames: which children exist on each one, when the frame
 * scripts run, and what a constructor can already see. The fixture describes small symbols in code
 * and adds them to the player's library, which builds clips from them, using the classes
 * registered here where the names match. A jump takes effect inside the call, but a script that is
 * due while another one runs waits for that one to end. Frames count from 1, while
 * addFrameScript() counts from 0.
 */
#include "TestPlayer.h"

#include "runtime/library/ClassRegistry.h"

#include <gtest/gtest.h>

using namespace rt;
using rt::test::childSpan;
using rt::test::symbolData;

namespace {

// Global because the library runs the constructors, so a test has no way to hand them a list.
std::vector<std::string> g_trace;

// Records what it could see while its constructor ran.
class ProbeChild : public MovieClip {
public:
    ProbeChild()
    {
        // All three are read in the constructor body, so they have to be set before it runs;
        // setting them on the finished object would be too late.
        g_trace.push_back("ctor " + name() + (parent() ? " parent" : " orphan") + (stage() ? " staged" : " unstaged"));
    }
};
// The second name is the symbol's class name. It ties the class to the symbol, so that creating
// "TlProbeChild" builds a ProbeChild.
RT_REGISTER_CLASS(ProbeChild, "TlProbeChild");

class ProbeParent : public MovieClip {
public:
    ProbeParent() { g_trace.push_back(std::string("parent ctor sees child: ") + (getChildByName("kid") ? "yes" : "no")); }
};
RT_REGISTER_CLASS(ProbeParent, "TlProbeParent");

struct Timeline : ::testing::Test {
    rt::test::TestPlayer tp;
    void SetUp() override
    {
        // The trace outlives each test, and nearly all of them build a TlProbeParent, which writes
        // to it.
        g_trace.clear();
        auto child = symbolData("TlProbeChild", 1);
        tp.library().addSymbol(child);
        auto leaf = symbolData("TlLeaf", 2);
        tp.library().addSymbol(leaf);
        // "kid" covers all five frames and "span23" only frames 2 and 3, so a jump can cross the
        // edge of a span. The stop on frame 1 keeps a clip where a test puts it, even when the
        // player steps.
        auto parent = symbolData("TlProbeParent", 5, {{"start", 1}, {"mid", 3}, {"end", 5}});
        parent.children.push_back(childSpan("kid", "TlProbeChild", 1, 5));
        parent.children.push_back(childSpan("span23", "TlLeaf", 2, 3));
        parent.actions.push_back({1, "stop", ""});
        tp.library().addSymbol(parent);
    }
    std::shared_ptr<MovieClip> makeOnStage(const char* name)
    {
        auto clip = tp.library().createAs<MovieClip>(name);
        tp.stage().addChild(clip);
        return clip;
    }
};

TEST_F(Timeline, ChildrenAreBuiltBeforeTheParentsConstructorWithNameParentAndStage)
{
    // Build inside a staged container, as the timeline does for a live clip.
    auto holder = make<MovieClip>();
    tp.stage().addChild(holder);
    // Carries the name and the parent into the build. The parent is a plain pointer, so the holder
    // must stay alive, and it is on the stage already so that the children see one.
    ConstructionContext ctx;
    ctx.name = "p";
    ctx.parent = holder.get();
    auto clip = tp.library().create("TlProbeParent", ctx);
    ASSERT_TRUE(clip);
    // Exactly two entries, and an ASSERT because both are read by index below.
    ASSERT_EQ(g_trace.size(), 2u);
    EXPECT_EQ(g_trace[0], "ctor kid parent staged");
    EXPECT_EQ(g_trace[1], "parent ctor sees child: yes");
    EXPECT_EQ(clip->name(), "p");
}

TEST_F(Timeline, GotoIsSynchronousAndRunsTheTargetScript)
{
    auto clip = makeOnStage("TlProbeParent");
    int ran = 0;
    // Index 2 is frame 3, the one labelled "mid".
    clip->addFrameScript(2, [&] { ++ran; });
    clip->gotoAndStop("mid");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(ran, 1);
    EXPECT_NE(clip->getChildByName("span23"), nullptr);
    clip->gotoAndStop(3);   // The frame shown: nothing runs.
    EXPECT_EQ(ran, 1);
}

TEST_F(Timeline, GotoFromOwnScriptRunsTargetAfterCurrentReturns)
{
    auto clip = makeOnStage("TlProbeParent");
    std::vector<std::string> order;
    clip->addFrameScript(1, [&] {
        order.push_back("2 begin");
        // The frame changes at once, but the script of frame 4 has to wait, so "2 end" comes
        // before "4".
        clip->gotoAndStop(4);
        order.push_back("2 end");
    });
    clip->addFrameScript(3, [&] { order.push_back("4"); });
    clip->gotoAndStop(2);
    EXPECT_EQ(order, (std::vector<std::string>{"2 begin", "2 end", "4"}));
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(Timeline, ClipMadeInScriptRunsItsFirstScriptAfterThatScript)
{
    auto clip = makeOnStage("TlProbeParent");
    std::vector<std::string> order;
    clip->addFrameScript(1, [&] {
        auto made = tp.library().createAs<MovieClip>("TlLeaf");
        // Installed after the clip was made and still in time, because its first script is held
        // back until the running one returns.
        made->addFrameScript(0, [&] { order.push_back("made frame 1"); });
        clip->addChild(made);
        order.push_back("script end");
    });
    clip->gotoAndStop(2);
    EXPECT_EQ(order, (std::vector<std::string>{"script end", "made frame 1"}));
}

// A script installed after the frame was entered runs once by runFrameScript: at once when
// the frame's script already ran, in its turn (and only then) when it is still pending.
TEST_F(Timeline, RunFrameScriptRunsAPendingScriptOnlyOnce)
{
    auto clip = makeOnStage("TlProbeParent");
    int runs = 0;
    clip->gotoAndStop(2);
    // The jump is over and the frame's turn has passed, so the script added next would not run by
    // itself on this visit.
    EXPECT_FALSE(clip->isScriptPending());
    clip->addFrameScript(1, [&] { ++runs; });
    clip->runFrameScript();
    EXPECT_EQ(runs, 1);

    int madeRuns = 0;
    clip->addFrameScript(2, [&] {
        auto made = tp.library().createAs<MovieClip>("TlLeaf");
        clip->addChild(made);
        made->addFrameScript(0, [&] { ++madeRuns; });
        EXPECT_TRUE(made->isScriptPending());
        // The script is still waiting for its turn here, so this call leaves it alone. Running it
        // now would make two runs in all.
        made->runFrameScript();
        EXPECT_EQ(madeRuns, 0);
    });
    clip->gotoAndStop(3);
    EXPECT_EQ(madeRuns, 1);
}

TEST_F(Timeline, InstalledScriptReplacesDesignersAction)
{
    auto clip = makeOnStage("TlProbeParent");
    tp.step();   // Frame 1's designer "stop" ran.
    EXPECT_FALSE(clip->isPlaying());
    auto other = tp.library().createAs<MovieClip>("TlProbeParent");
    // Even an empty script takes the place of the designer's stop on that frame, so the clip plays
    // on: the first step shows frame 1, the second frame 2.
    other->addFrameScript(0, [] {});   // No stop any more.
    tp.stage().addChild(other);
    tp.step();
    tp.step();
    EXPECT_TRUE(other->isPlaying());
    EXPECT_EQ(other->currentFrame(), 2);
}

TEST_F(Timeline, SpanChildKeepsStateInsideSpanAndIsRebuiltFreshOnReturn)
{
    auto clip = makeOnStage("TlProbeParent");
    clip->gotoAndStop(2);
    auto* first = clip->getChildByName("span23");
    ASSERT_TRUE(first);
    first->setProp("mark", 7);
    clip->gotoAndStop(3);
    // The same object, not an equal one: a move within the span must not rebuild the child.
    ASSERT_EQ(clip->getChildByName("span23"), first);
    EXPECT_EQ(first->propAs<int>("mark"), 7);
    clip->gotoAndStop(5);
    EXPECT_EQ(clip->getChildByName("span23"), nullptr);
    clip->gotoAndStop(2);
    auto* again = clip->getChildByName("span23");
    ASSERT_TRUE(again);
    // Tested by the property and not by the pointer, since a new object may well get the address
    // of the old one.
    EXPECT_FALSE(again->hasProp("mark"));
}

TEST_F(Timeline, CodeAddedChildrenSurviveFrameChanges)
{
    auto clip = makeOnStage("TlProbeParent");
    auto mine = make<Sprite>();
    mine->setName("mine");
    clip->addChild(mine);
    // Goes forwards and backwards, in and out of the span, and ends on frame 3, where "span23" is
    // there to compare with.
    for (int f : {2, 5, 1, 3})
        clip->gotoAndStop(f);
    EXPECT_EQ(clip->getChildByName("mine"), mine.get());
    // Timeline children stay below it.
    EXPECT_LT(clip->getChildIndex(clip->getChildByName("span23")), clip->getChildIndex(mine.get()));
}

TEST_F(Timeline, FramesClampAndMissingLabelsStay)
{
    auto clip = makeOnStage("TlProbeParent");
    // Below 1 the first frame is shown, and beyond the last the last one, here 5.
    const struct { int frame; int expected; } rows[] = {{0, 1}, {-4, 1}, {3, 3}, {99, 5}};
    for (const auto& row : rows) {
        clip->gotoAndStop(row.frame);
        EXPECT_EQ(clip->currentFrame(), row.expected) << "frame " << row.frame;
    }
    clip->gotoAndStop(3);
    clip->gotoAndStop("nowhere");
    EXPECT_EQ(clip->currentFrame(), 3);
    // An unknown label leaves the clip where it is and writes one line to the log.
    EXPECT_EQ(tp.log.count("no frame label \"nowhere\""), 1);
    EXPECT_TRUE(clip->hasLabel("end"));
    EXPECT_FALSE(clip->hasLabel("nowhere"));
    EXPECT_EQ(clip->currentLabel(), "mid");
    clip->gotoAndStop(4);
    // currentLabel() gives the nearest label at or before the frame, so frame 4 still reads "mid".
    // currentFrameLabel() wants one on the frame itself.
    EXPECT_EQ(clip->currentLabel(), "mid");
    EXPECT_EQ(clip->currentFrameLabel(), "");
}

TEST_F(Timeline, PlayingClipLoopsAndRunsScriptsEachEntry)
{
    auto clip = tp.library().createAs<MovieClip>("TlLeaf");
    int entries = 0;
    // Installed before the clip goes on the stage, so that the first showing of frame 1 is counted
    // as well.
    clip->addFrameScript(0, [&] { ++entries; });
    tp.stage().addChild(clip);
    tp.step(5);   // Frames 1 2 1 2 1: frame 1 entered three times.
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(entries, 3);
}

} // namespace
