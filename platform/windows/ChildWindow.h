// ChildWindow: a child window of a program's multiple-document frame.
#pragma once

#include <QFont>
#include <QMdiSubWindow>
#include <QRect>

class QMdiArea;
class QStyle;

namespace platform {

// Outer geometry is the frame of the sub-window (what "left, top, width, height" of a window
// mean); the client area is widget(), created here as a plain QWidget named "<name>Client".
// Geometry set while the window is minimized is kept for when it is restored, so its icon
// stays where it is.
class ChildWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    // What the close box and close() do: put the window away as an icon (the windows that live
    // as long as the program), or close and free it.
    enum class CloseAction { Minimize, Free };

    ChildWindow(QMdiArea* area, const QString& objectName,
                CloseAction closeAction = CloseAction::Minimize);

    QWidget* Client() const { return widget(); }
    QSize ClientSize() const;
    // Resizes the frame so that the client area gets exactly this size.
    void SetClientSize(int width, int height);
    void SetOuterGeometry(int left, int top, int width, int height);
    // The title-bar buttons the window has; a window without a close box has no system menu
    // and no Ctrl+F4 either: only the program closes it.
    void SetTitleButtons(bool minimize, bool maximize, bool close);
    // "short|long" hint of the window: the long part goes to the hint line.
    void SetWindowHint(const QString& hint);
    QString WindowHint() const { return hint_; }

    // Where the title bar draws the caption, in the window's coordinates.
    QRect CaptionLabelRect() const;
    // The font the caption is drawn in: the window's own; in the presentation mode the largest
    // size, down to the caption's normal one, at which the whole caption fits its label.
    QFont CaptionFont() const;
    // True where even that font leaves the caption shortened with "…". Over a cut caption the
    // tooltip shows it whole.
    bool CaptionIsCut() const;
    // The caption's font for a label of this width.
    QFont CaptionFontFor(int labelWidth) const;
    // The smallest size the caption shrinks to: its normal one.
    int SmallestCaptionPixels() const;
    // The window's width at which this caption is whole in the window's caption font at this
    // pixel size.
    int WidthForCaption(const QString& caption, int pixelSize) const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The caption takes the presentation mode's text size while it is on; the client keeps the
    // font it had, and everything comes back exactly when the mode goes off.
    void FollowPresentation(bool on);
    void RedoFrame();

    QString hint_;
    CloseAction closeAction_;
    // Normal geometry asked for while minimized, applied when the window comes back.
    QRect pendingNormalGeometry_;
    // What the caption's mode changed, to be given back.
    bool presenting_ = false;
    bool ownFont_ = false;
    QFont font_;
    int normalCaptionPixels_ = 0;
    bool clientFontSet_ = false;
    QStyle* captionStyle_ = nullptr;
};

} // namespace platform
