// UniformRandom: Kestavo's pseudo-random generator, seeded from the clock or from a fixed seed.
#pragma once

#include <cstdint>

namespace kestavo {

// xoshiro256** (Blackman and Vigna), its state filled from the seed by splitmix64.
// A generator made with a fixed seed is for tests: it ignores seeding from the clock, so the
// batches of the counting simulation, which re-seed before every batch, repeat from run to run.
class UniformRandom {
public:
    // Seeded from the clock.
    UniformRandom();
    // Fixed seed: the same numbers on every run; SeedFromClock does nothing.
    explicit UniformRandom(std::uint64_t seed);

    // A new seed from the system clock, the steady clock and a counter, so two seedings within
    // the same clock tick still differ. Ignored by a fixed-seed generator.
    void SeedFromClock();
    // Starts the sequence of `seed` afresh (also for a fixed-seed generator).
    void Seed(std::uint64_t seed);
    bool FixedSeed() const { return fixed_; }

    // Uniform in [0, 1), 53 random bits.
    double NextDouble();
    // Uniform integer in 0 .. bound - 1, without bias; 0 when bound <= 1.
    std::int32_t NextBelow(std::int32_t bound);

private:
    std::uint64_t NextBits();

    std::uint64_t state_[4] = {};
    bool fixed_ = false;
};

} // namespace kestavo
