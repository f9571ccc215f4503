// Farbend: the colored window, |psi|^2 as a colour map with its ten-step colour scale.
#pragma once

#include "lumora/ui/PictureWindow.h"

#include <vector>

class QFrame;
class QLabel;

namespace lumora {

// TForm3, window number 3, redraw flag RedrawColored. The picture covers the client area above
// Panel1, the 27 px colour scale at the bottom.
class TForm3 : public PictureWindow {
    Q_OBJECT
public:
    TForm3(AtomState& state, QMdiArea* area);
    static constexpr int PanelHeight = 27;
    QFrame* Panel1() const { return panel1_; }

public slots:
    void FormCreate();
    void FormResize() override;
    void FormLeer();
    void FormPaint();

protected:
    void LayoutClient() override;

private:
    void BuildColorScale();
    // The scale's height: PanelHeight, grown while the presentation mode is on.
    int ScaleHeight() const;
    // Places the title and the ten boxes for a client `width` wide: as documented, or in the
    // presentation mode's text.
    void LayoutScale(int width);
    QFrame* panel1_;
    QLabel* title_;
    std::vector<QLabel*> boxes_;
};

} // namespace lumora
