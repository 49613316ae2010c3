// Every text a player sees on the shell's screens follows the language: the same road walked in
// English and in French shows no text that stays the same, numbers and the game's name aside.
#include "ShellFixture.h"
#include "VisibleTexts.h"

#include "game/shell/PlaceholderModes.h"

#include <map>
#include <set>

namespace {

using shelltest::isLanguageFree;
using shelltest::Shell;
using shelltest::visibleTexts;

// The road through the shell's screens, with the texts seen on each.
std::map<std::string, std::set<std::string>> walk(const std::string& language)
{
    shelltest::ShellOptions options;
    options.settings = {{"device", {{"language", language}}}};
    Shell s(options);
    std::map<std::string, std::set<std::string>> seen;
    auto look = [&](const std::string& screen) {
        s.harness.step(12);
        visibleTexts(s.stage(), seen[screen]);
    };
    s.toHomePage();
    look("home");
    s.harness.tap("root.btnPlay");
    s.harness.untilLabel("root", "intro", 60);
    look("intro");
    if (auto* story = s.root->childAs<rt::MovieClip>("introStory"))
        story->gotoAndStop(440);
    look("intro end");
    s.harness.tap("root.skipBtn");
    look("chef choice");
    s.harness.tap("root.char1");
    s.harness.untilLabel("root", "level_select", 10);
    look("mode panel");
    // The placeholders of modes not built yet; a mode that stands is its own screen.
    for (const char* button : {"root.level_mc.level1", "root.level_mc.level3", "root.level_mc.level4"}) {
        s.harness.tap(button);
        s.harness.step(2);
        const auto* inContainer = s.root->cont_mc() && s.root->cont_mc()->numChildren() > 0
                                      ? s.root->cont_mc()->getChildAt(0)
                                      : nullptr;
        const bool placeholder = dynamic_cast<const shell::PlaceholderMode*>(inContainer)
                                 || dynamic_cast<const shell::FramePlaceholder*>(s.root->getChildByName("gameMc"))
                                 || dynamic_cast<const shell::FramePlaceholder*>(s.root->getChildByName("gameMc2"));
        if (placeholder)
            look(std::string("placeholder ") + button);
        if (inContainer)
            s.root->removefun();
        else
            s.root->gotoAndStop("level_select");
        s.harness.step(12);
    }
    s.harness.key("menu");
    look("leave face");
    s.harness.tap("leaveui.leave_ui.leaveui_no");
    s.harness.deactivate();
    s.harness.activate();
    look("resume face");
    return seen;
}

TEST(ShellLanguage, NoTextOfTheShellStaysEnglish)
{
    const auto english = walk("en");
    const auto french = walk("fr");
    ASSERT_EQ(english.size(), french.size());
    for (const auto& [screen, texts] : french) {
        EXPECT_FALSE(texts.empty()) << screen;
        for (const auto& text : texts) {
            if (isLanguageFree(text))
                continue;
            EXPECT_FALSE(english.at(screen).count(text)) << screen << ": \"" << text << "\" reads the same in English";
        }
    }
}

} // namespace
