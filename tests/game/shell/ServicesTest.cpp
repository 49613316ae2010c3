// The start-up object's contract and the shared game state.
#include "ShellFixture.h"

#include "game/shell/ToolMain.h"
#include "runtime/display/Events.h"

#include <stdexcept>

namespace {

using shelltest::Shell;

TEST(ShellBootUp, InstanceBeforeInitFailsAndInitAnswersTheSameObject)
{
    // The reset makes the first call meaningful: an instance left by an earlier test would answer
    // instead of throwing. The guard stands before the harness, so the second reset runs after the
    // harness is gone.
    shelltest::ClassStateGuard guard;
    // Caught by hand because the message is part of the contract, not only the exception type.
    try {
        (void)boot::BootUp::instance();
        FAIL() << "instance() before init() must fail";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Call init method first");
    }
    rt::testing::Harness h;
    auto first = boot::BootUp::init();
    EXPECT_EQ(boot::BootUp::init(), first);
    EXPECT_EQ(&boot::BootUp::instance(), first.get());
}

// Sent once; isInit is still false inside its handlers; the panel gets its texts back.
TEST(ShellBootUp, ReportsOnceAndIsInitFromRightAfter)
{
    Shell s;
    // The first frame creates the start-up object. Listening must begin after that, or instance()
    // would throw, and before the object reports.
    s.harness.step();
    std::vector<bool> initInsideHandler;
    auto handle = boot::BootUp::instance().listen(boot::BootUp::CONSENT_ACQUIRE, [&](rt::Event&) {
        initInsideHandler.push_back(boot::BootUp::instance().isInit());
    });
    s.harness.step(60);
    // One element shows that the event came once in these 60 frames, and its false that isInit had
    // not yet changed inside the handler.
    EXPECT_EQ(initInsideHandler, (std::vector<bool>{false}));
    EXPECT_TRUE(s.bootInit());
    EXPECT_EQ(s.text("root.bar_content.loading"), "LOADING");
    EXPECT_EQ(s.text("root.bar_content.wait"), "Please wait");
    EXPECT_EQ(com::ombrix::OmbRix::count("scanInstalledGames"), 1);
}

TEST(ShellToolMain, ListsAndClipOperations)
{
    shelltest::ClassStateGuard guard;
    std::vector<int> list = {1, 2, 3};
    shell::ToolMain::removeArr(&list);
    EXPECT_TRUE(list.empty());
    // Emptying an empty list and passing a null pointer must both do nothing. The cast gives the
    // null a list type, which a bare nullptr would not have.
    shell::ToolMain::removeArr(&list);
    shell::ToolMain::removeArr(static_cast<std::vector<int>*>(nullptr));
    EXPECT_EQ(shell::ToolMain::curFrameArr, std::vector<int>(7, 1));

    rt::testing::Harness h(rt::testing::HarnessOptions::withoutLibrary());
    auto clip = rt::make<rt::MovieClip>();
    std::vector<std::shared_ptr<rt::MovieClip>> kids;
    for (const char* className : {"TIP3", "TIP7", "Other"}) {
        auto kid = rt::make<rt::MovieClip>();
        kid->setClassName(className);
        kid->setName(std::string("k") + className);
        // Set playing so that a stop can be seen; the two stop calls below differ in which
        // children they reach.
        kid->play();
        clip->addChild(kid);
        kids.push_back(kid);
    }
    // Stops the clip itself and picks children by class name, so TIP3 stops while TIP7 and Other
    // play on until stopAlls.
    shell::ToolMain::stopTip(clip.get());
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(kids[0]->isPlaying()) << "TIP3 stops";
    EXPECT_TRUE(kids[1]->isPlaying()) << "TIP7 is no hint clip";
    EXPECT_TRUE(kids[2]->isPlaying());
    shell::ToolMain::stopAlls(clip.get());
    for (auto& k : kids)
        EXPECT_FALSE(k->isPlaying()) << k->className();

    shell::ToolMain::setEff(clip.get(), {"kTIP3", "missing", "kOther"});
    EXPECT_EQ(shell::ToolMain::effectCount(), 2) << "names without a child are skipped";
    EXPECT_FALSE(kids[0]->mouseChildren());

    // The effect answers the pointer: over the child it grows, off it, it comes back.
    h.addRoot(clip);
    // The clip is empty until now, so it is given a square from 300 to 400 for the pointer to hit:
    // (350, 350) lies inside it and (5, 700) outside.
    kids[2]->graphics().beginFill(0x00FF00);
    kids[2]->graphics().drawRect(300, 300, 100, 100);
    kids[2]->graphics().endFill();
    h.move(rt::Point{350, 350});
    h.step(40);
    EXPECT_GT(kids[2]->scaleX(), 1.05);
    h.move(rt::Point{5, 700});
    h.step(40);
    EXPECT_NEAR(kids[2]->scaleX(), 1, 1e-9);
    // Removed while the pointer is off the child and its scale is back at 1, so any growth after
    // the next move could only come from an effect still listening.
    shell::ToolMain::removeEff();
    EXPECT_EQ(shell::ToolMain::effectCount(), 0);
    h.move(rt::Point{350, 350});
    h.step(40);
    EXPECT_NEAR(kids[2]->scaleX(), 1, 1e-9) << "disposed effects no longer answer";
}

} // namespace
