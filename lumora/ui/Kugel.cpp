// Kugel: the spherical-function window, |Y(l,m)|^2 as a polar diagram.
#include "lumora/ui/Kugel.h"

#include "lumora/core/AtomRules.h"
#include "lumora/core/AtomState.h"
#include "lumora/paint/RadialPlot.h"
#include "lumora/paint/SphericalPlot.h"
#include "lumora/ui/ScreenArea.h"
#include "PictureBox.h"
#include "Presentation.h"

#include <QApplication>
#include <QMdiArea>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>
#include <tuple>

namespace lumora {

TForm6::TForm6(AtomState& state, QMdiArea* area)
    : PictureWindow(state, area, QStringLiteral("Form6"), 6) {
    setWindowTitle(QStringLiteral("Spherical Function"));
    SetShortPictureName(QStringLiteral("spherical"));
    SetWindowHint(QStringLiteral("Spherical Function"));
    // Seen beside a picture narrower than a widened window.
    SetClientColor(qRgb(255, 255, 255));
    FormCreate();
}

void TForm6::FormCreate() {
    const int screenWidth = LayoutArea().width();
    const int usable = state_.UsableScreenHeight;
    const int height = usable / 3 - 20;
    SetOuterGeometry((screenWidth * 2) / 5 + 10, (usable / 3) * 2, height, height);
}

int TForm6::PictureWidth() const {
    const int client = ClientSize().width();
    // Any other width (the user's, a new place) is the picture's again.
    if (isMaximized() || width() != widenedWidth_) return client;
    return std::max(0, client - captionExtra_);
}

void TForm6::LayoutClient() {
    const QSize client = ClientSize();
    const int width = PictureWidth();
    Image1()->setGeometry((client.width() - width) / 2, 0, width, client.height());
}

int TForm6::WidthForCaption(const QString& caption) const {
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = windowFlags();
    option.titleBarState = windowState();
    option.text = caption;
    option.icon = windowIcon();
    option.rect = QRect(0, 0, width(), style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this));
    const int label =
        style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, this).width();
    // The frame elides with its own title font; the larger of the two is on the safe side.
    const int text = std::max(fontMetrics().horizontalAdvance(caption),
                              QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                                  .horizontalAdvance(caption));
    // A few pixels for the frame's border around the title bar.
    return width() + text - label + 8;
}

bool TForm6::FitCaption() {
    // In the presentation mode the main window lays out the row (WidenInMode).
    if (platform::Presentation::On()) return false;
    if (isMinimized() || isMaximized() || windowTitle().isEmpty()) return false;
    const int missing = WidthForCaption(windowTitle()) - width();
    if (missing <= 0) return false;
    int right = x() + width() + missing;
    if (mdiArea()) right = std::min(right, mdiArea()->viewport()->width());
    if (captionRoom_) right = std::min(right, captionRoom_());
    if (right <= x() + width()) return false;
    captionExtra_ = (width() == widenedWidth_ ? captionExtra_ : 0) + right - x() - width();
    widenedWidth_ = right - x();
    resize(widenedWidth_, height());
    emit WidenedForCaption();
    return true;
}

void TForm6::WidenInMode(int square, int width) {
    width = std::max(width, square);
    // Kept before the resize, so that the picture is laid out for it at once.
    widenedWidth_ = width;
    captionExtra_ = width - square;
    // A frame held at a larger minimum is another width: the picture fills it (PictureWidth).
    resize(width, height());
}

void TForm6::RememberWidening() {
    normalWidening_ = std::pair(widenedWidth_, captionExtra_);
}

void TForm6::GiveBackWidening() {
    if (!normalWidening_) return;
    std::tie(widenedWidth_, captionExtra_) = *normalWidening_;
    normalWidening_.reset();
}

void TForm6::FormResize() {
    LayoutClient();
    FitPicture(PictureWidth(), ClientSize().height());
    ShowPicture();
    UpdateMaximizedView();
    state_.RedrawSpherical = true;
}

void TForm6::FormLeer() {
    ClearWhite(Picture());
    Shows(ClearWhite);
    ShowPicture();
}

void TForm6::FormLeer2() {
    FormLeer();
}

void TForm6::FormPaint() {
    // Caption and hint follow the state even when the picture is not drawn.
    const QString caption =
        QString::fromStdString(SphericalCaptionEnglish(state_.QuantumL, state_.QuantumM));
    setWindowTitle(caption);
    SetWindowHint(QLatin1Char('|') + caption);
    FitCaption();
    if (!MayDraw()) return;
    RunDrawHook();
    // The picture clears itself first (FormLeer), so it is not cleared twice here.
    PaintSpherical(Picture(), state_);
    Shows([drawn = state_](platform::Canvas& target) { PaintSpherical(target, drawn); });
    ShowPictureNow();
}

} // namespace lumora
