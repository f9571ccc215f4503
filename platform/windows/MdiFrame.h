// MdiFrame: the child-window rules of a program's multiple-document frame, and its keyboard.
#pragma once

#include <QAction>
#include <QList>
#include <QMainWindow>
#include <QMdiArea>
#include <QObject>
#include <QPointer>

class QMdiSubWindow;
class QMenu;
class QWidget;

namespace platform {

// Attached to a main window whose central widget is `area`. It gives the window commands
// (cascade, tile, arrange icons, minimize all), the numbered window list of the window menu,
// the enabling of the window commands, and a keyboard that reaches everything:
//  - Tab and Shift+Tab run through the frame's own controls (panels, fields, buttons) and
//    wrap around; from inside a child window they come back to the frame control that had the
//    focus last (the home control at first), so the picture area is no trap;
//  - Ctrl+Tab / Ctrl+F6 activate the next child window, Ctrl+Shift+Tab / Ctrl+Shift+F6 the
//    previous one, as on other desktops;
//  - FocusHome() puts the focus on the home control (the first field).
class MdiFrame : public QObject {
    Q_OBJECT
public:
    MdiFrame(QMainWindow* window, QMdiArea* area);

    // Null once the area is being destroyed.
    QMdiArea* Area() const { return qobject_cast<QMdiArea*>(area_.data()); }

    // Every open (not minimized) window gets the same size, one caption lower and to the right
    // of the window behind it; icons stay put. Qt's own cascade shrinks windows without a size
    // hint to bare title bars.
    void Cascade();
    void Tile();
    // Minimized windows in rows along the bottom edge of the client area, from the left, a new
    // row above when the next icon would pass the right edge.
    void ArrangeIcons();
    // Minimizes every child window, from the last created to the first.
    void MinimizeAll();

    // The window list ("&1 caption", ...) after a separator at the end of `menu`, rebuilt each
    // time the menu opens; the active window is checked. Items are named "WindowListItem<k>".
    void AttachWindowList(QMenu* menu);
    // These actions are enabled exactly while at least one child window exists.
    void EnableWhileChildren(const QList<QAction*>& actions);
    void UpdateMenuItems();

    // The control that has the focus when the program starts and when Tab leaves a child window.
    void SetHomeControl(QWidget* control);
    void FocusHome();
    // The frame's Tab stops outside the child windows, in Tab order.
    QList<QWidget*> TabStops() const;

    void ActivateNextChild();
    void ActivatePreviousChild();

signals:
    // After the window list was rebuilt (tests and screen readers find the items then).
    void WindowListRebuilt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RebuildWindowList(QMenu* menu);
    bool MoveFocus(bool forward);
    QList<QMdiSubWindow*> Children() const;

    // Plain widget pointers: the window and the area are watched while they are destroyed, when
    // they are no longer a QMainWindow and a QMdiArea.
    QPointer<QWidget> window_;
    QPointer<QWidget> area_;
    QPointer<QWidget> home_;
    // The frame control that had the focus last; Tab from a child window returns there.
    QPointer<QWidget> lastFrameFocus_;
    QList<QPointer<QAction>> childActions_;
    QList<QAction*> windowListActions_;
};

} // namespace platform
