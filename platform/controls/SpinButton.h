// SpinButton: the stand-alone pair of up/down arrows.
#pragma once

#include <QWidget>

class QToolButton;

namespace platform {

// Two arrow buttons stacked vertically (up on top). A click emits UpClick or DownClick; holding
// an arrow repeats the click (first after 400 ms, then every 100 ms). The up arrow has the
// objectName "<name>Up", the down arrow "<name>Down", set when the button is named. A click
// leaves the focus where it is; the arrows are no Tab stops (Up and Down in the attached field
// act as they do).
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

    // What the arrows change, for screen readers: "Increase <subject>", "Decrease <subject>".
    void SetSubject(const QString& subject);
    // Up and Down pressed in `field` act as clicks on the arrows (with their repeats).
    void AttachField(QWidget* field);

signals:
    void UpClick();
    void DownClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace platform
