// D3dar: the 3-D window, |psi|^2 over the plane as an oblique surface.
#pragma once

#include "lumora/ui/PictureWindow.h"

namespace lumora {

// TForm2, window number 2, redraw flag Redraw3D.
class TForm2 : public PictureWindow {
    Q_OBJECT
public:
    TForm2(AtomState& state, QMdiArea* area);

public slots:
    void FormCreate();
    void FormResize() override;
    void FormLeer();
    void FormPaint();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace lumora
