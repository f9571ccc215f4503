// LogGraph: the hits per degree on a logarithmic count axis, with the Coulomb curve
// 1/sin^4(theta/2) and the reference measurements of Geiger and Marsden.
#pragma once

#include "kestavo/core/CountingSimulation.h"
#include "Canvas.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace kestavo {

// The legend label Label1 over the graph: 163 x 51 pixels at top 22.
constexpr int GraphLegendWidth = 163;
constexpr int GraphLegendHeight = 51;
constexpr int GraphLegendTop = 22;
inline const QString GraphLegendText =
    QStringLiteral("experimentel results of Geiger-Marsden proportionally scaled");

// Label1's font: Arial 12 pixels bold, in the presentation mode at the pictures' text size.
QFont GraphLegendFont();
// Label1's box: 163 x 51; in the presentation mode its text breaks into the usual lines at the
// larger font, and the box is as large as those lines.
QSize GraphLegendSize();

// The first angle plotted (MinPlotAngle).
constexpr int StartMinPlotAngle = 1;

struct GraphLayout {
    int LegendLeft = 0; // where Label1 goes, in logical pixels: client width - its width - 3
    QRect Legend;       // Label1's geometry, logical pixels
    QRect Formula;      // where the formula picture stands, logical pixels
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
// The formula picture the graph draws: FormulaImage(ratio), in the presentation mode one whose
// letters have the pictures' text size and whose strokes are at least 3 pixels wide.
QImage ShownFormulaImage(double ratio);

} // namespace kestavo
