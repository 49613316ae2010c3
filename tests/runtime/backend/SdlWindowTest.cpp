// The desktop window on SDL's dummy video driver: events pushed into SDL's queue, and what
// the window's pump makes of them on a real player.
#include "runtime/backend/SdlWindow.h"
#include "runtime/core/Application.h"
#include "runtime/core/Event.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/testing/Harness.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
namespace {

using testing::Harness;
using testing::HarnessOptions;

// The window is twice as wide and half as high as the stage: the ratio is not kept.
constexpr int kStageWidth = 320, kStageHeight = 200;
constexpr int kWindowWidth = 640, kWindowHeight = 100;

SDL_Event button(Uint32 type, Uint32 window, int x, int y, Uint8 which = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window;
    e.button.button = which;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(Uint32 window, int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event windowEvent(Uint32 window, Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window;
    e.window.event = what;
    return e;
}

SDL_Event quit()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

std::string keyName(unsigned code)
{
    if (code == Keyboard::BACK)
        return "back";
    if (code == Keyboard::MENU)
        return "menu";
    return std::to_string(code);
}

// A player, a window over it (resized) and a log of what its listeners heard.
struct Rig {
    Harness h{options()};
    std::unique_ptr<SdlWindow> window;
    std::string error;
    std::vector<std::string> seen;
    std::vector<ListenerHandle> handles;   // Last: removed before the player goes.

    static HarnessOptions options()
    {
        HarnessOptions o = HarnessOptions::withoutLibrary();
        o.settings.set("stage.width", kStageWidth);
        o.settings.set("stage.height", kStageHeight);
        return o;
    }

    Rig()
    {
        window = SdlWindow::open(kStageWidth, kStageHeight, "test", &error);
        if (!window)
            return;
        SDL_SetWindowSize(SDL_GetWindowFromID(window->windowId()), kWindowWidth, kWindowHeight);
        Stage& stage = h.stage();
        for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP})
            handles.push_back(stage.listen(type, [this](Event& e) {
                const auto& m = static_cast<const MouseEvent&>(e);
                seen.push_back(fmt::format("{} {},{}", m.type(), m.stageX, m.stageY));
            }));
        handles.push_back(Application::instance().listen(KeyboardEvent::KEY_DOWN, [this](Event& e) {
            seen.push_back("app keyDown " + keyName(static_cast<const KeyboardEvent&>(e).keyCode));
        }));
        handles.push_back(stage.listen(KeyboardEvent::KEY_DOWN, [this](Event& e) {
            seen.push_back("keyDown " + keyName(static_cast<const KeyboardEvent&>(e).keyCode));
        }));
        for (const char* type : {Event::ACTIVATE, Event::DEACTIVATE})
            handles.push_back(stage.listen(type, [this](Event& e) { seen.push_back(e.type()); }));
        handles.push_back(Application::instance().listen(Event::EXITING, [this](Event& e) { seen.push_back(e.type()); }));
        // What opening and resizing queued is not part of any case.
        window->pump(h.player());
        h.step();
        seen.clear();
    }
};

class SdlWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "dummy", 1); }

    void SetUp() override
    {
        rig = std::make_unique<Rig>();
        if (!rig->window)
            GTEST_SKIP() << "the dummy video driver gives no window: " << rig->error;
        int w = 0, h = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(rig->window->windowId()), &w, &h);
        ASSERT_EQ(w, kWindowWidth);
        ASSERT_EQ(h, kWindowHeight);
    }

    std::unique_ptr<Rig> rig;
};

TEST_F(SdlWindowTest, EventTable)
{
    using Events = std::function<std::vector<SDL_Event>(Uint32 window)>;
    const struct {
        const char* what;
        Events events;
        std::vector<std::string> heard;
        bool exits;
    } rows[] = {
        {"press, move and release land in stage units",
         [](Uint32 w) {
             return std::vector{button(SDL_MOUSEBUTTONDOWN, w, 100, 50), motion(w, 300, 25),
                                button(SDL_MOUSEBUTTONUP, w, 300, 25)};
         },
         {"mouseDown 50,100", "mouseMove 150,50", "mouseUp 150,50"},
         false},
        {"moves before a press fold into the last one",
         [](Uint32 w) { return std::vector{motion(w, 10, 10), motion(w, 20, 20), motion(w, 40, 30), button(SDL_MOUSEBUTTONDOWN, w, 40, 30)}; },
         {"mouseMove 20,60", "mouseDown 20,60"},
         false},
        {"other buttons and other windows' pointers are ignored",
         [](Uint32 w) {
             return std::vector{button(SDL_MOUSEBUTTONDOWN, w, 10, 10, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONDOWN, w + 1, 10, 10),
                                motion(w + 1, 30, 30)};
         },
         {},
         false},
        {"escape is back, which leaves when nobody prevents it",
         [](Uint32) { return std::vector{key(SDLK_ESCAPE)}; },
         {"app keyDown back", "keyDown back", "exiting"},
         true},
        {"the system back key is back", [](Uint32) { return std::vector{key(SDLK_AC_BACK)}; },
         {"app keyDown back", "keyDown back", "exiting"}, true},
        {"F1 is menu", [](Uint32) { return std::vector{key(SDLK_F1)}; }, {"app keyDown menu", "keyDown menu"}, false},
        {"other keys reach no handler",
         [](Uint32) { return std::vector{key(SDLK_a), key(SDLK_SPACE), key(SDLK_RETURN), key(SDLK_F2), key(SDLK_LEFT)}; },
         {},
         false},
        {"held keys do not repeat", [](Uint32) { return std::vector{key(SDLK_ESCAPE, 1), key(SDLK_F1, 1)}; }, {}, false},
        {"focus lost deactivates", [](Uint32 w) { return std::vector{windowEvent(w, SDL_WINDOWEVENT_FOCUS_LOST)}; },
         {"deactivate"}, false},
        {"minimised deactivates", [](Uint32 w) { return std::vector{windowEvent(w, SDL_WINDOWEVENT_MINIMIZED)}; },
         {"deactivate"}, false},
        {"focus regained activates again",
         [](Uint32 w) { return std::vector{windowEvent(w, SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(w, SDL_WINDOWEVENT_FOCUS_GAINED)}; },
         {"deactivate", "activate"},
         false},
        {"restored activates again",
         [](Uint32 w) { return std::vector{windowEvent(w, SDL_WINDOWEVENT_MINIMIZED), windowEvent(w, SDL_WINDOWEVENT_RESTORED)}; },
         {"deactivate", "activate"},
         false},
        {"minimised and unfocused deactivates once",
         [](Uint32 w) { return std::vector{windowEvent(w, SDL_WINDOWEVENT_MINIMIZED), windowEvent(w, SDL_WINDOWEVENT_FOCUS_LOST)}; },
         {"deactivate"},
         false},
        {"another window's focus is not ours",
         [](Uint32 w) { return std::vector{windowEvent(w + 1, SDL_WINDOWEVENT_FOCUS_LOST)}; }, {}, false},
        {"closing the window is exiting, once",
         [](Uint32 w) { return std::vector{windowEvent(w, SDL_WINDOWEVENT_CLOSE), windowEvent(w, SDL_WINDOWEVENT_CLOSE)}; },
         {"exiting"},
         true},
        {"quitting is exiting", [](Uint32) { return std::vector{quit()}; }, {"exiting"}, true},
    };
    for (const auto& row : rows) {
        if (!rig)
            rig = std::make_unique<Rig>();
        ASSERT_TRUE(rig->window) << rig->error;
        for (SDL_Event e : row.events(rig->window->windowId()))
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        rig->window->pump(rig->h.player());
        rig->h.step();
        EXPECT_EQ(rig->seen, row.heard) << row.what;
        EXPECT_EQ(rig->h.player().exitRequested(), row.exits) << row.what;
        rig.reset();
    }
}

TEST_F(SdlWindowTest, ClosingEndsTheWindowedRunAfterTheFrameThatHearsExiting)
{
    SDL_Event close = windowEvent(rig->window->windowId(), SDL_WINDOWEVENT_CLOSE);
    ASSERT_EQ(SDL_PushEvent(&close), 1) << SDL_GetError();
    const std::int64_t before = rig->h.player().frameCount();
    EXPECT_EQ(runWindowed(rig->h.player(), *rig->window), 0);
    EXPECT_EQ(rig->seen, std::vector<std::string>{"exiting"});
    EXPECT_EQ(rig->h.player().frameCount(), before + 1);
}

} // namespace
} // namespace rt
