// Random: the process-wide pseudo-random generator of Lumora, never seeded from the clock.
#include "lumora/core/Random.h"

PseudoRandom& LumoraRandom() {
    static PseudoRandom generator;
    return generator;
}
