// DefaultButton: Enter in any field of a main window presses its default button.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace platform {

// Installed on a window: Return or Enter pressed in any child (except multi-line text boxes)
// clicks `button`; the focus stays where it was, so no exit event of the field runs. A focused
// push or tool button is pressed itself instead.
class DefaultButton : public QObject {
    Q_OBJECT
public:
    DefaultButton(QWidget* window, QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    QPointer<QAbstractButton> button_;
};

} // namespace platform
