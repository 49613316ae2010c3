#pragma once
// The monotonic clock (ms since start) and the date clock (ms since the epoch).
#include <cstdint>

namespace rt {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
    virtual double dateMs() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    std::int64_t nowMs() const override;
    double dateMs() const override;

private:
    std::int64_t m_start;
};

// Moves only when told: the player advances it by one frame interval per frame.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double startDateMs = 1'800'000'000'000.0) : m_date(startDateMs) {}
    std::int64_t nowMs() const override { return m_now; }
    double dateMs() const override { return m_date + double(m_now); }
    void advance(std::int64_t ms) { m_now += ms; }
    void setDateMs(double epochMs) { m_date = epochMs - double(m_now); }

private:
    std::int64_t m_now = 0;
    double m_date;
};

// Milliseconds since start on the running player's clock.
std::int64_t getTimer();

} // namespace rt
