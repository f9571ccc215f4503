// PresentationGrowth: panels of controls and menus that grow with the presentation mode.
#include "PresentationGrowth.h"

#include "Presentation.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <vector>

namespace platform {

namespace {

int Grow(int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
}

// A limit grows unless it is the "no limit" of its kind.
int GrowLimit(int value, double factor) {
    return value <= 0 || value >= QWIDGETSIZE_MAX ? value : std::min(Grow(value, factor), QWIDGETSIZE_MAX);
}

QSize GrowSize(QSize size, double factor, bool limit) {
    return limit ? QSize(GrowLimit(size.width(), factor), GrowLimit(size.height(), factor))
                 : QSize(Grow(size.width(), factor), Grow(size.height(), factor));
}

// The width a field needs to show its whole text: the text, the margins around it and the frame.
int FieldWidthFor(const QLineEdit* field) {
    const QMargins margins = field->textMargins();
    const int frame =
        field->hasFrame() ? 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field)
                          : 0;
    return field->fontMetrics().horizontalAdvance(field->text()) + margins.left() +
           margins.right() + 4 + frame;
}

// What one widget had before the mode grew it.
struct Before {
    QPointer<QWidget> widget;
    QRect geometry;
    QSize minimum;
    QSize maximum;
    bool ownFont = false;
    QFont font;
    QSize iconSize;
    // A label of the panel itself that may have to break into lines, as grown.
    bool longLabel = false;
    QRect grownGeometry;
    QFont grownFont;
};

class PanelGrowth : public QObject {
public:
    PanelGrowth(QWidget* panel, PanelLabels labels) : QObject(panel), panel_(panel), labels_(labels) {
        connect(&Presentation::Instance(), &Presentation::Changed, this,
                [this](bool on) { on ? GrowAll() : Restore(); });
        panel->installEventFilter(this);
        if (Presentation::On()) GrowAll();
    }

    // The factor the panel has grown by (1 while it has not).
    double Factor() const { return factor_; }

private:
    void GrowAll() {
        if (!before_.empty()) return;
        const double factor = FactorThatFits();
        if (factor <= 1.0) return;
        factor_ = factor;
        // The panel itself keeps its place in its window's layout; only its limits grow.
        std::vector<QWidget*> widgets{panel_};
        // A dialog of its own among the children grows, or not, by itself.
        for (QWidget* child : panel_->findChildren<QWidget*>())
            if (child->window() == panel_->window()) widgets.push_back(child);
        for (QWidget* w : widgets) {
            Before b;
            b.widget = w;
            b.geometry = w->geometry();
            b.minimum = w->minimumSize();
            b.maximum = w->maximumSize();
            b.ownFont = w->testAttribute(Qt::WA_SetFont);
            b.font = w->font();
            if (auto* button = qobject_cast<QAbstractButton*>(w)) b.iconSize = button->iconSize();
            before_.push_back(b);
        }
        // Fonts first: a widget that inherits its font takes the grown one of its parent.
        for (const Before& b : before_)
            if (b.widget == panel_ || b.ownFont) b.widget->setFont(GrownFont(b.font, factor));
        for (Before& b : before_) {
            QWidget* w = b.widget;
            w->setMinimumSize(GrowSize(b.minimum, factor, true));
            w->setMaximumSize(GrowSize(b.maximum, factor, true));
            if (w != panel_) w->setGeometry(QRect(Grow(b.geometry.x(), factor), Grow(b.geometry.y(), factor),
                                                  Grow(b.geometry.width(), factor),
                                                  Grow(b.geometry.height(), factor)));
            if (auto* button = qobject_cast<QAbstractButton*>(w); button && b.iconSize.isValid())
                button->setIconSize(GrowSize(b.iconSize, factor, false));
            // Text does not grow exactly in proportion to its font's size: a one-line label
            // takes the few pixels more that its text may need.
            auto* label = qobject_cast<QLabel*>(w);
            if (label && w != panel_ && !label->wordWrap() && label->sizeHint().width() > w->width())
                w->resize(label->sizeHint().width(), w->height());
            if (auto* field = qobject_cast<QLineEdit*>(w)) {
                const int needs = FieldWidthFor(field);
                if (needs > w->width()) w->resize(needs, w->height());
            }
            if (label && labels_ == PanelLabels::Wrap && w->parentWidget() == panel_ && !label->wordWrap()) {
                b.longLabel = true;
                b.grownGeometry = w->geometry();
                b.grownFont = w->font();
            }
        }
        FitLongLabels();
    }

    // The text's factor, or less where the controls would run past the panel's end (a narrow
    // screen): every control stays reachable. Labels are left out, they break into lines.
    double FactorThatFits() const {
        const double factor = Presentation::TextScale();
        int right = 0;
        for (QWidget* child : panel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if ((labels_ == PanelLabels::Boxes || !qobject_cast<QLabel*>(child)) && !child->isHidden())
                right = std::max(right, child->geometry().right() + 1);
        const QScreen* screen = panel_->screen();
        // A dialog grows with its panel: it must stay on the screen, in height too, with room
        // for a window manager's frame.
        const bool window = panel_->isWindow() && screen;
        const int available = window ? screen->availableGeometry().width() - 40
                              : panel_->isVisible() || !screen ? panel_->width()
                                                               : screen->availableGeometry().width();
        double fits = factor;
        if (window) right = std::max(right, panel_->width());
        if (window && panel_->height() > 0)
            fits = std::min(fits, static_cast<double>(screen->availableGeometry().height() - 40) /
                                      panel_->height());
        if (right <= 0 || available <= 0 || right * fits <= available) return std::max(1.0, fits);
        // One pixel spare: a place and a width rounded up each may together pass the end.
        return std::max(1.0, static_cast<double>(available - 1) / right);
    }

    // A one-line label that would run past the panel's end breaks into lines below it; the
    // panel's width is known only once it is laid out, and changes with its window.
    void FitLongLabels() {
        for (Before& b : before_) {
            auto* label = qobject_cast<QLabel*>(b.widget.data());
            if (!label || !b.longLabel) continue;
            label->setWordWrap(false);
            label->setFont(b.grownFont);
            label->setGeometry(b.grownGeometry);
            const int room = panel_->width() - label->x() - 4;
            if (room <= 0 || label->geometry().right() < panel_->width() - 4) continue;
            label->setWordWrap(true);
            const int height = std::max(label->height(), panel_->minimumHeight() - label->y());
            label->setGeometry(label->x(), label->y(), room, height);
            // Where even the lines do not fit, the label alone takes a smaller font.
            QFont font = b.grownFont;
            while (label->heightForWidth(room) > height && font.pixelSize() > 8) {
                font.setPixelSize(font.pixelSize() - 1);
                label->setFont(font);
            }
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == panel_ && event->type() == QEvent::Resize && !before_.empty())
            FitLongLabels();
        return false;
    }

    void Restore() {
        // Taken out first: the panel's own resize must not fit the long labels again.
        const std::vector<Before> before = std::move(before_);
        before_.clear();
        factor_ = 1.0;
        for (auto it = before.rbegin(); it != before.rend(); ++it) {
            QWidget* w = it->widget;
            if (!w) continue;
            // A font that was inherited is inherited again, so later changes of the parent reach it.
            w->setFont(it->ownFont ? it->font : QFont());
            w->setMinimumSize(it->minimum);
            w->setMaximumSize(it->maximum);
            if (auto* label = qobject_cast<QLabel*>(w); label && it->longLabel) label->setWordWrap(false);
            if (w != panel_) w->setGeometry(it->geometry);
            if (auto* button = qobject_cast<QAbstractButton*>(w); button && it->iconSize.isValid())
                button->setIconSize(it->iconSize);
        }
    }

    QWidget* panel_;
    PanelLabels labels_;
    double factor_ = 1.0;
    std::vector<Before> before_;
};

} // namespace

int GrownHeight(const QWidget* panel, int pixels) {
    if (!panel) return pixels;
    for (const QObject* child : panel->children())
        if (const auto* growth = dynamic_cast<const PanelGrowth*>(child))
            return Grow(pixels, growth->Factor());
    return pixels;
}

double GrowthFactor(const QWidget* panel) {
    if (!panel) return 1.0;
    for (const QObject* child : panel->children())
        if (const auto* growth = dynamic_cast<const PanelGrowth*>(child)) return growth->Factor();
    return 1.0;
}

int MenuBarGrowth(const QWidget* window) {
    if (!window || !Presentation::On()) return 0;
    // The font GrowMenusWithPresentation gives the bar.
    QFont large = window->font();
    large.setPixelSize(Presentation::TextPixelSize(large.family(), large.bold()));
    return std::max(0, QFontMetrics(large).height() - QFontMetrics(window->font()).height());
}

QFont GrownFont(const QFont& font, double factor) {
    QFont grown = font;
    grown.setPixelSize(std::max(1, Grow(QFontInfo(font).pixelSize(), factor)));
    return grown;
}

void GrowWithPresentation(QWidget* panel, PanelLabels labels) {
    new PanelGrowth(panel, labels);
}

void GrowMenusWithPresentation(QMenuBar* bar) {
    const auto follow = [bar](bool on) {
        QWidget* window = bar->parentWidget() ? bar->parentWidget() : bar;
        // The menus are the window's children (a menu bar's own menus and the submenus too).
        QList<QWidget*> menus{bar};
        for (QMenu* menu : window->findChildren<QMenu*>()) menus.push_back(menu);
        QFont large = window->font();
        if (on) large.setPixelSize(Presentation::TextPixelSize(large.family(), large.bold()));
        for (QWidget* w : menus) w->setFont(on ? large : QFont());
    };
    QObject::connect(&Presentation::Instance(), &Presentation::Changed, bar, follow);
    // Started in the mode: once the window has all its menus.
    if (Presentation::On())
        QMetaObject::invokeMethod(bar, [follow] { follow(true); }, Qt::QueuedConnection);
}

} // namespace platform
