// CaptionTip: the whole caption as a tooltip over a child window's title where its frame has
// to shorten it.
#pragma once

#include <QObject>
#include <QRect>

class QMdiSubWindow;

namespace lumora {

// The rectangle of the title bar's caption label in the window's coordinates.
QRect CaptionLabelRect(const QMdiSubWindow* window);
// True where the frame shows the caption shortened with "…" (its label is narrower than the
// caption in the window's own font, the one the frame draws it in).
bool CaptionIsCut(const QMdiSubWindow* window);

// Watches one window: a tooltip asked for over its caption label shows the whole caption, but
// only while the caption is cut; otherwise the frame answers as before.
class CaptionTip : public QObject {
public:
    explicit CaptionTip(QMdiSubWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiSubWindow* window_;
};

} // namespace lumora
