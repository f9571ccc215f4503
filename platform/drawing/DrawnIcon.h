// DrawnIcon: icons and pictures drawn by code at the size and device pixel ratio they are shown
// at, so none is ever an enlarged small pixmap.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>

#include <functional>

class QPainter;

namespace platform {

// Draws the picture so that it fills `box` (logical coordinates of the painter).
using PicturePainter = std::function<void(QPainter& painter, const QRectF& box)>;

// An icon that draws itself for every size and ratio asked of it: on a button, in a title bar,
// in a print. Each picture is drawn once and kept, so `paint` must draw the same each time. Its
// disabled form is the style's greyed picture.
QIcon DrawnIcon(PicturePainter paint);

// A transparent pixmap of `logicalSize` logical pixels drawn at `ratio` device pixels per logical
// pixel, carrying that ratio (for places that take a pixmap, not an icon).
QPixmap DrawnPixmap(QSize logicalSize, double ratio, const PicturePainter& paint);

} // namespace platform
