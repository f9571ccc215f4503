// Kugel: the spherical-function window, |Y(l,m)|^2 as a polar diagram.
#pragma once

#include "lumora/ui/PictureWindow.h"

#include <functional>
#include <optional>
#include <utility>

namespace lumora {

// TForm6, window number 6, redraw flag RedrawSpherical. The window is placed as a square; where
// its caption needs more, it is widened for it and the picture keeps the width it had, in the
// middle of the client.
class TForm6 : public PictureWindow {
    Q_OBJECT
public:
    TForm6(AtomState& state, QMdiArea* area);

    // Widens the window (in its normal state) until the caption is shown whole, at most to the
    // right edge of the frame's area; true when it was widened.
    bool FitCaption();
    // The rightmost x the window may reach by that widening (else the area's edge).
    void SetCaptionRoom(std::function<int()> rightmost) { captionRoom_ = std::move(rightmost); }
    // The outer width at which `caption` is shown whole in the title at the current fonts.
    int WidthForCaption(const QString& caption) const;
    using PictureWindow::WidthForCaption;
    // In the presentation mode: `width` wide from the left edge (at least `square`), the picture
    // keeping the square's width in the middle of the client.
    void WidenInMode(int square, int width);
    // The widening of the normal layout, kept while the presentation mode lays the row out.
    void RememberWidening();
    void GiveBackWidening();

signals:
    // The window grew to the right for its caption.
    void WidenedForCaption();

public slots:
    void FormCreate();
    void FormResize() override;
    void FormLeer();
    void FormLeer2();
    void FormPaint();

protected:
    void LayoutClient() override;

private:
    // The picture's width: the client's, less what the caption added to the window's width.
    int PictureWidth() const;
    int widenedWidth_ = -1;
    int captionExtra_ = 0;
    std::optional<std::pair<int, int>> normalWidening_;
    std::function<int()> captionRoom_;
};

} // namespace lumora
