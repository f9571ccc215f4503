// Hints: "short|long" hints; the short part is the tool tip, the long part goes to a hint line.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;

namespace platform {

struct HintParts {
    QString shortHint;
    QString longHint;
};
// "short|long" -> {short, long}; without a bar both parts are the whole text.
HintParts SplitHint(const QString& hint);

// Gives a widget or a menu action its hint. The long part becomes the status tip, which the
// HintLine of the window shows while the mouse is over it; the short part becomes the tool tip
// only when showToolTip is set.
void SetHint(QWidget* widget, const QString& hint, bool showToolTip = false);
void SetHint(QAction* action, const QString& hint);

// The application hint event: shows the long hint of whatever the mouse is over in `label`
// (status tips of widgets and menu entries inside `window`), and clears it when the mouse leaves.
class HintLine : public QObject {
    Q_OBJECT
public:
    HintLine(QWidget* window, QLabel* label);
    QString CurrentHint() const;

signals:
    void HintChanged(const QString& longHint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    QPointer<QLabel> label_;
};

} // namespace platform
