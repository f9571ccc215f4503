// Kugel: the spherical-function window, |Y(l,m)|^2 as a polar diagram.
#pragma once

#include "lumora/ui/PictureWindow.h"

namespace lumora {

// TForm6, window number 6, redraw flag RedrawSpherical.
class TForm6 : public PictureWindow {
    Q_OBJECT
public:
    TForm6(AtomState& state, QMdiArea* area);

public slots:
    void FormCreate();
    void FormResize() override;
    void FormLeer();
    void FormLeer2();
    void FormPaint();
};

} // namespace lumora
