/*
 * Loads the project's framework symbols and checks that they provide the classes, frame counts and
 * child names the game code relies on. It then taps the buttons and compares the bus events they
 * send, which the fixture records as text in order of arrival.
 */
#include "FrameworkFixture.h"

#include "game/com/drelm/webgame/common/BusSubscriptions.h"
#include "game/com/drelm/webgame/commonLink/InnerMenu.h"
#include "game/com/drelm/webgame/commonLink/ProgressBar.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace fwtest;
using com::drelm::webgame::common::BusEvent;
using com::drelm::webgame::common::BusSubscriptions;
using com::drelm::webgame::commonLink::InnerMenu;
using com::drelm::webgame::commonLink::ProgressBar;

namespace {

struct ClipsFixture : ::testing::Test {
    std::unique_ptr<rt::testing::Harness> h = makeHarness(false);
    // The recording callbacks write here through the fixture, so it is declared before subs and is
    // destroyed after it.
    std::vector<std::string> sent;
    BusSubscriptions subs;

    ClipsFixture()
    {
        std::string error;
        EXPECT_TRUE(h->library().loadFile(std::filesystem::path(QB_ASSETS_DIR) / "library" / "framework.json", &error))
            << error;
        for (const char* type : {gt::GameType::MORE_GAME, gt::GameType::NEXT_GAME})
            subs.add(type, {this, "record", [this](BusEvent& e) { sent.push_back(e.type() + ":" + e.dataText()); }});
    }
};

TEST_F(ClipsFixture, DesignerClipsHaveWhatTheCodeNames)
{
    auto bar = createClip(*h, "ProgressBar");
    // The cast shows that the library built the game's own class for this symbol and not just a
    // plain MovieClip.
    EXPECT_TRUE(std::dynamic_pointer_cast<ProgressBar>(bar));
    EXPECT_EQ(bar->totalFrames(), 100);
    auto menu = createClip(*h, "outMenu");
    EXPECT_TRUE(std::dynamic_pointer_cast<InnerMenu>(menu));
    for (const char* child : {"btnNext", "btnMenu", "btnMoreGame"})
        EXPECT_TRUE(menu->getChildByName(child)) << child;
    EXPECT_EQ(createClip(*h, "MusicButton")->totalFrames(), 2);
    for (const char* name : {"BtnMoreGame", "LogoBtn", "MouseHand"})
        EXPECT_TRUE(h->library().symbol(name)) << name;
}

TEST_F(ClipsFixture, ButtonsSendTheirEvents)
{
    auto menu = createClip(*h, "outMenu");
    h->addRoot(menu);
    auto more = createClip(*h, "BtnMoreGame");
    auto logo = createClip(*h, "LogoBtn");
    // Left at the stage origin, both clips would lie on top of the menu that is tapped below.
    more->setY(620);
    logo->setX(1100);
    logo->setY(600);
    h->stage().addChild(more);
    h->stage().addChild(logo);

    h->tap("root.btnNext");
    h->tap("root.btnMenu");
    h->tap("root.btnMoreGame");
    h->tap("BtnMoreGame");
    h->tap("LogoBtn");
    // btnNext and btnMenu send the same event type and differ only in the data, "null" against
    // "0". The other three taps all send moreGame without data.
    EXPECT_EQ(sent, (std::vector<std::string>{"nextGame:null", "nextGame:0", "moreGame:null", "moreGame:null",
                                              "moreGame:null"}));
}

} // namespace
