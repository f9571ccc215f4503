// Random: the process-wide pseudo-random generator of Lumora, never seeded from the clock.
#pragma once

#include <cstdint>

// 32-bit linear congruential generator (x := 134775813 x + 1 mod 2^32), uniform in [0, 1).
// It starts from seed 0 in every run, so the same actions give the same dot patterns.
class PseudoRandom {
public:
    explicit PseudoRandom(std::uint32_t seed = 0) : state_(seed) {}
    double Next() {
        state_ = state_ * 134775813u + 1u;
        return state_ * (1.0 / 4294967296.0);
    }
    std::uint32_t State() const { return state_; }
    void Seed(std::uint32_t seed) { state_ = seed; }

private:
    std::uint32_t state_;
};

PseudoRandom& LumoraRandom();
