// ScrollBarKeys: the keyboard of the classic horizontal scroll bar.
#pragma once

#include <QObject>

class QScrollBar;

namespace platform {

// Qt's horizontal scroll bar steps Left up and Right down. Installed on a bar, this gives it the
// classic keys instead: Left and Up one step down, Right and Down one step up, Page Up and Page
// Down a large step, Home and End to the ends. Each moves the position through the bar's own
// actions, so its change event runs as for a click on the arrows. Owned by the bar.
class ScrollBarKeys : public QObject {
    Q_OBJECT
public:
    static void Install(QScrollBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ScrollBarKeys(QScrollBar* bar);
};

} // namespace platform
