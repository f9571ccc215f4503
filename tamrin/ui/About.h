// About: Tamrin's information box and the program's picture.
#pragma once

#include "platform/AboutBox.h"

#include <QPixmap>

// Three shells around a red nucleus, an electron on the middle one and the red photon it
// sends off, on a transparent square of `sizePx` logical pixels drawn for `devicePixelRatio`.
// The window icon and the picture of the information box.
QPixmap TamrinPicture(int sizePx, qreal devicePixelRatio = 1.0);

// TAboutBox: "Informationen", modal, created at start and opened by "&Info...".
class TAboutBox : public platform::AboutBox {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
