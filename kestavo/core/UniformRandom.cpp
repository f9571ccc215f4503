// UniformRandom: Kestavo's pseudo-random generator, seeded from the clock or from a fixed seed.
#include "kestavo/core/UniformRandom.h"

#include <atomic>
#include <chrono>

namespace kestavo {

namespace {

// Expands one 64-bit seed into four state words and draws numbers from them. Both constructors and
// SeedFromClock end in Seed, while NextDouble and NextBelow advance the same state through
// NextBits, so the order of draws decides what each caller gets. The state has no lock; only the
// seeding counter is atomic.
std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    // k must lie in 1..63, since a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

std::uint64_t ClockSeed() {
    static std::atomic<std::uint64_t> counter{0};
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    std::uint64_t mix =
        static_cast<std::uint64_t>(wall) ^ RotateLeft(static_cast<std::uint64_t>(steady), 32);
    // Relaxed order is enough: each call needs only a distinct count.
    mix ^= counter.fetch_add(1, std::memory_order_relaxed) * 0xd1b54a32d192ed03ull;
    return mix;
}

} // namespace

UniformRandom::UniformRandom() {
    Seed(ClockSeed());
}

UniformRandom::UniformRandom(std::uint64_t seed) : fixed_(true) {
    Seed(seed);
}

void UniformRandom::SeedFromClock() {
    if (!fixed_) Seed(ClockSeed());
}

void UniformRandom::Seed(std::uint64_t seed) {
    // SplitMix64 advances the local copy of seed, so the four words come from different inputs and
    // cannot all be zero, a state the generator would never leave.
    for (std::uint64_t& word : state_)
        word = SplitMix64(seed);
}

std::uint64_t UniformRandom::NextBits() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    // Saved now because state_[1] changes below, before t is used.
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

double UniformRandom::NextDouble() {
    // Keeps the top 53 bits, which a double holds exactly; the largest result is 1 - 2^-53.
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

std::int32_t UniformRandom::NextBelow(std::int32_t bound) {
    // Returns without a draw, so the sequence does not advance.
    if (bound <= 1) return 0;
    // Lemire's multiply-and-reject: the high word of a 32 x 32 bit product, rejecting the few
    // low words that would favour some results.
    const std::uint32_t range = static_cast<std::uint32_t>(bound);
    std::uint64_t product = (NextBits() >> 32) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        // This is 2^32 mod range, 256 for a bound of 360. It is below range, so the division is
        // needed only when low < range.
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = (NextBits() >> 32) * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::int32_t>(product >> 32);
}

} // namespace kestavo
