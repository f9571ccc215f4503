// FocusRing: the keyboard focus made visible on controls whose style draws none of its own.
#pragma once

#include <QObject>
#include <QPointer>

class QFocusFrame;
class QWidget;

namespace platform {

// The style draws no focus on a scroll bar and only a faint one on a check box, a radio button,
// a button with a picture or a picture window: whoever walks the controls with Tab cannot see
// where the keys go. Installed on the application, this puts the style's focus frame (a
// QFocusFrame) around such a control while it holds the focus it got from the keyboard (Tab,
// a shortcut, a window becoming active); a click puts the focus there without a frame, as the
// style does for the controls it frames itself.
class FocusRing : public QObject {
    Q_OBJECT
public:
    // Once per application; later calls do nothing.
    static void Install();
    // Whether `widget` gets the ring when it has the focus.
    static bool WantsRing(const QWidget* widget);
    // The control the ring is around now (nullptr: none shown).
    static QWidget* RingedWidget();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusRing();
    void Show(QWidget* widget);

    QPointer<QFocusFrame> frame_;
};

} // namespace platform
