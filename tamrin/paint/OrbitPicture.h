// OrbitPicture: the orbit view's picture (Bahnen) and the photon flight's figures on a canvas.
#pragma once

#include "Canvas.h"
#include "tamrin/core/OrbitAnimation.h"

#include <vector>

namespace tamrin {

// What the window places over the picture after a drawing.
struct OrbitPictureShapes {
    OrbitView view;
    Box nucleus;            // Atomkern, client coordinates
    int electronSizePx = 0; // width and height of Elektron
};

// Draws the orbit picture into the W1 x H1 top-left part of `picture` (Image1 at `image1` in
// client coordinates): white with a black frame; silver ticks along the left and top edges
// every a0 with numbers at every label step (Arial 8 pt bold); the shells 1..N2 in their level
// colours, the current one solid, the others dotted; ellipses with the nucleus in the left
// focus. Leaves the brush clear and the font as the picture's font. Drawn at the canvas's
// device pixel ratio: the same picture at the same logical places, s times the ratio device
// pixels per a0; the shapes returned are logical, as the window places its controls.
OrbitPictureShapes PaintOrbitPicture(platform::Canvas& picture, const Box& image1,
                                     int scalePosition, int currentN, OrbitModel model);

// Draws each segment once in not-XOR mode, as the window pen draws the photon's flight: a
// segment w pixels wide is w one-pixel lines side by side (below or right of the line), so
// drawing the same list again restores every pixel. `origin` is the client point of the
// canvas' top left; segments and origin are logical, drawn at the canvas's ratio.
void DrawFlightSegments(platform::Canvas& canvas, const std::vector<Segment>& segments,
                        PointPx origin = {});

} // namespace tamrin
