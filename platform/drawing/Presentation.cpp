// Presentation: the mode for a class reading the pictures from the back of the room.
#include "Presentation.h"

#include "Fonts.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace platform {

// Keeps the switch of the mode and derives its sizes from the primary screen's height and its
// colours from relative luminance. SetOn stores the new state, swaps the application font and then
// emits Changed, so a slot that runs at once already reads the new state. MinCapitalPixels is the
// base of the sizes: LineWidth and TextPixelSize scale from it, and TextScale from TextPixelSize.
std::atomic<bool> Presentation::on_{false};

namespace {

constexpr double CapitalsOn1080 = 24.0;

// Undoes the sRGB curve for a channel of 0 to 255: 10 (0.0392) is still on the straight part, 11
// takes the power.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb color) {
    return 0.2126 * Linear(qRed(color)) + 0.7152 * Linear(qGreen(color)) +
           0.0722 * Linear(qBlue(color));
}

// The font every control and menu had before the mode enlarged it.
QFont& NormalFont() {
    static QFont font;
    return font;
}

} // namespace

Presentation& Presentation::Instance() {
    // Not deleted at exit, so static destructors can still reach it.
    static Presentation* instance = new Presentation;
    return *instance;
}

void Presentation::SetOn(bool on) {
    // Without this return a second SetOn(true) would save the enlarged font as the normal one.
    if (on == On()) return;
    on_.store(on, std::memory_order_relaxed);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (on) {
            NormalFont() = QApplication::font();
            QFont large = NormalFont();
            large.setPixelSize(TextPixelSize(large.family(), large.bold()));
            QApplication::setFont(large);
        } else {
            QApplication::setFont(NormalFont());
        }
    }
    emit Instance().Changed(on);
}

double Presentation::MinCapitalPixels() {
    const QScreen* screen =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                     : nullptr;
    // Logical pixels: a canvas draws its text at its ratio, so the capitals stay in proportion.
    const double logicalHeight = screen ? screen->geometry().height() : 1080.0;
    // A screen 1440 logical pixels high gives 32.
    return CapitalsOn1080 * logicalHeight / 1080.0;
}

int Presentation::LineWidth() {
    // At 1440 rows 3 * 32 / 24 = 4; at 720 it would be 2, so the maximum keeps 3.
    const double grown = MinLineWidth * MinCapitalPixels() / CapitalsOn1080;
    return std::max(MinLineWidth, static_cast<int>(std::lround(grown)));
}

int Presentation::TextPixelSize(const QString& family, bool bold) {
    // Measured once per font and screen height: fonts are set for every label.
    static QMutex mutex;
    static QHash<QString, int> sizes;
    const double capitals = MinCapitalPixels();
    // The capital height is in the key, so another screen height is measured afresh.
    const QString key = QStringLiteral("%1/%2/%3").arg(family).arg(bold).arg(capitals);
    QMutexLocker lock(&mutex);
    if (const auto it = sizes.constFind(key); it != sizes.constEnd()) return it.value();
    const QFont probe = MakePixelFont(family, 100, bold);
    const double capitalsPerPixel = QFontMetricsF(probe).capHeight() / 100.0;
    // Rounded up so that capitals do not fall short: 24 / 0.72 = 33.3 gives 34. The floor of 0.3
    // bounds the size when a font reports no capital height.
    const int size = static_cast<int>(std::ceil(capitals / std::max(0.3, capitalsPerPixel)));
    sizes.insert(key, size);
    return size;
}

double Presentation::TextScale() {
    if (!On()) return 1.0;
    return std::max(1.0, TextPixelSize(QStringLiteral("Arial"), false) / 11.0);
}

double Presentation::Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Black against white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb Presentation::Readable(QRgb color, QRgb background) {
    if (Contrast(color, background) >= MinContrast) return color;
    return Contrast(0xff000000u, background) >= Contrast(0xffffffffu, background) ? 0xff000000u
                                                                                   : 0xffffffffu;
}

} // namespace platform
