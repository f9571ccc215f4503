// Polard: the polar diagram of the hits per degree around the nucleus.
#pragma once

#include "CanvasChildWindow.h"

#include <QRegion>
#include <QSize>

#include <optional>

namespace kestavo {

struct CountingSimulation;

// "Polar Diagram": teal, minimize and maximize buttons only, freed when closed. Image1 fills the
// client and shows PolarBitmap, which is drawn whole off screen and then shown in one step.
class TForm1 : public platform::CanvasChildWindow {
    Q_OBJECT
public:
    // The charge (or "Z hidden") and the particles simulated.
    QString PictureState() const override;
    QString PictureDescription() const override;
    TForm1(QMdiArea* area, CountingSimulation& sim, int mainClientWidth, int mainClientHeight);

public slots:
    // Placement, shown, drawn.
    void FormCreate();
    // The whole diagram from HitTable and MaxHitAngle (a MaxHitAngle of 0 becomes 1).
    void Formresize();

protected:
    void Redraw() override { Formresize(); }

private:
    // What the picture on the screen was drawn over, besides the table.
    struct Layout {
        QSize size;
        double ratio = 0;
        bool presentation = false;
        bool operator==(const Layout&) const = default;
    };

    CountingSimulation& sim_;
    std::optional<Layout> shownLayout_;
    QRegion shownBars_;
    int mainClientWidth_;
    int mainClientHeight_;
};

} // namespace kestavo
