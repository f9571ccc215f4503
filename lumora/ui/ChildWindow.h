// ChildWindow: a child window of Lumora's frame; closing it only minimizes it.
#pragma once

#include <QMdiSubWindow>

class QMdiArea;

// Outer geometry is the frame of the sub-window (what "left, top, width, height" of a window
// mean); the client area is widget(), created here as a plain QWidget named "<name>Client".
class ChildWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    ChildWindow(QMdiArea* area, const QString& objectName);

    QWidget* Client() const { return widget(); }
    QSize ClientSize() const;
    // Resizes the frame so that the client area gets exactly this size.
    void SetClientSize(int width, int height);
    void SetOuterGeometry(int left, int top, int width, int height);
    // "short|long" hint of the window: the long part goes to the hint line.
    void SetWindowHint(const QString& hint);
    QString WindowHint() const { return hint_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString hint_;
};
