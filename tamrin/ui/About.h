// About: Tamrin's information box and the program's picture.
#pragma once

#include "AboutBox.h"

#include <QIcon>
#include <QRectF>

class QPainter;

namespace tamrin {

// Three shells around a red nucleus, an electron on the middle one and the red photon it
// sends off, filling the square `box` of a painter (left as it was).
void PaintTamrinPicture(QPainter& painter, const QRectF& box);
// The picture as an icon drawn afresh at every size and ratio: the window icon and the picture
// of the information box.
QIcon TamrinIcon();

// TAboutBox: "Informationen", modal, created at start and opened by "&Info...".
class TAboutBox : public platform::AboutBox {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

} // namespace tamrin
