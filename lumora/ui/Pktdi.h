// Pktdi: the dot-intensity window, |psi|^2 as a cloud of random white dots on black.
#pragma once

#include "lumora/ui/PictureWindow.h"

namespace lumora {

// TForm1, window number 1, redraw flag RedrawDotIntensity.
class TForm1 : public PictureWindow {
    Q_OBJECT
public:
    TForm1(AtomState& state, QMdiArea* area);

public slots:
    void FormCreate();
    void FormResize() override;
    void FormLeer();
    void FormPaint();
};

} // namespace lumora
