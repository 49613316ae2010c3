#pragma once
// Timers, timeouts and intervals on one clock. Due callbacks fire in the frame loop, ordered
// by (due time, creation order); a timer fires at most once per frame.
#include "runtime/core/EventDispatcher.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace rt {

class Clock;

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : m_clock(clock) {}

    // A callback at now + delay, repeating every delay when repeat is set. Returns its id.
    std::uint32_t schedule(std::int64_t delayMs, bool repeat, std::function<void()> fn);
    void cancel(std::uint32_t id);
    bool isScheduled(std::uint32_t id) const { return m_entries.count(id) > 0; }
    // Fires what is due by now.
    void fireDue();
    std::int64_t now() const;
    // The earliest due time, if anything is scheduled.
    std::optional<std::int64_t> nextDue() const;

private:
    struct Entry {
        std::int64_t due;
        std::int64_t interval;
        bool repeat;
        std::uint64_t order;   // Creation order breaks ties.
        std::shared_ptr<std::function<void()>> fn;
        std::uint64_t firedInPass = 0;
    };
    const Clock& m_clock;
    std::map<std::uint32_t, Entry> m_entries;
    static inline std::uint32_t s_nextId = 1;   // Unique across players: a stale id never cancels another timer.
    std::uint64_t m_nextOrder = 1;
    std::uint64_t m_pass = 0;
};

// One-shot and repeating callbacks on the running player's scheduler.
std::uint32_t setTimeout(std::function<void()> fn, std::int64_t delayMs);
std::uint32_t setInterval(std::function<void()> fn, std::int64_t delayMs);
void clearTimeout(std::uint32_t id);
void clearInterval(std::uint32_t id);

// A timer object sending TIMER on each tick and TIMER_COMPLETE after repeatCount ticks
// (0 = for ever).
class Timer : public EventDispatcher {
public:
    Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;
    std::string className() const override { return "Timer"; }

    void start();
    void stop();
    void reset();   // Stops and sets the count back to 0.
    bool running() const { return m_id != 0; }
    int currentCount() const { return m_count; }
    double delay() const { return m_delay; }
    void setDelay(double ms);
    int repeatCount() const { return m_repeatCount; }
    void setRepeatCount(int n) { m_repeatCount = n; }

private:
    void tick();
    double m_delay;
    int m_repeatCount;
    int m_count = 0;
    std::uint32_t m_id = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace rt
