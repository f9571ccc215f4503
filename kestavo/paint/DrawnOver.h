// DrawnOver: carrying what was drawn on a picture after its fresh drawing onto the same picture
// drawn afresh at another ratio (for a print).
#pragma once

#include "Canvas.h"

namespace kestavo {

// `shown` is a picture as the window shows it, `plain` the same picture as its drawing makes it
// afresh at the same ratio and size (before paths, marks, flashes and trajectories were drawn
// on it), and `target` that drawing made at another ratio, of the same logical size. Every
// pixel of `target` whose logical place holds, in `shown`, a pixel that differs from `plain`
// takes that pixel's colour (the nearest one), so the print has the picture at its own pixels
// and what was drawn on it as the screen shows it. Pictures of other logical sizes are left.
void CopyDrawnOver(platform::Canvas& target, const platform::Canvas& shown,
                   const platform::Canvas& plain);

} // namespace kestavo
