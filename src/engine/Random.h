// A small seeded generator (SplitMix64) whose numbers are the same on every machine and standard
// library. The game draws all its chance from the engine's one, `Engine::get().random()`.
#pragma once

#include <cstdint>

namespace zumbary {

class Random final {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    // In [0, 1).
    double next() {
        std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    // In [low, high).
    double between(double low, double high) { return low + next() * (high - low); }
    // From 0 to count - 1.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::uint64_t m_state;
};

} // namespace zumbary
