// PresentationGrowth: panels of controls and menus that grow with the presentation mode and come
// back exactly as they were.
#pragma once

#include <QFont>
#include <QRect>

class QColor;
class QMenuBar;
class QPainter;
class QWidget;

namespace platform {

// Lets `panel` and everything in it follow the presentation mode: on, every font, position,
// size, size limit and button icon grows by Presentation::TextScale(), so the controls keep
// their documented arrangement at the text size of the pictures; off, each of them gets back
// exactly what it had. Widgets made while the mode is on are grown at the next switch only.
// A panel whose labels are `Boxes` (a legend of boxes side by side) keeps them on one line: the
// panel grows by less where they would run past its end, instead of breaking them into lines.
enum class PanelLabels { Wrap, Boxes };
void GrowWithPresentation(QWidget* panel, PanelLabels labels = PanelLabels::Wrap);

// Lets a scroll bar, check box or radio button that its window places itself (outside any
// grown panel) take the grown arrows, extent and indicators of `panel`'s controls while the
// mode is on, by GrowthFactor(panel); the window sizes it, GrownHeight(panel, ...) high for a
// scroll bar. Off, it takes the application's style again.
void GrowLikePanel(QWidget* control, const QWidget* panel);

// Lets the menu bar and every menu of its window take the mode's text size while it is on.
void GrowMenusWithPresentation(QMenuBar* bar);

// The height a part of `panel` designed `pixels` high has now: grown by the panel's own factor
// while the mode is on (on a narrow screen less than the text's), `pixels` while it is off or
// for a panel that does not follow the mode. A window reserves this much for the panel.
int GrownHeight(const QWidget* panel, int pixels);
// The factor `panel` has grown by: the text's, or less on a narrow screen; 1 while it is not
// grown.
double GrowthFactor(const QWidget* panel);
// How much higher the menu bar of `window` is while the mode is on: its line grows with its
// font, its margins do not (0 while the mode is off).
int MenuBarGrowth(const QWidget* window);

// An arrow button's arrow at the size of its button: half the button's width across (as the
// style's arrow is in a button of the usual size), half as deep, with corners on whole device
// pixels so it is sharp at every ratio. The style's own arrow stays small in a grown button.
int GrownArrowWidth(const QRect& button, Qt::ArrowType arrow);
void DrawGrownArrow(QPainter& painter, const QRect& button, Qt::ArrowType arrow, const QColor& color);

// `font` with its pixel size (as it is shown) multiplied by `factor`.
QFont GrownFont(const QFont& font, double factor);

} // namespace platform
