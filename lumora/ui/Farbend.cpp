// Farbend: the colored window, |psi|^2 as a colour map with its ten-step colour scale.
#include "lumora/ui/Farbend.h"

#include "lumora/core/AtomState.h"
#include "lumora/paint/Colored.h"
#include "lumora/paint/DotIntensity.h"
#include "lumora/ui/ScreenArea.h"
#include "Fonts.h"
#include "Hints.h"
#include "PictureBox.h"
#include "Presentation.h"
#include "PresentationGrowth.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace lumora {

namespace {
struct ScaleBox {
    int x;
    int width;
    const char* caption;
    QColor text;
    const char* hint;
};

// Box k shows colour k of the colour map's table.
const ScaleBox kScale[] = {
    {90, 24, "0-10", Qt::white, "0-10% des Maximalwertes"},
    {114, 16, "20", Qt::white, "11-20% des Maximalwertes"},
    {130, 16, "30", Qt::white, "21-30% des Maximalwertes"},
    {146, 16, "40", Qt::white, "31-40% des Maximalwertes"},
    {162, 16, "50", Qt::black, "41-50% des Maximalwertes"},
    {178, 16, "60", Qt::black, "51-60% des Maximalwertes"},
    {194, 16, "70", Qt::black, "61-70% des Maximalwertes"},
    {210, 16, "80", Qt::black, "71-80% des Maximalwertes"},
    {226, 16, "90", Qt::black, "81-90% des Maximalwertes"},
    {242, 18, "100", Qt::black, "91-100% des Maximalwertes"},
};
} // namespace

TForm3::TForm3(AtomState& state, QMdiArea* area)
    : PictureWindow(state, area, QStringLiteral("Form3"), 3) {
    setWindowTitle(QStringLiteral("Colored Representation of |Psi|^2"));
    SetShortPictureName(QStringLiteral("colored"));
    SetWindowHint(QStringLiteral("Colored Representation"));
    BuildColorScale();
    FormCreate();
}

void TForm3::BuildColorScale() {
    panel1_ = new QFrame(Client());
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel1_->setLineWidth(1);
    panel1_->setAutoFillBackground(true);
    QPalette panelPalette = panel1_->palette();
    panelPalette.setColor(QPalette::Window, QColor(192, 192, 192));
    panel1_->setPalette(panelPalette);
    panel1_->setFixedHeight(PanelHeight);

    auto* title = new QLabel(QStringLiteral("Scale of Colors(%):"), panel1_);
    title->setObjectName(QStringLiteral("Label11"));
    title->setFont(platform::MakePixelFont(QStringLiteral("Arial"), 11, true));
    // The boxes start where the title ends: at x = 90 they covered its "(%):".
    const int titleWidth = std::max(103, title->fontMetrics().horizontalAdvance(title->text()) + 1);
    title->setGeometry(9, 0, titleWidth, 14);
    const int shift = std::max(0, 9 + titleWidth + 3 - kScale[0].x);
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::black);
    title->setPalette(titlePalette);

    const auto& colors = ColorScaleTable();
    int number = 1;
    for (const ScaleBox& entry : kScale) {
        const QColor box = QColor::fromRgb(colors[number - 1]);
        auto* label = new QLabel(QString::fromLatin1(entry.caption), panel1_);
        label->setObjectName(QStringLiteral("Label%1").arg(number++));
        label->setFont(platform::MakePixelFont(QStringLiteral("Arial"), 11));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(entry.x + shift, 4, entry.width, 20);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, box);
        palette.setColor(QPalette::WindowText, entry.text);
        label->setPalette(palette);
        platform::SetHint(label, QString::fromUtf8(entry.hint), true);
    }
    // The scale grows with the presentation mode; the picture takes the rest of the client.
    // Started in the mode, it waits until it is shown at its window's width: grown now it would
    // be fitted to the screen's width and run past the window.
    growthPending_ = platform::Presentation::On();
    if (!growthPending_) platform::GrowWithPresentation(panel1_, platform::PanelLabels::Boxes);
    connect(&platform::Presentation::Instance(), &platform::Presentation::Changed, this, [this] {
        if (growthPending_) {
            growthPending_ = false;
            platform::GrowWithPresentation(panel1_, platform::PanelLabels::Boxes);
        }
        LayoutClient();
        if (isVisible() && !isMinimized()) FormResize();
    });
    if (growthPending_)
        QTimer::singleShot(0, this, [this] {
            if (GrowPendingScale() && isVisible() && !isMinimized()) FormResize();
        });
}

bool TForm3::GrowPendingScale() {
    if (!growthPending_ || !panel1_->isVisible() || panel1_->width() <= 0) return false;
    growthPending_ = false;
    platform::GrowWithPresentation(panel1_, platform::PanelLabels::Boxes);
    LayoutClient();
    return true;
}

int TForm3::ScaleHeight() const { return panel1_->minimumHeight(); }

void TForm3::FormCreate() {
    const int screenWidth = LayoutArea().width();
    const int usable = state_.UsableScreenHeight;
    SetOuterGeometry(screenWidth / 3, 0, screenWidth / 3 - 5, (usable / 3) * 2 - 5);
    Picture().SetFontName(QStringLiteral("Arial"));
    Picture().SetFontSize(8);
    state_.ColoredImageHeight = std::max(0, ClientSize().height() - ScaleHeight());
}

void TForm3::LayoutClient() {
    const QSize client = ClientSize();
    const int pictureHeight = std::max(0, client.height() - ScaleHeight());
    Image1()->setGeometry(0, 0, client.width(), pictureHeight);
    panel1_->setGeometry(0, client.height() - ScaleHeight(), client.width(), ScaleHeight());
    GrowPendingScale();
}

void TForm3::FormResize() {
    state_.ColoredImageHeight = std::max(0, ClientSize().height() - ScaleHeight());
    FitPicture(ClientSize().width(), state_.ColoredImageHeight);
    FormLeer();
    ShowPicture();
    state_.RedrawColored = true;
    UpdateMaximizedView();
}

void TForm3::FormLeer() {
    ClearBlack(Picture());
    Shows(ClearBlack);
    ShowPicture();
}

void TForm3::FormPaint() {
    if (!MayDraw()) return;
    RunDrawHook();
    // The picture clears itself first (FormLeer), so it is not cleared twice here.
    state_.PixelsPerUnit = PaintColored(Picture(), state_, state_.ColoredImageHeight);
    Shows([drawn = state_](platform::Canvas& target) {
        PaintColored(target, drawn, drawn.ColoredImageHeight);
    });
    ShowPictureNow();
}

} // namespace lumora
