// PanelWarning: the red warning of the Animation panel, kept whole in the room its panel has.
#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QSize>

class QLabel;
class QWidget;

namespace kestavo {

// The warning stands right of the panel's controls on one line, as designed, wherever it fits
// there. Where it does not, it breaks into lines over the panel's height; where even that would
// take a smaller font than its own, it goes on a line of its own below the controls and the
// panel grows taller by that line, at most to `tallest` (the room the window keeps above its
// pictures in any mode). In the presentation mode it takes the largest font, up to the one it
// has grown to, that its room holds.
//
// Made before the panel follows the presentation mode, so its place for the mode is chosen
// before the panel grows; FollowGrowth() runs once the panel has grown or come back.
class TPanelWarning : public QObject {
public:
    TPanelWarning(QWidget* panel, QLabel* label, int tallest);

    // The panel's height before it grows: its own, or taller by the warning's line.
    int PanelHeight() const { return panelHeight_; }
    bool Below() const { return below_; }

    void FollowGrowth();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Chooses the warning's place and the panel's height while the panel has not grown.
    void Place();
    // Lays the warning out in its room at the panel's present factor.
    void Fit();

    int AvailableWidth() const;
    // The right end and the bottom of the panel's other controls, before any growth.
    int ControlsRight() const;
    int ControlsBottom() const;
    // The largest pixel size from `largest` down to `smallest` at which the text, broken into
    // lines, fits `room`; 0 where none does.
    int SizeThatFits(QSize room, int largest, int smallest) const;
    bool FitsBeside(double factor) const;

    QWidget* panel_;
    QLabel* label_;
    int tallest_;
    int ownHeight_;
    QFont font_;
    QPoint designPlace_;
    QPoint place_;
    QSize size_;
    bool below_ = false;
    int panelHeight_;
    bool busy_ = false;
};

} // namespace kestavo
