/*
 * Elapsed time is the steady clock minus its value at construction, so changing the system date
 * affects only dateMs.
 */
#include "runtime/core/Clock.h"

#include "runtime/core/Services.h"

#include <chrono>

namespace rt {
namespace {
std::int64_t steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

RealClock::RealClock() : m_start(steadyMs()) {}

std::int64_t RealClock::nowMs() const { return steadyMs() - m_start; }

double RealClock::dateMs() const
{
    using namespace std::chrono;
    return double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::int64_t getTimer()
{
    // Without a clock in the services the timer reads 0.
    auto* clock = services().clock;
    return clock ? clock->nowMs() : 0;
}

} // namespace rt
