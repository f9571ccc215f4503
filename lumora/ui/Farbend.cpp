// Farbend: the colored window, |psi|^2 as a colour map with its ten-step colour scale.
#include "lumora/ui/Farbend.h"

#include "lumora/core/AtomState.h"
#include "lumora/core/PictureRules.h"
#include "lumora/paint/Colored.h"
#include "lumora/paint/DotIntensity.h"
#include "lumora/ui/ScreenArea.h"
#include "Fonts.h"
#include "Hints.h"
#include "PictureBox.h"
#include "Presentation.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {
// Draws the colour map above a fixed strip that explains its ten colours. The constructor builds
// the strip first and then sizes the window; after that a resize stores the picture height in the
// shared state, refits and blanks the canvas, and raises RedrawColored. The main form's redraw
// cycle tests that flag and calls FormPaint, which paints from the same state and hands over a
// drawing function that holds a snapshot of it.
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

    title_ = new QLabel(QStringLiteral("Scale of Colors(%):"), panel1_);
    title_->setObjectName(QStringLiteral("Label11"));
    QPalette titlePalette = title_->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::black);
    title_->setPalette(titlePalette);

    const auto& colors = ColorScaleTable();
    int number = 1;
    for (const ScaleBox& entry : kScale) {
        const QColor box = QColor::fromRgb(colors[number - 1]);
        auto* label = new QLabel(QString::fromLatin1(entry.caption), panel1_);
        label->setObjectName(QStringLiteral("Label%1").arg(number++));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, box);
        palette.setColor(QPalette::WindowText, entry.text);
        label->setPalette(palette);
        platform::SetHint(label, QString::fromUtf8(entry.hint), true);
        boxes_.push_back(label);
    }
    LayoutScale(0);
    // The scale takes the presentation mode's text; the picture takes the rest of the client.
    connect(&platform::Presentation::Instance(), &platform::Presentation::Changed, this, [this] {
        LayoutClient();
        if (isVisible() && !isMinimized()) FormResize();
    });
}

namespace {
void SetPixelFont(QLabel* label, int pixels, bool bold) {
    if (label->testAttribute(Qt::WA_SetFont) && label->font().pixelSize() == pixels) return;
    label->setFont(platform::MakePixelFont(QStringLiteral("Arial"), pixels, bold));
}

void SetTextColor(QLabel* label, QRgb color) {
    if (label->palette().color(QPalette::WindowText).rgb() == color) return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(color));
    label->setPalette(palette);
}
} // namespace

void TForm3::LayoutScale(int width) {
    // In the mode a box's number takes black or white where its colour is too weak on the box.
    const auto& colors = ColorScaleTable();
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        const QRgb text = QColor(kScale[k].text).rgb();
        SetTextColor(boxes_[k], platform::Presentation::On()
                                    ? platform::Presentation::Readable(text, colors[k] | 0xff000000u)
                                    : text);
    }
    if (!platform::Presentation::On()) {
        SetPixelFont(title_, 11, true);
        // The boxes start where the title ends: at x = 90 they covered its "(%):".
        const int titleWidth =
            std::max(103, title_->fontMetrics().horizontalAdvance(title_->text()) + 1);
        title_->setGeometry(9, 0, titleWidth, 14);
        const int shift = std::max(0, 9 + titleWidth + 3 - kScale[0].x);
        const ScaleBox& last = kScale[std::size(kScale) - 1];
        if (width <= 0 || last.x + last.width + shift <= width) {
            for (std::size_t k = 0; k < boxes_.size(); ++k) {
                SetPixelFont(boxes_[k], 11, false);
                boxes_[k]->setGeometry(kScale[k].x + shift, 4, kScale[k].width, 20);
            }
            panel1_->setFixedHeight(PanelHeight);
            return;
        }
        // A window narrower than the row (a small screen at a large scale): the boxes go on
        // lines of their own below the title.
        std::vector<int> widths;
        for (const ScaleBox& box : kScale) widths.push_back(box.width);
        const std::vector<FlowPlace> places = FlowBoxes(widths, 9, 9, width - 4);
        for (std::size_t k = 0; k < boxes_.size(); ++k) {
            SetPixelFont(boxes_[k], 11, false);
            boxes_[k]->setGeometry(places[k].x, 16 + 20 * places[k].line, kScale[k].width, 20);
        }
        panel1_->setFixedHeight(16 + 20 * (places.back().line + 1) + 3);
        return;
    }
    // The mode's text: the boxes grow with it and stand after the title, or on a line of their
    // own below it where the window is too narrow for both; only where even that line does not
    // fit does the text get smaller, down to its usual size.
    const int titlePixels = platform::Presentation::TextPixelSize(QStringLiteral("Arial"), true);
    const int boxPixels = platform::Presentation::TextPixelSize(QStringLiteral("Arial"), false);
    const int room = width > 0 ? width : ClientSize().width();
    for (int shrink = 0;; ++shrink) {
        const int tPx = std::max(11, titlePixels - shrink);
        const int bPx = std::max(11, boxPixels - shrink);
        const double f = bPx / 11.0;
        SetPixelFont(title_, tPx, true);
        const QFontMetrics titleMetrics = title_->fontMetrics();
        const int titleWidth = titleMetrics.horizontalAdvance(title_->text()) + 1;
        const int titleHeight = titleMetrics.height();
        std::vector<int> widths;
        int boxesWidth = 0;
        for (std::size_t k = 0; k < boxes_.size(); ++k) {
            SetPixelFont(boxes_[k], bPx, false);
            const int needs = boxes_[k]->fontMetrics().horizontalAdvance(boxes_[k]->text()) + 4;
            widths.push_back(std::max(static_cast<int>(std::lround(kScale[k].width * f)), needs));
            boxesWidth += widths.back();
        }
        const int boxHeight = std::max(static_cast<int>(std::lround(20 * f)),
                                       boxes_[0]->fontMetrics().height() + 2);
        const bool oneLine = 9 + titleWidth + 3 + boxesWidth + 4 <= room;
        const bool fits = oneLine || (9 + boxesWidth + 4 <= room && 9 + titleWidth + 2 <= room);
        if (!fits && (tPx > 11 || bPx > 11)) continue;
        // At the usual size and still too narrow, the boxes take as many lines as they need.
        const int boxTop = oneLine ? static_cast<int>(std::lround(4 * f)) : titleHeight + 2;
        const std::vector<FlowPlace> places =
            oneLine ? FlowBoxes(widths, 9 + titleWidth + 3, 9, room)
                    : FlowBoxes(widths, 9, 9, room - 4);
        title_->setGeometry(9, 0, titleWidth, titleHeight);
        for (std::size_t k = 0; k < boxes_.size(); ++k)
            boxes_[k]->setGeometry(places[k].x, boxTop + boxHeight * places[k].line, widths[k],
                                   boxHeight);
        panel1_->setFixedHeight(std::max(titleHeight, boxTop + boxHeight * (places.back().line + 1)) + 3);
        return;
    }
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
    LayoutScale(client.width());
    const int pictureHeight = std::max(0, client.height() - ScaleHeight());
    Image1()->setGeometry(0, 0, client.width(), pictureHeight);
    panel1_->setGeometry(0, client.height() - ScaleHeight(), client.width(), ScaleHeight());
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
