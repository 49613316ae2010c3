/*
 * Keeps callbacks with their due times and runs the due ones when fireDue is called. The free
 * functions find the scheduler through services(). Timer builds on them: it holds one repeating
 * entry, and each firing goes through tick, which sends the events and stops the timer once its
 * count is reached.
 */
#include "runtime/core/Scheduler.h"

#include "runtime/core/Assert.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"

#include <algorithm>
#include <vector>

namespace rt {

std::int64_t Scheduler::now() const { return m_clock.nowMs(); }

std::uint32_t Scheduler::schedule(std::int64_t delayMs, bool repeat, std::function<void()> fn)
{
    // A repeating entry advances by at least 1 ms: a delay of 0 is due at once, then a millisecond
    // later.
    const std::int64_t interval = std::max<std::int64_t>(delayMs, repeat ? 1 : 0);
    const std::uint32_t id = s_nextId++;
    m_entries[id] = Entry{now() + std::max<std::int64_t>(delayMs, 0), interval, repeat, m_nextOrder++,
                          std::make_shared<std::function<void()>>(std::move(fn))};
    return id;
}

void Scheduler::cancel(std::uint32_t id) { m_entries.erase(id); }

std::optional<std::int64_t> Scheduler::nextDue() const
{
    std::optional<std::int64_t> best;
    for (const auto& [id, e] : m_entries)
        if (!best || e.due < *best)
            best = e.due;
    return best;
}

void Scheduler::fireDue()
{
    // 1. Each entry fires at most once per pass, so a short interval cannot starve a frame.
    // 2. Entries made while firing wait for the next pass.
    // 3. Order is (due time, creation order), re-read after every callback.
    const std::uint64_t pass = ++m_pass;
    const std::int64_t t = now();
    // Ids count up, so those from here on belong to entries made during this pass.
    const std::uint32_t lastId = s_nextId;
    for (;;) {
        std::uint32_t pick = 0;
        const Entry* best = nullptr;
        for (const auto& [id, e] : m_entries) {
            if (id >= lastId || e.due > t || e.firedInPass == pass)
                continue;
            if (!best || e.due < best->due || (e.due == best->due && e.order < best->order)) {
                best = &e;
                pick = id;
            }
        }
        if (!best)
            break;
        // Shares the function, so it survives the callback cancelling its own entry.
        auto fn = best->fn;
        auto it = m_entries.find(pick);
        if (it->second.repeat) {
            // Counts from the planned time, not from now, so late frames cause no drift. With
            // interval 100, due 1000 and now 1250, the next due time is 1100, and the following
            // pass fires it.
            it->second.due += it->second.interval;
            it->second.firedInPass = pass;
        } else {
            // Erased before the call, so inside its callback a one-shot no longer counts as
            // scheduled.
            m_entries.erase(it);
        }
        (*fn)();
    }
}

namespace {
Scheduler& currentScheduler()
{
    auto* s = services().scheduler;
    RT_ASSERT(s, "no scheduler: create an rt::Player (or a test harness) first");
    return *s;
}
} // namespace

std::uint32_t setTimeout(std::function<void()> fn, std::int64_t delayMs)
{
    return currentScheduler().schedule(delayMs, false, std::move(fn));
}

std::uint32_t setInterval(std::function<void()> fn, std::int64_t delayMs)
{
    return currentScheduler().schedule(delayMs, true, std::move(fn));
}

void clearTimeout(std::uint32_t id)
{
    // Without a scheduler this does nothing, unlike setTimeout, so a Timer can be destroyed after
    // the scheduler was unset.
    if (auto* s = services().scheduler)
        s->cancel(id);
}

void clearInterval(std::uint32_t id) { clearTimeout(id); }

Timer::Timer(double delayMs, int repeatCount) : m_delay(delayMs), m_repeatCount(repeatCount) {}

Timer::~Timer() { stop(); }

void Timer::start()
{
    if (m_id)
        return;
    std::weak_ptr<int> alive = m_alive;
    // The cast drops fractions: 16.7 becomes 16.
    m_id = currentScheduler().schedule(std::int64_t(m_delay), true, [this, alive] {
        if (!alive.expired())
            tick();
    });
}

void Timer::stop()
{
    if (m_id) {
        clearTimeout(m_id);
        m_id = 0;
    }
}

void Timer::reset()
{
    stop();
    m_count = 0;
}

void Timer::setDelay(double ms)
{
    m_delay = ms;
    // A running timer waits the full new delay from now; its count is kept.
    if (running()) {
        stop();
        start();
    }
}

void Timer::tick()
{
    auto keep = weak_from_this().lock();
    std::weak_ptr<int> alive = m_alive;
    ++m_count;
    TimerEvent tickEvent(TimerEvent::TIMER);
    dispatchEvent(tickEvent);
    // A listener may have destroyed a timer that no shared_ptr owns.
    if (alive.expired())
        return;
    if (m_repeatCount > 0 && m_count >= m_repeatCount) {
        // Stopped before the event goes out, so a TIMER_COMPLETE listener sees it not running and
        // can start it again.
        stop();
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

} // namespace rt
