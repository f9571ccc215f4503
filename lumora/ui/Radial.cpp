// Radial: the radial-function window, R, R^2 or r^2 R^2 against r.
#include "lumora/ui/Radial.h"

#include "lumora/core/AtomRules.h"
#include "lumora/core/AtomState.h"
#include "lumora/core/PictureRules.h"
#include "lumora/core/RadialExport.h"
#include "lumora/paint/RadialPlot.h"
#include "lumora/ui/ScreenArea.h"
#include "Hints.h"
#include "PictureBox.h"

#include <QMouseEvent>

#include <algorithm>

namespace lumora {

namespace {
// The bar has no click of its own, so its clicks must not reach the picture beneath it.
class ShapeControl : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // QWidget's own handlers ignore a mouse event, and Qt then offers it to the parent, here the
    // picture; accepting it ends it at the bar.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};
} // namespace

TForm5::TForm5(AtomState& state, QMdiArea* area)
    : PictureWindow(state, area, QStringLiteral("Form5"), 5) {
    setWindowTitle(QStringLiteral("Radial Function"));
    SetShortPictureName(QStringLiteral("radial"));
    SetWindowHint(QStringLiteral("Radial Function"));
    // As a child of the picture, the bar takes its geometry in the picture's coordinates, which is
    // how DrawMode places it from the marker.
    shape1_ = new ShapeControl(Image1());
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape1_->setAutoFillBackground(true);
    QPalette palette = shape1_->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 255));
    shape1_->setPalette(palette);
    shape1_->hide();
    FormCreate();
}

void TForm5::FormCreate() {
    const int screenWidth = LayoutArea().width();
    const int usable = state_.UsableScreenHeight;
    // Left two fifths of the width, lowest third of the usable height less 20. The height is
    // divided before it is doubled: a usable height of 1000 and a width of 1920 give top 666,
    // width 768 and height 313.
    SetOuterGeometry(0, (usable / 3) * 2, (screenWidth * 2) / 5, usable / 3 - 20);
    Picture().SetFontName(QStringLiteral("Arial"));
    Picture().SetFontSize(8);
    Picture().SetFontBold(true);
}

void TForm5::FormResize() {
    // The old curve stays until the next drawing.
    FitPicture(ClientSize().width(), ClientSize().height());
    ShowPicture();
    UpdateMaximizedView();
    state_.RedrawRadial = true;
}

void TForm5::FormLeer() {
    ClearWhite(Picture());
    Shows(ClearWhite);
    ShowPictureNow();
}

void TForm5::FormLeer2() {
    ClearWhite(Picture());
    Shows(ClearWhite);
    ShowPicture();
}

void TForm5::FormPaint() {
    DrawMode(static_cast<int>(RadialMode::RSquared));
}

void TForm5::FormPaint2() {
    DrawMode(static_cast<int>(RadialMode::RTimesRSquared));
}

void TForm5::FormPaint3() {
    DrawMode(static_cast<int>(RadialMode::R));
}

// The three paint slots end here. The caption changes and the bar goes even when MayDraw refuses;
// mode_ changes only with a real drawing, so PictureState goes on naming the curve drawn last.
void TForm5::DrawMode(int mode) {
    const QString caption = QString::fromStdString(RadialCaptionEnglish(mode));
    setWindowTitle(caption);
    if (mode == static_cast<int>(RadialMode::RSquared)) SetWindowHint(caption);
    shape1_->hide();
    if (!MayDraw()) return;
    mode_ = mode;
    RunDrawHook();
    if (mode == static_cast<int>(RadialMode::RSquared))
        FormLeer();
    else
        FormLeer2();
    const RadialDrawing drawing = PaintRadial(Picture(), state_, static_cast<RadialMode>(mode));
    state_.PixelsPerUnit = drawing.pixelsPerUnit;
    state_.RadialSampleStep = drawing.radialSampleStep;
    const ExpectationMarker& marker = drawing.marker;
    // The lambda holds a copy of the state, taken after the scale and step were stored, so
    // painting again gives this drawing even if state_ has changed since. It drops PaintRadial's
    // result and so leaves the state's scale alone.
    Shows([drawn = state_, mode](platform::Canvas& target) {
        PaintRadial(target, drawn, static_cast<RadialMode>(mode));
    });
    if (marker.visible) {
        shape1_->setGeometry(marker.left, marker.top, marker.width, marker.height);
        platform::SetHint(shape1_, marker.hint, true);
        shape1_->show();
        shape1_->raise();
        shape1_->repaint();
    }
    ShowPictureNow();
}

QString TForm5::PictureState() const {
    static const char* const curves[] = {"R", "R^2", "r^2R^2"};
    // The mode number is the index, so the names must keep the order of RadialMode; the clamp
    // keeps the index inside the table.
    return PictureWindow::PictureState() + QLatin1Char(' ') +
           QString::fromLatin1(curves[std::clamp(mode_, 0, 2)]);
}

std::string TForm5::RadialTable() const {
    const platform::Canvas& picture = Picture();
    if (picture.Width() <= 0 || picture.Height() <= 0) return {};
    // The plot scale counts logical pixels, the columns are device pixels: a scale of 4 at a pixel
    // ratio of 2 gives 8 device pixels per unit.
    const double devicePixelsPerUnit =
        RadialPlotScale(state_.CoordScale, picture.LogicalWidth()) * picture.DevicePixelRatio();
    const std::vector<double> radii =
        RadialPlotRadii(devicePixelsPerUnit, picture.Width(), picture.Px(15));
    if (radii.empty()) return {};
    return FormatRadialCsv(state_, radii);
}

} // namespace lumora
