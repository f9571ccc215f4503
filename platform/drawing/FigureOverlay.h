// FigureOverlay: lines drawn over a window and its controls, in copy or not-XOR mode, as the
// moving marks of an animation are drawn straight onto a window's surface.
#pragma once

#include <QImage>
#include <QLine>
#include <QList>
#include <QRgb>
#include <QWidget>

namespace platform {

// A transparent widget that covers its host (the main window's client area, say), stays on
// top of the host's controls and lets every mouse event through. A line drawn in not-XOR mode
// shows ~(background ^ pen) on the pixels it covers; drawing the same line again in that mode
// takes it away, as on the classic drawing surface. Lines drawn in copy mode stay until the next
// Clear(). A full repaint of the host is a Clear(): it removes every figure.
class FigureOverlay : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Copy, NotXor };
    struct Figure {
        QLine line;
        QRgb color;
        int width;
        Mode mode;
        friend bool operator==(const Figure&, const Figure&) = default;
    };

    explicit FigureOverlay(QWidget* host);

    // Draws a line from `from` to `to` (the end point included) in host coordinates.
    void DrawLine(QPoint from, QPoint to, QRgb color, int width, Mode mode);
    // Draws it as the classic pen's line-to does: the end point left out, and a wide pen as
    // one-pixel lines side by side across the line's direction, so that segments meeting end to
    // end overlap nowhere and not-XOR leaves no gap at their joints.
    void DrawPenLine(QPoint from, QPoint to, QRgb color, int width, Mode mode);
    void Clear();
    // The figures on screen, in the order they were drawn.
    const QList<Figure>& Figures() const { return figures_; }
    // What the overlay does to `background` (host coordinates, the host's size): for tests.
    QImage ApplyTo(const QImage& background) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Draws the figures; with `within`, only those that reach into it.
    void Paint(class QPainter& painter, const QRect& within = QRect()) const;
    void FollowHost();

    QWidget* host_;
    QList<Figure> figures_;
};

} // namespace platform
