// About: Lumora's information box and the atom picture of the program.
#include "lumora/ui/About.h"

#include "DrawnIcon.h"
#include "PresentationGrowth.h"

#include <QPainter>

#include <algorithm>

namespace lumora {

// Draws an atom with plain painter calls and supplies it, with the program's name, version and
// credits, to the information box. The painter routine is handed on as a function to make the
// icon, and that icon goes into the info record from which the box's base class is constructed.
// The painter's state is saved and restored around the drawing, so the caller's pen, brush and
// transform survive.
void PaintLumoraAtom(QPainter& painter, const QRectF& box) {
    // Every length in units of the box, so the picture keeps its look at any size and ratio.
    const double sizePx = std::min(box.width(), box.height());
    const QPointF centre = box.center();
    // At 48 px the half axis is 22.08; with half of the 2 px pen it reaches 23.08, inside the
    // box's half of 24.
    const double radius = sizePx * 0.46;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen orbitPen(QColor(0, 0, 160), std::max(1.0, sizePx / 24.0));
    painter.setPen(orbitPen);
    painter.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        // Saved per orbit, since translate and rotate add to the current transform and would
        // otherwise pile up.
        painter.save();
        painter.translate(centre);
        painter.rotate(60.0 * k);
        painter.drawEllipse(QPointF(0, 0), radius, radius * 0.36);
        painter.restore();
    }
    // Electrons on the orbits and the nucleus in the middle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 140, 255));
    const double electron = std::max(1.5, sizePx / 14.0);
    for (int k = 0; k < 3; ++k) {
        painter.save();
        painter.translate(centre);
        painter.rotate(60.0 * k);
        // The middle electron sits at the opposite end of its orbit: angles 0, 60 + 180 = 240 and
        // 120 degrees, evenly spread.
        painter.drawEllipse(QPointF(k == 1 ? -radius : radius, 0), electron, electron);
        painter.restore();
    }
    painter.setBrush(QColor(210, 0, 0));
    painter.drawEllipse(centre, sizePx / 9.0, sizePx / 9.0);
    painter.restore();
}

QIcon LumoraAtomIcon() {
    return platform::DrawnIcon(PaintLumoraAtom);
}

namespace {
platform::AboutInfo LumoraInfo() {
    platform::AboutInfo info;
    info.programName = QStringLiteral("Lumora");
    info.version = QStringLiteral("Version 1.1");
    info.description = QStringLiteral("A program for understanding the atomic model of wave "
                                      "mechanics");
    info.credits = {QStringLiteral("Physics and pictures: the Lumora team"),
                    QStringLiteral("Windows and controls: the Lumora team"),
                    QStringLiteral("Tests: the atom-models developers"),
                    QStringLiteral("Free for teaching and learning")};
    info.icon = LumoraAtomIcon();
    return info;
}
} // namespace

TAboutBox::TAboutBox(QWidget* parent) : platform::AboutBox(LumoraInfo(), parent) {
    setObjectName(QStringLiteral("AboutBox"));
    platform::GrowWithPresentation(this);
}

} // namespace lumora
