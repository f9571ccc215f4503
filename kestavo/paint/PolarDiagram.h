// PolarDiagram: the hits per degree as blue radial bars around the nucleus, over a ring with an
// angle scale, with the incoming particle and a sketch of the scattering angle.
#pragma once

#include "kestavo/core/CountingSimulation.h"
#include "Canvas.h"

#include <QRegion>

namespace kestavo {

// Formresize of the polar diagram on the whole canvas (the window sizes it first), at the
// canvas's device pixels: W and H are its device size, the fixed lengths of the layout and the
// pens and fonts are scaled by its ratio. A
// MaxHitAngle of 0 becomes 1: the angle it scaled by is returned, for the stored value. The bars are scaled so that the
// count PolarFullScale(HitTable[MaxHitAngle]) reaches the outer edge of the ring; with that
// count at 1 or below, no bars are drawn.
// When `barsArea` is given it receives, in device pixels, an area that holds every bar drawn:
// the rest of the picture depends only on the canvas (size, ratio, fonts), not on the table.
std::int32_t PaintPolarDiagram(platform::Canvas& polar, const HitCounts& table,
                               std::int32_t maxHitAngle, QRegion* barsArea = nullptr);

} // namespace kestavo
