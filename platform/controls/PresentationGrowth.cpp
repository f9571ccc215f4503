// PresentationGrowth: panels of controls and menus that grow with the presentation mode.
#include "PresentationGrowth.h"

#include "Presentation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPolygonF>
#include <QStyleOptionSlider>
#include <QScreen>
#include <QScopedValueRollback>
#include <QWidget>

#include <cmath>
#include <functional>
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

// The style of a grown panel's check boxes, radio buttons and scroll bars: their indicators,
// the spacing after them and the scroll bars' arrow buttons grow by the panel's factor, which
// the application's style keeps at their usual size.
class GrownStyle : public QProxyStyle {
public:
    GrownStyle(std::function<double()> factor, QObject* owner)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), factor_(std::move(factor)) {
        setParent(owner);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        const double factor = factor_();
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
            return Grow(value, factor);
        default:
            return value;
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) return;
        // Larger arrows over the style's small ones, in the style's grey of them.
        const bool horizontal = bar->orientation == Qt::Horizontal;
        const QPalette::ColorGroup group =
            bar->state & State_Enabled ? QPalette::Active : QPalette::Disabled;
        QColor grey = bar->palette.color(group, QPalette::WindowText);
        const QColor under = bar->palette.color(group, QPalette::Button);
        const auto mix = [](int a, int b) { return (a * 160 + b * 95) / 255; };
        grey.setRgb(mix(grey.red(), under.red()), mix(grey.green(), under.green()),
                    mix(grey.blue(), under.blue()));
        const struct {
            SubControl part;
            Qt::ArrowType arrow;
        } parts[] = {{SC_ScrollBarSubLine, horizontal ? Qt::LeftArrow : Qt::UpArrow},
                     {SC_ScrollBarAddLine, horizontal ? Qt::RightArrow : Qt::DownArrow}};
        for (const auto& p : parts) {
            if (!(bar->subControls & p.part)) continue;
            const QRect button = subControlRect(CC_ScrollBar, bar, p.part, widget).adjusted(1, 1, -1, -1);
            if (GrownArrowWidth(button, p.arrow) > 8) DrawGrownArrow(*painter, button, p.arrow, grey);
        }
    }

private:
    std::function<double()> factor_;
};

// The style of the menus in the mode: at a large text the application's style leaves an
// item's text a little less room than it measured for it, and cuts it short with "…"; each
// item gets half a line's height more.
class MenuStyle : public QProxyStyle {
public:
    explicit MenuStyle(QObject* owner) : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
        setParent(owner);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize grown = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuItem && option) grown.rwidth() += option->fontMetrics.height() / 2;
        return grown;
    }
};

// A label that breaks into lines needs at least its longest word's room.
int LongestWordWidth(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    int widest = 0;
    for (const QString& word : label.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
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
    // An indicator or arrows that the application's style keeps small.
    bool ownStyle = false;
    QStyle* style = nullptr;
    // Given the grown style; under a style sheet the widget's style() wraps it.
    bool grownStyle = false;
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
        // The panel's resizes while it grows are not fits of their own.
        const QScopedValueRollback<bool> busy(busy_, true);
        const double factor = FactorThatFits();
        if (factor == 1.0) return;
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
            b.ownStyle = w->testAttribute(Qt::WA_SetStyle);
            b.style = w->style();
            before_.push_back(b);
        }
        // Fonts first: a widget that inherits its font takes the grown one of its parent.
        for (const Before& b : before_)
            if (b.widget == panel_ || b.ownFont) b.widget->setFont(GrownFont(b.font, factor));
        grownStyle_ = new GrownStyle([factor] { return factor; }, this);
        for (Before& b : before_) {
            QWidget* w = b.widget;
            if (!b.ownStyle && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
                                qobject_cast<QScrollBar*>(w))) {
                w->setStyle(grownStyle_);
                b.grownStyle = true;
            }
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
        for (QWidget* child : panel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden()) continue;
            if (labels_ == PanelLabels::Boxes || !qobject_cast<QLabel*>(child))
                right = std::max(right, child->geometry().right() + 1);
            else
                right = std::max(right, child->x() + LongestWordWidth(*static_cast<QLabel*>(child)));
        }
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
        // One pixel spare: a place and a width rounded up each may together pass the end. Where
        // even the design does not fit (a small screen at a high scale), the panel shrinks
        // rather than cut its last controls off.
        return static_cast<double>(available - 1) / right;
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

    // Whether a grown control runs past the panel's end: the panel was hidden or not yet laid
    // out when it grew, and has less room now.
    bool RunsPastTheEnd() const {
        for (const Before& b : before_) {
            const QWidget* w = b.widget;
            if (!w || w == panel_ || w->parentWidget() != panel_ || w->isHidden()) continue;
            const bool label = qobject_cast<const QLabel*>(w) && labels_ == PanelLabels::Wrap;
            if (label ? w->x() + 4 >= panel_->width() : w->geometry().right() >= panel_->width())
                return true;
        }
        return false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool resized = event->type() == QEvent::Resize || event->type() == QEvent::Show;
        if (watched != panel_ || !resized || before_.empty() || busy_) return false;
        if (panel_->isVisible() && RunsPastTheEnd()) {
            Restore();
            GrowAll();
        } else {
            FitLongLabels();
        }
        return false;
    }

    void Restore() {
        const QScopedValueRollback<bool> busy(busy_, true);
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
            if (it->grownStyle) w->setStyle(nullptr);
        }
        delete grownStyle_;
    }

    QWidget* panel_;
    PanelLabels labels_;
    double factor_ = 1.0;
    bool busy_ = false;
    QPointer<QStyle> grownStyle_;
    std::vector<Before> before_;
};

// Gives one control that its window places itself the style of `panel`'s grown controls
// while the mode is on.
class ControlGrowth : public QObject {
public:
    ControlGrowth(QWidget* control, const QWidget* panel) : QObject(control), control_(control) {
        // Read at each use: the panel grows by less again where its window gets narrower.
        const QPointer<const QWidget> grown(panel);
        style_ = new GrownStyle([grown] { return GrowthFactor(grown); }, this);
        connect(&Presentation::Instance(), &Presentation::Changed, this, &ControlGrowth::Follow);
        if (Presentation::On()) Follow(true);
    }

private:
    void Follow(bool on) {
        if (on && !control_->testAttribute(Qt::WA_SetStyle)) control_->setStyle(style_);
        if (!on && control_->style() == style_) control_->setStyle(nullptr);
    }

    QWidget* control_;
    QStyle* style_;
};

} // namespace

int GrownArrowWidth(const QRect& button, Qt::ArrowType arrow) {
    const bool across = arrow == Qt::UpArrow || arrow == Qt::DownArrow;
    const int along = across ? button.width() : button.height();
    const int deep = across ? button.height() : button.width();
    return std::min(along / 2, (deep - 4) * 2);
}

void DrawGrownArrow(QPainter& painter, const QRect& button, Qt::ArrowType arrow, const QColor& color) {
    // Also where the button itself starts between two device pixels.
    const QTransform device = painter.deviceTransform();
    const double ratio = device.m11();
    const bool across = arrow == Qt::UpArrow || arrow == Qt::DownArrow;
    const double w = std::round(GrownArrowWidth(button, arrow) * ratio);
    const double h = std::round(w / 2);
    const QPointF origin = device.map(QPointF(button.topLeft()));
    const double left = std::floor(origin.x() + (button.width() * ratio - (across ? w : h)) / 2);
    const double top =
        std::floor(origin.y() + (button.height() * ratio - (across ? h : w)) / 2);
    QPolygonF triangle;
    switch (arrow) {
    case Qt::UpArrow:
        triangle << QPointF(left, top + h) << QPointF(left + w, top + h) << QPointF(left + w / 2, top);
        break;
    case Qt::DownArrow:
        triangle << QPointF(left, top) << QPointF(left + w, top) << QPointF(left + w / 2, top + h);
        break;
    case Qt::LeftArrow:
        triangle << QPointF(left + h, top) << QPointF(left + h, top + w) << QPointF(left, top + w / 2);
        break;
    default:
        triangle << QPointF(left, top) << QPointF(left, top + w) << QPointF(left + h, top + w / 2);
        break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(device.inverted().map(triangle));
    painter.restore();
}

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

void GrowLikePanel(QWidget* control, const QWidget* panel) {
    new ControlGrowth(control, panel);
}

void GrowMenusWithPresentation(QMenuBar* bar) {
    auto* style = new MenuStyle(bar);
    const auto follow = [bar, style](bool on) {
        QWidget* window = bar->parentWidget() ? bar->parentWidget() : bar;
        // The menus are the window's children (a menu bar's own menus and the submenus too).
        QList<QWidget*> menus{bar};
        for (QMenu* menu : window->findChildren<QMenu*>()) menus.push_back(menu);
        QFont large = window->font();
        if (on) large.setPixelSize(Presentation::TextPixelSize(large.family(), large.bold()));
        for (QWidget* w : menus) {
            w->setFont(on ? large : QFont());
            if (!qobject_cast<QMenu*>(w)) continue;
            if (on && !w->testAttribute(Qt::WA_SetStyle)) w->setStyle(style);
            if (!on && w->style() == style) w->setStyle(nullptr);
        }
    };
    QObject::connect(&Presentation::Instance(), &Presentation::Changed, bar, follow);
    // Started in the mode: once the window has all its menus.
    if (Presentation::On())
        QMetaObject::invokeMethod(bar, [follow] { follow(true); }, Qt::QueuedConnection);
}

} // namespace platform
