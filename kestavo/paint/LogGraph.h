// LogGraph: the hits per degree on a logarithmic count axis, with the Coulomb curve
// 1/sin^4(theta/2) and the reference measurements of Geiger and Marsden.
#pragma once

#include "kestavo/core/CountingSimulation.h"
#include "Canvas.h"

#include <QImage>

namespace kestavo {

// The legend label Label1 over the graph: 163 x 51 pixels at top 22.
constexpr int GraphLegendWidth = 163;
constexpr int GraphLegendHeight = 51;
constexpr int GraphLegendTop = 22;

// The first angle plotted (MinPlotAngle).
constexpr int StartMinPlotAngle = 1;

struct GraphLayout {
    int LegendLeft = 0; // where Label1 goes, in logical pixels: client width - its width - 3
    std::int32_t MaxHitAngle = 0; // the angle the counts were scaled by, for the stored value
};

// The state of the graph's bitmap when the window creates it: the platform's default font
// ("MS Sans Serif", 8 point) in gray. The first drawing writes its grid and angle labels in it;
// from then on the drawing leaves the font at Arial.
void PrepareGraphCanvas(platform::Canvas& graph);

// Zeichne on the whole canvas (the window sizes it first): decade grid with labels, blue bars of
// the pair counts from minPlotAngle to 180, the red theory curve two pixels wide, the reference
// points, the axes, the texts and the formula picture. Drawn at the canvas's device pixels: the
// columns per degree (from its logical width) and the fixed offsets of the layout are scaled by
// its ratio, the rows of the count axis follow its device height. MaxHitAngle below minPlotAngle is
// raised to it (the layout returns it, for the stored value). The graph has data when HitTable[MaxHitAngle] >= 2; the
// empty graph is drawn on the scale of the count EmptyGraphCount for grid, curve and points.
GraphLayout PaintLogGraph(platform::Canvas& graph, const HitCounts& table,
                          std::int32_t maxHitAngle, int minPlotAngle = StartMinPlotAngle);

// The graph window's outer width: 260, in the presentation mode as wide as its grown labels
// need. The polar diagram beside it leaves it that much room.
int GraphWindowWidth(double ratio);

// The formula picture (Image1): 105 x 60, red strokes on white, a proportionality sign and the
// fraction 1 over sin^4(theta/2). Drawn with white as the transparent colour. At a ratio the
// same picture in Px(105) x Px(60) pixels, carrying the ratio.
constexpr int FormulaWidth = 105;
constexpr int FormulaHeight = 60;
const QImage& FormulaImage();
QImage FormulaImage(double ratio);

} // namespace kestavo
