/*
 * Shows stage frames in a resizable SDL window and turns its events into player input. Opening
 * creates the window, the renderer and a streaming texture in that order, and a failure at a later
 * step releases the earlier ones. In the loop of runWindowed, pump queues input, a step runs when
 * a frame is due, a newly rendered frame is uploaded and shown, and waitUntil sleeps until the
 * next deadline or event. The texture keeps the last frame, so a resize or an exposed window is
 * redrawn without the player.
 */
#include "runtime/backend/SdlWindow.h"

#include "runtime/core/Log.h"
#include "runtime/core/Settings.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/player/Player.h"
#include "runtime/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace rt {

struct SdlWindow::Native {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;

    // Releases in reverse order of creation, as the texture depends on the renderer and the
    // renderer on the window. The checks allow for a half-built object. The last call balances the
    // SDL_InitSubSystem in open, so a Native may be made only after that has succeeded.
    ~Native()
    {
        if (texture)
            SDL_DestroyTexture(texture);
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<SdlWindow> SdlWindow::open(int stageWidth, int stageHeight, std::string title, std::string* error)
{
    // The SDL error is read here, while the caller's Native still exists; its destructor makes SDL
    // calls that could replace the text.
    auto fail = [error](const std::string& what) -> std::unique_ptr<SdlWindow> {
        const std::string reason = what + ": " + SDL_GetError();
        logf("[rt.window] no window: {}", reason);
        if (error)
            *error = reason;
        return nullptr;
    };
    if (stageWidth <= 0 || stageHeight <= 0) {
        // Sets the error text that fail appends, so a width of 0 reads "bad stage size: stage size
        // 0x768".
        SDL_SetError("stage size %dx%d", stageWidth, stageHeight);
        return fail("bad stage size");
    }
    // Touch arrives as mouse events; a stretched frame is filtered.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail("cannot start SDL video");
    // Without a display SDL falls back to drivers that show nothing; only take them when asked.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // The dummy driver is accepted when SDL_VIDEODRIVER is exactly "dummy", and refused when the
    // variable is unset or names another driver.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        // No Native exists yet to balance the init, so it is done by hand, and before SDL_SetError
        // so that it cannot disturb the message.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("no display found (SDL chose its \"%s\" driver)", driver.c_str());
        return fail("no display");
    }
    auto native = std::make_unique<Native>();
    native->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, stageWidth, stageHeight,
                                      SDL_WINDOW_RESIZABLE);
    if (!native->window)
        return fail("cannot create the window");
    native->renderer = SDL_CreateRenderer(native->window, -1, SDL_RENDERER_ACCELERATED);
    // Without an accelerated renderer the window still works through the software one.
    if (!native->renderer)
        native->renderer = SDL_CreateRenderer(native->window, -1, SDL_RENDERER_SOFTWARE);
    if (!native->renderer)
        return fail("cannot create a renderer");
    // ARGB8888 is one native-endian 0xAARRGGBB word per pixel: the layout of Pixels.
    native->texture =
        SDL_CreateTexture(native->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, stageWidth, stageHeight);
    if (!native->texture)
        return fail("cannot create the frame texture");
    // Frames are opaque, so the copy replaces what is there instead of blending with it.
    SDL_SetTextureBlendMode(native->texture, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(native->renderer, 0, 0, 0, 255);
    // Puts black on the new window until the first frame arrives.
    SDL_RenderClear(native->renderer);
    SDL_RenderPresent(native->renderer);
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(native), stageWidth, stageHeight));
}

std::unique_ptr<SdlWindow> SdlWindow::open(const Settings& settings, std::string* error)
{
    return open(settings.getInt("stage.width", 1280), settings.getInt("stage.height", 768),
                settings.getString("window.title", ""), error);
}

SdlWindow::SdlWindow(std::unique_ptr<Native> native, int stageWidth, int stageHeight)
    : m_native(std::move(native)), m_stageWidth(stageWidth), m_stageHeight(stageHeight)
{
}

SdlWindow::~SdlWindow() = default;

std::uint32_t SdlWindow::windowId() const { return SDL_GetWindowID(m_native->window); }

void SdlWindow::present(const Pixels& frame)
{
    // SDL_UpdateTexture reads rows for the whole texture, so a frame smaller than the stage would
    // be read past its end.
    if (frame.width != m_stageWidth || frame.height != m_stageHeight || !frame.isValid()) {
        logOnce("rt.window.frame-size", fmt::format("[rt.window] frame of {}x{} ignored: the window shows {}x{}", frame.width,
                                                    frame.height, m_stageWidth, m_stageHeight));
        return;
    }
    SDL_UpdateTexture(m_native->texture, nullptr, frame.argb.data(), frame.strideBytes());
    m_hasFrame = true;
    repaint();
}

void SdlWindow::repaint()
{
    // The back buffer need not keep its contents after a present, so the whole picture is drawn
    // again each time.
    SDL_RenderClear(m_native->renderer);
    if (m_hasFrame)
        SDL_RenderCopy(m_native->renderer, m_native->texture, nullptr, nullptr);   // Whole window: exact fit.
    SDL_RenderPresent(m_native->renderer);
}

void SdlWindow::setActive(Player& player, bool active)
{
    // Minimising can bring both a minimised and a focus-lost event; only the first changes the
    // state, so the player gets one Deactivate.
    if (m_active == active)
        return;
    m_active = active;
    player.queueLifecycle(active ? Lifecycle::Activate : Lifecycle::Deactivate);
}

void SdlWindow::pump(Player& player)
{
    const Uint32 ownId = SDL_GetWindowID(m_native->window);
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(m_native->window, &windowW, &windowH);
    // Scales window positions to stage units by the current size: in a 640x384 window on a
    // 1280x768 stage, 100,50 becomes 200,100. A side of zero length leaves its coordinate
    // unscaled, which avoids dividing by zero.
    auto toStage = [&](int x, int y) {
        return std::pair{windowW > 0 ? double(x) * m_stageWidth / windowW : double(x),
                         windowH > 0 ? double(y) * m_stageHeight / windowH : double(y)};
    };
    // Moves between presses are folded into the last one.
    bool moved = false;
    std::pair<double, double> move{0, 0};
    // Called before a press, release, key, leave or exit is queued, so the player sees them in the
    // order they happened. Moves to 10 and 20, a press at 20 and a move to 30 arrive as Move 20,
    // Press 20, Move 30.
    auto flushMove = [&] {
        if (moved)
            player.queuePointer(PointerKind::Move, move.first, move.second);
        moved = false;
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // Closing the last window makes SDL send both a close event and SDL_QUIT; the flag
            // lets Exiting be queued once.
            if (!m_closeRequested) {
                m_closeRequested = true;
                flushMove();
                player.queueLifecycle(Lifecycle::Exiting);
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != ownId)
                break;
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                if (!m_closeRequested) {
                    m_closeRequested = true;
                    flushMove();
                    player.queueLifecycle(Lifecycle::Exiting);
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                setActive(player, false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                setActive(player, true);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Refreshed at once, so pointer events later in the same pass are scaled by the
                // new size.
                SDL_GetWindowSize(m_native->window, &windowW, &windowH);
                repaint();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                repaint();
                break;
            case SDL_WINDOWEVENT_LEAVE:
                flushMove();
                player.queuePointerLeave();
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.windowID == ownId) {
                move = toStage(e.motion.x, e.motion.y);
                moved = true;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.windowID == ownId && e.button.button == SDL_BUTTON_LEFT) {
                flushMove();
                const auto [x, y] = toStage(e.button.x, e.button.y);
                player.queuePointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerKind::Press : PointerKind::Release, x, y);
            }
            break;
        case SDL_KEYDOWN:
            // SDL repeats the key-down event while a key is held; only the first one counts.
            if (e.key.repeat)
                break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                flushMove();
                player.queueKey(Keyboard::BACK);
            } else if (e.key.keysym.sym == SDLK_F1) {
                flushMove();
                player.queueKey(Keyboard::MENU);
            }
            break;
        default:
            break;
        }
    }
    // The pending move is local to this call and would be lost without a last flush.
    flushMove();
}

void SdlWindow::waitUntil(Deadline deadline)
{
    for (;;) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return;
        // Rounded up, so 0.3 ms left waits 1 ms instead of spinning on a timeout of 0. The cap of
        // 1000 keeps the value within int; a wait of 2.5 s takes about three rounds.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        // With no event to fill, SDL leaves a pending event queued: the next pump takes it.
        if (SDL_WaitEventTimeout(nullptr, int(std::min<std::int64_t>(ms, 1000))) == 1)
            return;
    }
}

void SdlWindow::setPointerVisible(bool visible)
{
    if (m_pointerVisible == visible)
        return;
    m_pointerVisible = visible;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

int runWindowed(Player& player, SdlWindow& window)
{
    using Clock = std::chrono::steady_clock;
    Renderer renderer;
    Pixels frame;
    // The first frame is due at once.
    Clock::time_point next = Clock::now();
    for (;;) {
        window.pump(player);
        const Clock::time_point now = Clock::now();
        // An event can end the wait early. Its input is then queued, but the player steps only
        // when the frame is due, so moving the mouse does not speed it up.
        if (now >= next) {
            const bool closing = window.closeRequested();
            player.step();
            // Checked before closing, so the player's own exit code wins over the 0 of a closed
            // window.
            if (player.exitRequested())
                return player.exitCode();
            if (closing)
                return 0;   // Exiting was heard and refused: the window is gone all the same.
            window.setPointerVisible(player.stage().pointerVisible);
            if (renderer.render(player.stage(), frame))
                window.present(frame);
            // The rate is read anew for each frame, so a change takes effect with the next
            // interval; 25 gives 40 ms. Zero or less falls back to 30.
            const double fps = player.frameRate() > 0 ? player.frameRate() : 30;
            const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            // Counting from the deadline instead of from now keeps small delays from adding up:
            // with 40 ms, a frame due at 100 and run at 103 is followed by one at 140. Run at 190,
            // 140 has already passed, so the next is due at 230.
            next += interval;
            if (next < now)
                next = now + interval;   // Fell behind: drop frames instead of running a burst.
        }
        window.waitUntil(next);
    }
}

} // namespace rt
