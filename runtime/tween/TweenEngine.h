#pragma once
// Runs every tween of the player, once a frame in the frame loop's step 3.
//
// Rules:
// 1. One motion per object and property: a new tween of a property replaces the one
//    running there (from to(), rt::Tween or kill), which ends without a call or event.
// 2. Targets are held weakly: a tween whose object was destroyed ends without a call.
// 3. Times are read from the player's clock (never wall time) when advance() runs; a tween
//    made during a frame advances from the next frame on.
// 4. Completion callbacks run once, after the last values are set, with the tween already
//    gone, so a callback may start new tweens on the same object.
#include "runtime/tween/Easing.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace rt {

class Clock;
class DisplayObject;
class Player;
class Tween;

// The properties a tween can drive.
enum class TweenProp { X, Y, ScaleX, ScaleY, Alpha, Rotation, Width, Height };
// "x", "y", "scaleX", "scaleY", "alpha", "rotation", "width", "height"; nullopt otherwise.
std::optional<TweenProp> tweenPropFromName(std::string_view name);
double readTweenProp(const DisplayObject& object, TweenProp prop);
void writeTweenProp(DisplayObject& object, TweenProp prop, double value);

// Target values of TweenEngine::to(); unset ones are left alone.
struct TweenProps {
    std::optional<double> x{}, y{}, scaleX{}, scaleY{}, alpha{}, rotation{};
};

using TweenId = std::uint32_t;   // 0 is no tween.

class TweenEngine {
public:
    explicit TweenEngine(const Clock& clock);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Moves obj's properties from where they stand when the motion begins (after delay) to
    // props over duration. A null ease is easing::kDefault. Returns 0 (and logs) for a null obj.
    TweenId to(std::shared_ptr<DisplayObject> obj, TweenProps props, std::chrono::milliseconds duration,
               Easing ease = nullptr, std::function<void()> onComplete = {},
               std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Calls onUpdate each frame with the eased progress from 0 to 1 (exactly 1 on the last
    // frame), while obj is alive. Claims no property.
    TweenId animate(std::shared_ptr<DisplayObject> obj, std::chrono::milliseconds duration, Easing ease,
                    std::function<void(double progress)> onUpdate, std::function<void()> onComplete = {},
                    std::chrono::milliseconds delay = std::chrono::milliseconds(0));

    // End without a call, where they stand: every tween of obj (rt::Tween objects included),
    // the tweens of one property of obj, or one tween by id.
    void kill(const DisplayObject* obj);
    void killOf(const DisplayObject* obj, TweenProp prop);
    void killOf(const DisplayObject* obj, std::string_view prop);   // Unknown names do nothing.
    void cancel(TweenId id);

    bool isActive(TweenId id) const;
    bool isTweening(const DisplayObject* obj) const;
    std::size_t activeCount() const;

    // One frame: moves every tween made before this call.
    void advance();
    std::int64_t nowMs() const;
    std::int64_t frameCount() const { return m_frame; }

private:
    friend class Tween;
    struct Track {
        TweenProp prop;
        double from = 0, to = 0;
    };
    struct Entry {
        enum class Kind { Props, Animate, Classic } kind = Kind::Props;
        TweenId id = 0;
        std::weak_ptr<DisplayObject> target;
        const DisplayObject* targetKey = nullptr;   // Identity only; never dereferenced.
        std::vector<Track> tracks;
        bool begun = false;
        std::int64_t createdMs = 0, delayMs = 0, durationMs = 0;
        Easing ease = nullptr;
        std::function<void(double)> onUpdate;
        std::function<void()> onComplete;
        Tween* classic = nullptr;
        std::shared_ptr<Tween> keepAlive;   // A running rt::Tween lives while it runs.
        bool dead = false;
    };

    TweenId add(std::shared_ptr<Entry> entry);
    void step(Entry& entry);
    void end(Entry& entry);
    // Takes prop of obj away from every tween but except (rule 1).
    void claim(const DisplayObject* obj, TweenProp prop, const Entry* except);
    bool matches(const Entry& entry, const DisplayObject* obj) const;
    // rt::Tween registration.
    Entry* attach(Tween& tween, const DisplayObject* obj, std::optional<TweenProp> prop);
    void detach(const Tween& tween);

    const Clock& m_clock;
    std::vector<std::shared_ptr<Entry>> m_entries;   // In order of creation.
    // Tweens let go of since the last frame: released between frames, never inside their own calls.
    std::vector<std::shared_ptr<Tween>> m_released;
    static inline TweenId s_nextId = 1;   // Ids are unique across engines.
    std::int64_t m_frame = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The player's engine (every rt::Player makes one); kept for code that sets up a bare player.
TweenEngine& installTweens(Player& player);

} // namespace rt
