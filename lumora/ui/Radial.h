// Radial: the radial-function window, R, R^2 or r^2 R^2 against r.
#pragma once

#include "lumora/ui/PictureWindow.h"

#include <string>

class QWidget;

namespace lumora {

// TForm5, window number 5, redraw flag RedrawRadial. Shape1 is the blue bar of the radial
// expectation value over the picture, shown only after a drawing in mode r^2 R^2.
class TForm5 : public PictureWindow {
    Q_OBJECT
public:
    TForm5(AtomState& state, QMdiArea* area);
    QWidget* Shape1() const { return shape1_; }
    // The quantum numbers and the curve drawn last ("R", "R^2", "r^2R^2").
    QString PictureState() const override;
    // The curve's table at the radii of the picture's columns (RadialPlotRadii): empty while
    // the window shows no picture.
    std::string RadialTable() const;

public slots:
    void FormCreate();
    void FormResize() override;
    void FormLeer();
    void FormLeer2();
    // R^2, r^2 R^2 and R.
    void FormPaint();
    void FormPaint2();
    void FormPaint3();

private:
    void DrawMode(int mode);
    QWidget* shape1_;
    int mode_ = 1;
};

} // namespace lumora
