// Graphdar: the hits per degree on a logarithmic axis, beside the Coulomb curve and the
// reference measurements of Geiger and Marsden.
#pragma once

#include "CanvasChildWindow.h"
#include "kestavo/paint/LogGraph.h"

#include <QRgb>
#include <QString>

#include <cstdint>

class QLabel;

namespace kestavo {

struct CountingSimulation;

// "Graphical Representation (logarith.)": white, minimize and maximize buttons only, freed when
// closed. Image2 fills the client and shows GraphBitmap; the hidden Image1 holds the formula
// picture; Label1, the legend of the reference points, stands over the graph at the right.
class TGraph : public platform::CanvasChildWindow {
    Q_OBJECT
public:
    // The charge (or "Z hidden") and the particles simulated.
    QString PictureState() const override;
    QString PictureDescription() const override;
    TGraph(QMdiArea* area, CountingSimulation& sim, int mainClientWidth, int mainClientHeight);

    QLabel* Label1() const { return label1_; }
    // The window's outer width beside the polar diagram in a main client `mainClientWidth`
    // wide: GraphWindowWidth, in the presentation mode also as wide as its whole caption
    // needs, as far as half the client allows.
    static int OuterWidth(double ratio, int mainClientWidth);
    std::int32_t MinPlotAngle() const { return minPlotAngle_; }
    // Where the last drawing put the legend and the formula.
    const GraphLayout& LastLayout() const { return layout_; }

public slots:
    // GraphBitmap with its gray font, placement, shown, drawn.
    void FormCreate();
    // The whole graph; then Label1 moves to the right edge.
    void Zeichne();

protected:
    void Redraw() override { Zeichne(); }

private:
    CountingSimulation& sim_;
    int mainClientWidth_;
    int mainClientHeight_;
    std::int32_t minPlotAngle_;
    QLabel* image1_;
    // The canvas's font as the last drawing began, for a print to begin alike.
    struct Font {
        QString name;
        int points = 0;
        bool bold = false;
        QRgb color = 0;
    } fontBefore_;
    QLabel* label1_;
    GraphLayout layout_;
};

} // namespace kestavo
