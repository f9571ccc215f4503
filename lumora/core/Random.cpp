// Random: the process-wide pseudo-random generator of Lumora, never seeded from the clock.
#include "lumora/core/Random.h"

namespace lumora {

PseudoRandom& LumoraRandom() {
    static PseudoRandom generator;
    return generator;
}

void PseudoRandom::Skip(std::uint64_t draws) {
    // The step x -> m x + c, squared each round: composing it with itself gives
    // x -> m^2 x + (m + 1) c.
    std::uint32_t multiplier = Multiplier;
    std::uint32_t increment = Increment;
    std::uint32_t totalMultiplier = 1u;
    std::uint32_t totalIncrement = 0u;
    for (; draws > 0; draws >>= 1) {
        if (draws & 1u) {
            totalMultiplier *= multiplier;
            totalIncrement = totalIncrement * multiplier + increment;
        }
        increment *= multiplier + 1u;
        multiplier *= multiplier;
    }
    state_ = state_ * totalMultiplier + totalIncrement;
}

} // namespace lumora
