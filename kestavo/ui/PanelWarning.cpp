// PanelWarning: the red warning of the Animation panel, kept whole in the room its panel has.
#include "kestavo/ui/PanelWarning.h"

#include "Presentation.h"
#include "PresentationGrowth.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kestavo {

namespace {

// As the panel grows its places and sizes.
int Grow(int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
}

// The panel's margin above its controls, kept below the warning too.
constexpr int Margin = 2;
// What the panel leaves free at its right end.
constexpr int EndGap = 4;
// Where the panel's first controls start.
constexpr int LeftMargin = 8;
// The smallest font the warning takes where nothing larger fits.
constexpr int SmallestPixels = 8;

} // namespace

TPanelWarning::TPanelWarning(QWidget* panel, QLabel* label, int tallest)
    : QObject(panel), panel_(panel), label_(label), tallest_(tallest),
      ownHeight_(panel->minimumHeight()), font_(label->font()), place_(label->pos()),
      size_(label->size()), panelHeight_(ownHeight_) {
    designPlace_ = place_;
    // Installed before the growth's own filter, so this one sees each resize after it.
    panel->installEventFilter(this);
    // Before the panel grows: the place for the mode decides how far it can grow.
    connect(&platform::Presentation::Instance(), &platform::Presentation::Changed, this,
            [this](bool on) {
                if (on) Place();
            });
    Place();
}

void TPanelWarning::FollowGrowth() {
    if (!platform::Presentation::On()) Place();
    Fit();
}

int TPanelWarning::AvailableWidth() const {
    if (panel_->isVisible() || !panel_->screen()) return panel_->width();
    return panel_->screen()->availableGeometry().width();
}

int TPanelWarning::ControlsRight() const {
    int right = 0;
    for (const QWidget* w : panel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != label_ && !w->isHidden()) right = std::max(right, w->geometry().right() + 1);
    return right;
}

int TPanelWarning::ControlsBottom() const {
    int bottom = 0;
    for (const QWidget* w : panel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != label_ && !w->isHidden()) bottom = std::max(bottom, w->geometry().bottom() + 1);
    return bottom;
}

int TPanelWarning::SizeThatFits(QSize room, int largest, int smallest) const {
    const QString text = label_->text();
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int pixels = largest; pixels >= smallest; --pixels) {
        QFont font = font_;
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& word : words) widest = std::max(widest, metrics.horizontalAdvance(word));
        if (widest > room.width()) continue;
        const QRect lines =
            metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
        if (lines.height() <= room.height()) return pixels;
    }
    return 0;
}

bool TPanelWarning::FitsBeside(double factor) const {
    const int width = AvailableWidth();
    const int own = QFontInfo(font_).pixelSize();
    const int grown = platform::GrownFont(font_, factor).pixelSize();
    QFont font = font_;
    font.setPixelSize(grown);
    const int x = Grow(designPlace_.x(), factor);
    const int room = width - x - EndGap;
    if (QFontMetrics(font).horizontalAdvance(label_->text()) <= room) return true;
    const int height = Grow(ownHeight_, factor) - 2 * Grow(Margin, factor);
    return SizeThatFits(QSize(room, height), grown, own) > 0;
}

void TPanelWarning::Place() {
    // Never moved while the panel has grown: it gives back what it had before.
    if (platform::GrowthFactor(panel_) != 1.0) return;
    const QScopedValueRollback<bool> busy(busy_, true);
    const int width = AvailableWidth();
    // How far the panel will grow with the warning beside its controls: it needs its longest
    // word's room there.
    QFontMetrics metrics(font_);
    int longest = 0;
    for (const QString& word : label_->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, metrics.horizontalAdvance(word));
    const int right = std::max(ControlsRight(), designPlace_.x() + longest);
    const double scale = platform::Presentation::TextScale();
    const double factor = right <= 0 || width <= 0 || right * scale <= width
                              ? std::max(1.0, scale)
                              : (width - 1.0) / right;
    const int tallerBy = ControlsBottom() + Margin + size_.height() + Margin - ownHeight_;
    below_ = !FitsBeside(factor) && ownHeight_ + tallerBy <= tallest_;
    // Below, it starts where the panel's first controls do.
    place_ = below_ ? QPoint(LeftMargin, ControlsBottom() + Margin) : designPlace_;
    label_->setWordWrap(false);
    label_->setFont(font_);
    label_->setGeometry(QRect(place_, size_));
    panelHeight_ = below_ ? ownHeight_ + tallerBy : ownHeight_;
    panel_->setFixedHeight(panelHeight_);
}

void TPanelWarning::Fit() {
    const QScopedValueRollback<bool> busy(busy_, true);
    const double factor = platform::GrowthFactor(panel_);
    const int width = AvailableWidth();
    const QFont grown = factor == 1.0 ? font_ : platform::GrownFont(font_, factor);
    const QPoint at(Grow(place_.x(), factor), Grow(place_.y(), factor));
    label_->setWordWrap(false);
    label_->setFont(grown);
    if (QFontMetrics(grown).horizontalAdvance(label_->text()) <= width - at.x() - EndGap) {
        label_->setGeometry(at.x(), at.y(),
                            std::max(Grow(size_.width(), factor), label_->sizeHint().width()),
                            Grow(size_.height(), factor));
        return;
    }
    // Lines over the panel's height: beside the controls from its top margin, below them
    // from the warning's own line.
    const int margin = Grow(Margin, factor);
    const int top = below_ ? at.y() : margin;
    const QRect room(at.x(), top, std::max(1, width - at.x() - EndGap),
                     std::max(1, Grow(panelHeight_, factor) - margin - top));
    const int pixels = std::max(SmallestPixels, SizeThatFits(room.size(), QFontInfo(grown).pixelSize(),
                                                             SmallestPixels));
    QFont font = font_;
    font.setPixelSize(pixels);
    label_->setWordWrap(true);
    label_->setFont(font);
    label_->setGeometry(room);
}

bool TPanelWarning::eventFilter(QObject* watched, QEvent* event) {
    const bool resized = event->type() == QEvent::Resize || event->type() == QEvent::Show;
    if (watched == panel_ && resized && !busy_) Fit();
    return false;
}

} // namespace kestavo
