// Random: the process-wide pseudo-random generator of Lumora, never seeded from the clock.
#pragma once

#include <cstdint>

namespace lumora {

// 32-bit linear congruential generator (x := 134775813 x + 1 mod 2^32), uniform in [0, 1).
// It starts from seed 0 in every run, so the same actions give the same dot patterns.
class PseudoRandom {
public:
    static constexpr std::uint32_t Multiplier = 134775813u;
    static constexpr std::uint32_t Increment = 1u;

    explicit PseudoRandom(std::uint32_t seed = 0) : state_(seed) {}
    double Next() {
        state_ = state_ * Multiplier + Increment;
        return state_ * (1.0 / 4294967296.0);
    }
    std::uint32_t State() const { return state_; }
    void Seed(std::uint32_t seed) { state_ = seed; }
    // Moves on by `draws` calls of Next() in O(log draws) steps: x := A x + C with
    // A = a^draws and C = (a^(draws-1) + ... + a + 1), both mod 2^32.
    void Skip(std::uint64_t draws);

private:
    std::uint32_t state_;
};

PseudoRandom& LumoraRandom();

} // namespace lumora
