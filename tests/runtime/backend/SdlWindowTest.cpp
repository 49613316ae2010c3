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
#include <memory>
#include <string>
#include <vector>

namespace rt {
namespace {

using testing::Harness;
using testing::HarnessOptions;

// The window is twice as wide and half as high as the stage: the ratio is not kept.
constexpr int kStageWidth = 320, kStageHeight = 200;
// Feeds SDL events through a real window into a real player and compares, word for word, what the
// listeners log. A Rig holds player, window and log; the helpers build events, push adds the
// window's id, and one pump followed by one frame delivers them. The uneven window size gives each
// axis its own factor: x is halved and y doubled, so window point 100,50 is stage point 50,100. A
// swapped axis or a single shared scale would show at once.
constexpr int kWindowWidth = 640, kWindowHeight = 100;

// Events name their window as an offset from ours (0: ours, kOther: another one); the real
// id is added when they are pushed.
constexpr Uint32 kOther = 1;

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 window = 0)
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

SDL_Event press(int x, int y) { return button(SDL_MOUSEBUTTONDOWN, x, y); }
SDL_Event release(int x, int y) { return button(SDL_MOUSEBUTTONUP, x, y); }

SDL_Event motion(int x, int y, Uint32 window = 0)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// A nonzero repeat marks a key that is being held down. No window is named: push adds an id only
// to mouse and window events, and the table still expects these keys to be heard.
SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event windowEvent(Uint8 what, Uint32 window = 0)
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

// Takes the event by value because it rewrites the id; the table's rows stay as written. With our
// window's id 3, for example, offset 0 gives 3 and kOther gives 4, which is not ours.
void push(SDL_Event e, Uint32 ourWindow)
{
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: e.button.windowID += ourWindow; break;
    case SDL_MOUSEMOTION: e.motion.windowID += ourWindow; break;
    case SDL_WINDOWEVENT: e.window.windowID += ourWindow; break;
    default: break;
    }
    // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // error. A failed assertion leaves only this function, so the caller goes on, with the failure
    // recorded.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Codes without a name are logged as numbers, so an unexpected key shows up in the log instead of
// passing unseen.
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
    // Declared first, so it is built before the window and destroyed after it and after the
    // handles.
    Harness h{options()};
    std::unique_ptr<SdlWindow> window;
    std::string error;
    // The listeners write here through a captured this, so a Rig must stay at one address; the
    // tests hold it by unique_ptr.
    std::vector<std::string> seen;
    std::vector<ListenerHandle> handles;   // Last: removed before the player goes.

    // Static, because it is called to initialise the first member, when no other member exists
    // yet.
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
        // Leaves a Rig without window or listeners. The error text is kept for the caller, who
        // must check the window before using it.
        if (!window)
            return;
        SDL_SetWindowSize(SDL_GetWindowFromID(window->windowId()), kWindowWidth, kWindowHeight);
        Stage& stage = h.stage();
        for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP})
            handles.push_back(stage.listen(type, [this](Event& e) {
                const auto& m = static_cast<const MouseEvent&>(e);
                seen.push_back(fmt::format("{} {},{}", m.type(), m.stageX, m.stageY));
            }));
        // Keys are listened for on the application and on the stage under different names, so the
        // table can also check the order: the application hears them first.
        handles.push_back(Application::instance().listen(KeyboardEvent::KEY_DOWN, [this](Event& e) {
            seen.push_back("app keyDown " + keyName(static_cast<const KeyboardEvent&>(e).keyCode));
        }));
        handles.push_back(stage.listen(KeyboardEvent::KEY_DOWN, [this](Event& e) {
            seen.push_back("keyDown " + keyName(static_cast<const KeyboardEvent&>(e).keyCode));
        }));
        for (const char* type : {Event::ACTIVATE, Event::DEACTIVATE, "mouseLeave"})
            handles.push_back(stage.listen(type, [this](Event& e) { seen.push_back(e.type()); }));
        handles.push_back(Application::instance().listen(Event::EXITING, [this](Event& e) { seen.push_back(e.type()); }));
        // What opening and resizing queued is not part of any case.
        window->pump(h.player());
        h.step();
        // Activation or size events from the setup would otherwise stand at the head of the first
        // comparison.
        seen.clear();
    }
};

class SdlWindowTest : public ::testing::Test {
protected:
    // SDL reads the variable when its video part starts, so it has to be set before the first Rig
    // opens a window. The last argument replaces a value already in the environment.
    static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "dummy", 1); }

    void SetUp() override
    {
        rig = std::make_unique<Rig>();
        // A machine whose SDL lacks the dummy driver skips the tests rather than failing them.
        if (!rig->window)
            GTEST_SKIP() << "the dummy video driver gives no window: " << rig->error;
        int w = 0, h = 0;
        // The expected coordinates rest on the factors 1/2 and 2, so a resize that did not take
        // effect must stop the test here.
        SDL_GetWindowSize(SDL_GetWindowFromID(rig->window->windowId()), &w, &h);
        ASSERT_EQ(w, kWindowWidth);
        ASSERT_EQ(h, kWindowHeight);
    }

    std::unique_ptr<Rig> rig;
};

// Each row lists the events, the exact log in order and whether the player is asked to exit. In
// the folding row, three moves become one at the last position: 40,30 in the window gives 20,60 on
// the stage, delivered before the press.
TEST_F(SdlWindowTest, EventTable)
{
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<std::string> heard;
        bool exits;
    } rows[] = {
        {"press, move and release land in stage units",
         {press(100, 50), motion(300, 25), release(300, 25)},
         {"mouseDown 50,100", "mouseMove 150,50", "mouseUp 150,50"},
         false},
        {"moves before a press fold into the last one",
         {motion(10, 10), motion(20, 20), motion(40, 30), press(40, 30)},
         {"mouseMove 20,60", "mouseDown 20,60"},
         false},
        {"other buttons and other windows' pointers are ignored",
         {button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, kOther),
          motion(30, 30, kOther)},
         {},
         false},
        {"escape is back, which leaves when nobody prevents it",
         {key(SDLK_ESCAPE)},
         {"app keyDown back", "keyDown back", "exiting"},
         true},
        {"the system back key is back", {key(SDLK_AC_BACK)}, {"app keyDown back", "keyDown back", "exiting"}, true},
        {"F1 is menu", {key(SDLK_F1)}, {"app keyDown menu", "keyDown menu"}, false},
        {"other keys reach no handler", {key(SDLK_a), key(SDLK_SPACE), key(SDLK_RETURN), key(SDLK_F2), key(SDLK_LEFT)}, {}, false},
        {"held keys do not repeat", {key(SDLK_ESCAPE, 1), key(SDLK_F1, 1)}, {}, false},
        {"focus lost deactivates", {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, {"deactivate"}, false},
        {"minimised deactivates", {windowEvent(SDL_WINDOWEVENT_MINIMIZED)}, {"deactivate"}, false},
        {"focus regained activates again",
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {"deactivate", "activate"},
         false},
        {"restored activates again",
         {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)},
         {"deactivate", "activate"},
         false},
        {"minimised and unfocused deactivates once",
         {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
         {"deactivate"},
         false},
        {"the pointer leaving the window leaves the stage, after its last move",
         {motion(100, 50), windowEvent(SDL_WINDOWEVENT_LEAVE), windowEvent(SDL_WINDOWEVENT_LEAVE, kOther)},
         {"mouseMove 50,100", "mouseLeave"},
         false},
        {"another window's focus is not ours", {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST, kOther)}, {}, false},
        {"closing the window is exiting, once",
         {windowEvent(SDL_WINDOWEVENT_CLOSE), windowEvent(SDL_WINDOWEVENT_CLOSE)},
         {"exiting"},
         true},
        {"quitting is exiting", {quit()}, {"exiting"}, true},
    };
    for (const auto& row : rows) {
        // The first row uses the Rig from SetUp; later rows build their own, since an exit request
        // or a deactivated stage would carry over into the next row.
        if (!rig)
            rig = std::make_unique<Rig>();
        ASSERT_TRUE(rig->window) << rig->error;
        // The whole row is queued before the single pump, which is what lets moves fold and a
        // second close or focus loss be swallowed.
        for (const SDL_Event& e : row.events)
            push(e, rig->window->windowId());
        rig->window->pump(rig->h.player());
        rig->h.step();
        EXPECT_EQ(rig->seen, row.heard) << row.what;
        EXPECT_EQ(rig->h.player().exitRequested(), row.exits) << row.what;
        // Closes this window before the next row opens one, so two are never open together.
        rig.reset();
    }
}

TEST_F(SdlWindowTest, ClosingEndsTheWindowedRunAfterTheFrameThatHearsExiting)
{
    push(windowEvent(SDL_WINDOWEVENT_CLOSE), rig->window->windowId());
    // Not zero, as the Rig has already run a frame while it was set up.
    const std::int64_t before = rig->h.player().frameCount();
    // Watchdog: a close that is missed ends the run a few frames later with another code.
    int frames = 0;
    // The fourth frame asks for exit code 99, so a missed close fails the comparison with 0 below
    // instead of hanging the test.
    auto watchdog = rig->h.stage().listen(Event::ENTER_FRAME, [&frames](Event&) {
        if (++frames > 3)
            Application::instance().exit(99);
    });
    EXPECT_EQ(runWindowed(rig->h.player(), *rig->window), 0);
    EXPECT_EQ(rig->seen, std::vector<std::string>{"exiting"});
    // Exactly one more frame: the run neither stops before the listeners hear the exit nor goes on
    // after it.
    EXPECT_EQ(rig->h.player().frameCount(), before + 1);
}

} // namespace
} // namespace rt
