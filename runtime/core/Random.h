#pragma once
// A seeded uniform random source: in [0, 1).
#include <cstdint>
#include <random>

namespace rt {

class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : m_engine(seed) {}
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
    // An integer in [lo, hi].
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_engine); }
    void seed(std::uint64_t s) { m_engine.seed(s); }

private:
    std::mt19937_64 m_engine;
};

// The running player's source.
double random();

} // namespace rt
