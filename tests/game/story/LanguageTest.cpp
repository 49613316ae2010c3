// Every text a player reads in the story mode follows the language: its screens walked in
// English and in French show no text that stays the same, numbers and the game's name aside.
#include "StoryFixture.h"
#include "../shell/VisibleTexts.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"

#include <map>

namespace {

namespace fw = com::drelm::webgame;
using storytest::G;
using storytest::Story;

// Plays the story mode once per language and gathers the visible texts of seven screens, keyed by
// screen name, so the test can look up each French text in the English set of the same screen. The
// cooking, between-steps and decoration screens are reached by events on the bus, the others by
// moving clips or by the fixture. The order matters, since each stage starts from the one before.
std::map<std::string, std::set<std::string>> walk(const std::string& language)
{
    shelltest::ShellOptions options;
    options.settings = {{"device", {{"language", language}}}};
    Story s(options);
    std::map<std::string, std::set<std::string>> seen;
    auto look = [&](const std::string& screen, int frames) {
        s.harness.step(frames);
        // Indexing creates the screen's entry even when it shows no text, so the later lookup by
        // name cannot throw.
        shelltest::visibleTexts(s.stage(), seen[screen]);
    };
    s.enter();
    look("shop", 1);
    s.kitchen();
    look("kitchen", 1);
    s.game()->gotoAndStop("startFrame");
    auto& bus = fw::API::eventListener();
    bus.send(fw::common::GameType::NEXT_GAME, 1);
    look("cooking", 12);
    bus.send(fw::common::GameType::MENU_CHANGE);
    look("between steps", 12);
    bus.send(fw::common::GameType::NEXT_GAME, 9);
    look("decoration", 45);
    const std::string D = G + ".main.bgSc";
    for (const char* label : {"eat", "end"}) {
        s.clip(D)->gotoAndStop(label);
        look(label, 12);
    }
    return seen;
}

TEST(StoryLanguage, NoTextOfTheStoryStaysEnglish)
{
    const auto english = walk("en");
    const auto french = walk("fr");
    ASSERT_EQ(english.size(), french.size());
    // An empty set would pass the comparison below without testing anything.
    EXPECT_FALSE(french.at("between steps").empty());
    for (const auto& [screen, texts] : french)
        for (const auto& text : texts) {
            if (shelltest::isLanguageFree(text))
                continue;
            EXPECT_FALSE(english.at(screen).count(text)) << screen << ": \"" << text << "\" reads the same in English";
        }
}

} // namespace
