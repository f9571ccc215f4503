// ParallelFill: a whole picture filled with one colour in bands of rows on the worker pool.
#pragma once

#include "Canvas.h"

#include <QRgb>

namespace platform {

// Every pixel of the canvas set to `color`, as FillRect over the whole canvas with a brush of
// that colour, in bands of rows on the worker pool once the picture is large enough for that to
// pay. Pen and brush stay as they are.
void FillInBands(Canvas& canvas, QRgb color);

} // namespace platform
