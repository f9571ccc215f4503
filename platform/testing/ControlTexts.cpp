// ControlTexts: whether the controls of a panel show their whole text.
#include "ControlTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QtMath>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace platform {

namespace {

// The text area of a check box or radio button: the style's own.
QRect ButtonTextRect(const QAbstractButton* button) {
    // The style works out the rectangle from this option: initFrom brings the widget's rectangle,
    // state, direction and font metrics, and the text and icon are added by hand because initFrom
    // knows nothing of them.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // The radio button's area also serves any other button class that reaches this helper, since
    // only the check box is told apart.
    const bool check = qobject_cast<const QCheckBox*>(button);
    return button->style()->subElementRect(check ? QStyle::SE_CheckBoxContents
                                                 : QStyle::SE_RadioButtonContents,
                                           &option, button);
}

QString Describe(const QWidget* w, const QString& text, QSize needs, QSize has) {
    return QStringLiteral("%1: %2 (needs %3 x %4, has %5 x %6)")
        .arg(w->objectName(), text)
        .arg(needs.width())
        .arg(needs.height())
        .arg(has.width())
        .arg(has.height());
}

} // namespace

// Each branch below fills in the text, the size it needs and the size it has for one kind of
// control; the comparison at the end of the loop is shared. Empty texts are skipped, as nothing
// can be cut.
QStringList CutControlTexts(const QWidget* root) {
    QStringList cut;
    // The search for children goes through all levels but leaves out the root, so the root is put
    // in by hand.
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>()) widgets.push_back(child);
    for (const QWidget* w : widgets) {
        // Visibility is asked relative to the root, so a panel that has not been shown yet can
        // still be checked; the root itself is checked even when hidden.
        if (!w->isVisibleTo(root) && w != root) continue;
        const QFontMetrics metrics(w->font());
        QString text;
        QSize needs;
        QSize has;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            text = label->text();
            if (text.isEmpty()) continue;
            has = label->contentsRect().size();
            if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('\n'))) {
                // Rich text or several lines: as the label lays itself out.
                has = label->size();
                // The size hint includes the label's margins and frame, so it is compared with the
                // whole label and not with its contents.
                needs = label->sizeHint();
            } else if (label->wordWrap()) {
                // The width is fixed and the height practically unlimited, so the result is the
                // height the wrapped text takes. A single word wider than the label still shows up
                // as too wide, because lines break only between words.
                needs = metrics.boundingRect(QRect(0, 0, has.width(), 100000), Qt::TextWordWrap, text).size();
            } else {
                // Only the ascent is asked for, not the full line height: with an ascent of 12 and
                // a descent of 3, a label 12 pixels high passes.
                needs = QSize(metrics.horizontalAdvance(text), metrics.ascent());
            }
        } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
            text = field->text();
            if (text.isEmpty()) continue;
            const QMargins margins = field->textMargins();
            // A line edit keeps 2 pixels on either side of its text inside the frame.
            const int frame = field->hasFrame() ? 2 * field->style()->pixelMetric(
                                                          QStyle::PM_DefaultFrameWidth, nullptr, field)
                                                : 0;
            // The frame counts on both sides: with a contents rectangle 100 wide, no margins and a
            // frame of 2, the text has 100 - (4 + 4) = 92 pixels.
            has = field->contentsRect().marginsRemoved(margins).size() - QSize(4 + frame, 0);
            needs = QSize(metrics.horizontalAdvance(text), metrics.ascent());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            text = box->title();
            if (text.isEmpty()) continue;
            has = QSize(box->width() - 8, box->height());
            // The ampersand marks the shortcut letter and takes no room when drawn, so it must not
            // be measured.
            needs = QSize(metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&'))),
                          metrics.ascent());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            text = QString(button->text()).remove(QLatin1Char('&'));
            if (text.isEmpty()) continue;
            // An icon takes its width and a gap of 4, so a 16 pixel icon adds 20 to the width
            // needed.
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            if (const auto* tool = qobject_cast<const QToolButton*>(w);
                tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
                // With the text under the icon the heights add up and the wider of the two sets
                // the width: a text 40 wide with an ascent of 12 under a 32 pixel icon needs 40 x
                // 44.
                has = button->contentsRect().size();
                needs = QSize(std::max(metrics.horizontalAdvance(text), icon),
                              metrics.ascent() + button->iconSize().height());
            } else if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w)) {
                // With the icon beside the text it is the other way round: the widths add up and
                // the taller one sets the height.
                has = button->contentsRect().size();
                needs = QSize(metrics.horizontalAdvance(text) + icon,
                              std::max(metrics.ascent(), button->icon().isNull()
                                                             ? 0
                                                             : button->iconSize().height()));
            } else {
                // The style's rectangle is clipped to the button, because what lies outside the
                // widget is not painted.
                const QRect area = ButtonTextRect(button) & button->rect();
                has = area.size();
                needs = QSize(metrics.horizontalAdvance(text) + icon, metrics.ascent());
            }
        } else {
            continue;
        }
        // One dimension too small is enough; a text that fits exactly counts as whole.
        if (needs.width() > has.width() || needs.height() > has.height())
            cut << Describe(w, text, needs, has);
    }
    return cut;
}

QStringList PlacesAndFonts(const QWidget* root) {
    QStringList lines;
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>()) widgets.push_back(child);
    for (const QWidget* w : widgets) {
        const QRect g = w->geometry();
        // QFontInfo tells the font really used, which can differ from the one asked for, so a
        // substituted family shows up in the record.
        const QFontInfo font(w->font());
        // Positions are relative to each widget's parent. The last mark, "own", separates a font
        // set on the widget from one it inherits.
        lines << QStringLiteral("%1 %2,%3 %4x%5 min %6x%7 max %8x%9 %10 %11px%12%13")
                     .arg(w->objectName(), QString::number(g.x()), QString::number(g.y()))
                     .arg(g.width())
                     .arg(g.height())
                     .arg(w->minimumWidth())
                     .arg(w->minimumHeight())
                     .arg(w->maximumWidth())
                     .arg(w->maximumHeight())
                     .arg(font.family())
                     .arg(font.pixelSize())
                     .arg(font.bold() ? QStringLiteral(" bold") : QString())
                     .arg(w->testAttribute(Qt::WA_SetFont) ? QStringLiteral(" own") : QString());
    }
    return lines;
}

QStringList CutMenuTexts(QMenu* menu) {
    // The size hint stands for the size the menu opens at; the present size and minimum width are
    // kept so that the menu can be put back afterwards.
    const QSize size = menu->sizeHint();
    const QSize before = menu->size();
    const int minimum = menu->minimumWidth();
    menu->resize(size);
    const QImage own = menu->grab().toImage();
    // Its items take the width a menu has at least, not the width it is given.
    menu->setMinimumWidth(size.width() + 400);
    menu->resize(menu->sizeHint().expandedTo(menu->minimumSize()));
    const QImage wide = menu->grab().toImage();
    // The minimum goes back before the size, since a resize cannot go below the minimum width
    // still in force.
    menu->setMinimumWidth(minimum);
    menu->resize(before);
    // The shortcuts and the arrows stand at the right end, so only what lies left of them counts.
    int shortcuts = 0;
    for (const QAction* action : menu->actions())
        shortcuts = std::max(shortcuts, menu->fontMetrics().horizontalAdvance(
                                            action->shortcut().toString(QKeySequence::NativeText)));
    // Action rectangles are in logical pixels and the pictures in device pixels: at a ratio of
    // 1.5, a row at y = 21 starts at device row 31.
    const qreal ratio = own.devicePixelRatio();
    QStringList cut;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        // With a hint 200 wide, shortcuts of 40 and a font height of 15, the compared part ends at
        // 200 - 40 - 30 = 130.
        QRect row = menu->actionGeometry(action);
        // Also left of a submenu's arrow, whose margin grows with the text.
        row.setRight(size.width() - shortcuts - 2 * menu->fontMetrics().height());
        const QRect pixels(qFloor(row.x() * ratio), qFloor(row.y() * ratio), qFloor(row.width() * ratio),
                           qFloor(row.height() * ratio));
        // The same rectangle is cut from both pictures, so a text shortened or clipped in the
        // narrow menu differs from the whole one in the wide menu.
        if (own.copy(pixels) != wide.copy(pixels)) cut << action->text();
    }
    return cut;
}

// With the lowest shown row at 49 and the line at 60, rows 50 to 59 are empty: 60 - 49 - 1 = 10.
// When none of the widgets is visible, the result is the line's own y.
int RowsAbove(const QWidget* line, const QList<const QWidget*>& widgets) {
    const QWidget* window = line->window();
    int lowest = -1;
    for (const QWidget* w : widgets)
        if (w->isVisible())
            lowest = std::max(lowest, w->mapTo(window, QPoint(0, w->height() - 1)).y());
    return line->mapTo(window, QPoint(0, 0)).y() - lowest - 1;
}

// Only direct children count, because their geometry is in the panel's coordinates. Asking for not
// hidden, instead of visible, lets this work before the panel is shown. A panel 200 high whose
// lowest control ends at row 179 has 20 empty rows.
int RowsBelowControls(const QWidget* panel) {
    int lowest = -1;
    for (const QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden()) lowest = std::max(lowest, child->geometry().bottom());
    return panel->height() - lowest - 1;
}

} // namespace platform
