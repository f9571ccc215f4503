// Presentation: the mode for a class reading the pictures from the back of the room.
#pragma once

#include <QObject>
#include <QRgb>

#include <atomic>

namespace platform {

// One style that every painter reads through its canvas: while the mode is on, a text drawn in
// a picture has capital letters at least MinCapitalPixels() logical pixels high (24 on a screen
// 1080 device pixels high, as many more as the screen has), in a colour of contrast at least
// 7:1 against what lies under it, a solid line is at least 3 pixels wide, the flashes of a
// scintillation screen at least 8 pixels across; the menus use a font of the text's size and
// the help opens zoomed. Off, everything is drawn exactly as without it. The mode lasts for the
// run only.
class Presentation : public QObject {
    Q_OBJECT
public:
    static Presentation& Instance();
    static bool On() { return on_.load(std::memory_order_relaxed); }
    // Switches the mode and tells every window (Changed) to draw again.
    static void SetOn(bool on);

    static constexpr int MinLineWidth = 3;
    static constexpr int MinFlashPixels = 8;
    static constexpr double MinContrast = 7.0;
    // Capital height of a picture's text in logical pixels of the primary screen.
    static double MinCapitalPixels();
    // The width of the pictures' solid lines in logical pixels: MinLineWidth on 1080 rows,
    // growing with the screen as the text does (never thinner).
    static int LineWidth();
    // The pixel size of a font of `family` whose capitals are MinCapitalPixels() high.
    static int TextPixelSize(const QString& family, bool bold);
    // How much larger than the pictures' usual 8 pt text the mode's text is (1 while off): the
    // factor by which the margins that hold labels grow.
    static double TextScale();

    // The contrast ratio of two colours (1 to 21), as the web's accessibility rules define it.
    static double Contrast(QRgb a, QRgb b);
    // `color` where it has the contrast against `background`, else black or white, whichever
    // has more.
    static QRgb Readable(QRgb color, QRgb background);

signals:
    void Changed(bool on);

private:
    Presentation() = default;
    static std::atomic<bool> on_;
};

} // namespace platform
