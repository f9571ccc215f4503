// About: Lumora's information box and the atom picture of the program.
#pragma once

#include "platform/AboutBox.h"

#include <QPixmap>

// An atom: a nucleus with three orbits, on a transparent square of `sizePx` pixels. The picture
// of the redraw button, the information box and the program's window icon.
QPixmap LumoraAtomPicture(int sizePx);

// TAboutBox, "Informations", modal, hidden until opened.
class TAboutBox : public platform::AboutBox {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
