// About: Kestavo's information box.
#pragma once

#include "AboutBox.h"

namespace kestavo {

// TAboutBox, "Informations": the program, "Version 1.0", what it shows and the credits, with the
// program's picture; modal, hidden until opened.
class TAboutBox : public platform::AboutBox {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

} // namespace kestavo
