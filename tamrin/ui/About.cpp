// About: Tamrin's information box and the program's picture.
#include "tamrin/ui/About.h"

#include "DrawnIcon.h"
#include "PresentationGrowth.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tamrin {

void PaintTamrinPicture(QPainter& painter, const QRectF& box) {
    // The shorter side sets the scale, so in an oblong box the picture keeps its proportions and
    // leaves the right or lower part empty.
    const qreal sizePx = std::min(box.width(), box.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 64-unit square at the box's top left.
    painter.translate(box.topLeft());
    painter.scale(sizePx / 64.0, sizePx / 64.0);
    const QPointF nucleus(28, 34);
    // At least one painter unit wide at small sizes: at 16 the factor is 0.25, so 2.2 would shrink
    // to 0.55, while 64 / 16 = 4 gives 1. The inner max keeps an empty box from dividing by zero.
    const qreal stroke = std::max(2.2, 64.0 / std::max<qreal>(sizePx, 1));

    const struct {
        qreal radius;
        QColor colour;
        bool dashed;
    } shells[] = {{8, QColor(0, 0, 128), false},
                  {16, QColor(0, 160, 0), false},
                  {25, QColor(208, 24, 24), true}};
    painter.setBrush(Qt::NoBrush);
    for (const auto& shell : shells) {
        QPen pen(shell.colour, stroke);
        // Dashes of 4 and gaps of 3 units, in pen widths.
        if (shell.dashed) pen.setDashPattern({4 / stroke, 3 / stroke});
        painter.setPen(pen);
        painter.drawEllipse(nucleus, shell.radius, shell.radius);
    }

    const QColor red(208, 24, 24);
    // Without this the dashed shell pen would outline the discs.
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    painter.drawEllipse(nucleus, 3.2, 3.2);
    painter.setBrush(QColor(30, 95, 208));
    // 11.3 right of and above the nucleus: 11.3 * sqrt(2) is about 16, the middle shell's radius.
    painter.drawEllipse(QPointF(39.3, 22.7), 3.4, 3.4);

    // The photon: three arcs running up and to the right into an arrow head.
    QPainterPath wave(QPointF(42, 20));
    // Each arc goes 5 right and 2 up, its control point 3.5 above or below the chord's middle in
    // turn; neighbouring control points lie in line with the shared end, so the wave has no kinks.
    wave.quadTo(QPointF(44.5, 15.5), QPointF(47, 18));
    wave.quadTo(QPointF(49.5, 20.5), QPointF(52, 16));
    wave.quadTo(QPointF(54.5, 11.5), QPointF(57, 14));
    // Otherwise the open wave would be filled with the electron's blue.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(red, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(wave);
    // Starts at the wave's last point; move both together.
    QPainterPath head(QPointF(57, 14));
    head.lineTo(56, 18.8);
    head.lineTo(60.6, 16.1);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    painter.drawPath(head);
    painter.restore();
}

QIcon TamrinIcon() {
    return platform::DrawnIcon(PaintTamrinPicture);
}

// The base class takes every text and the icon before the body runs, so growth is applied to a box
// already built.
TAboutBox::TAboutBox(QWidget* parent)
    : platform::AboutBox(
          platform::AboutInfo{
              .caption = QStringLiteral("Informationen"),
              .programName = QStringLiteral("Tamrin"),
              .version = QStringLiteral("Version 1.1"),
              .description =
                  QStringLiteral("A program for understanding the atomic model of Tamrin "),
              .credits = {QStringLiteral("Orbits, photons and spectra: the Tamrin team"),
                          QStringLiteral("Physics revision: Vasmeri help, Ctrl+F1"),
                          QStringLiteral("Free for teaching and learning")},
              .icon = TamrinIcon(),
          },
          parent) {
    // Read by a class like the rest of the program.
    platform::GrowWithPresentation(this);
}

} // namespace tamrin
