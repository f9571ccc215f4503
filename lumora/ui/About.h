// About: Lumora's information box and the atom picture of the program.
#pragma once

#include "AboutBox.h"

#include <QIcon>
#include <QRectF>

class QPainter;

namespace lumora {

// An atom: a nucleus with three orbits, filling the square `box` of a painter.
void PaintLumoraAtom(QPainter& painter, const QRectF& box);
// The atom as an icon drawn afresh at every size and ratio: the picture of the redraw button, the
// information box and the program's window icon.
QIcon LumoraAtomIcon();

// TAboutBox, "Informations", modal, hidden until opened.
class TAboutBox : public platform::AboutBox {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

} // namespace lumora
