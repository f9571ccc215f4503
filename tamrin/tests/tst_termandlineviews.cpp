// Tests of Tamrin's term-scheme and spectrum views, zoom and wavelength hint at 1920 x 1080.
#include "TamrinWindow.h"
#include "tamrin/paint/TermAndLinePictures.h"

#include <QCursor>
#include <QRegularExpression>
#include <QScrollBar>

using namespace tamrin;

namespace {

using namespace tamrin_test;

QScrollBar* Bar(const TTamrin& window, const char* name) {
    return Control<QScrollBar>(window, name);
}

// Columns [from, from + width) of `source` against columns [0, width) of `view`, every row.
bool SameColumns(const platform::Canvas& view, const platform::Canvas& source, int from,
                 int width) {
    for (int y = 0; y < view.Height(); ++y)
        for (int x = 0; x < width; ++x)
            if (view.Pixel(x, y) != source.Pixel(from + x, y)) return false;
    return true;
}

// Rests the mouse on client point `p` and lets the half-second timer read it.
double HoverAt(TTamrin& window, QPoint p) {
    QCursor::setPos(window.Client()->mapToGlobal(p));
    window.Timer2Timer();
    return window.HoverWavelength();
}

int HintNumber(const TTamrin& window) {
    const QString hint = Control<QWidget>(window, "Image3")->toolTip();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^lambda= \\((\\d+) ± (\\d+)\\) Å$")).match(hint);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QPoint MiddleOfSpectrum(const TTamrin& window) {
    const Box b = window.Layout().image3;
    return {b.left + b.width / 2, b.top + b.height / 2};
}

} // namespace

class TestSpectrumView : public QObject {
    Q_OBJECT
private slots:
    // On a 1920-pixel screen the spectrum's start position 7400 lies beyond its maximum and is
    // kept within it.
    void startPositionKeptWithinTheMaximum() {
        auto w = StartedWindow();
        QVERIFY(w);
        QVERIFY(w->Client()->width() > 1900);
        auto* bar = Bar(*w, "ScrollBar2");
        QCOMPARE(bar->maximum(), 8000 - w->Layout().image3.width);
        QVERIFY(bar->maximum() < 7400);
        QCOMPARE(bar->value(), bar->maximum());
    }

    // The term view is the bitmap from the scroll position, with the axis strip kept in place;
    // a new series shows its picture from the left edge until the scroll bar moves.
    void termViewFollowsItsScrollBar() {
        auto w = StartedWindow();
        QVERIFY(w);
        const int width = w->Layout().image2.width;
        const int strip = TermAxisStripWidth;
        auto shownFrom = [&](int position) {
            return SameColumns(w->Image2Picture(), w->TermBitmap(), 0, strip) &&
                   w->Image2Picture().Image().copy(strip, 0, width - strip,
                                                   w->Image2Picture().Height()) ==
                       w->TermBitmap().Image().copy(position + strip, 0, width - strip,
                                                    w->TermBitmap().Height());
        };
        auto* bar = Bar(*w, "ScrollBar1");
        for (const int position : {75, 450, 0})
            QVERIFY2((bar->setValue(position), shownFrom(position)),
                     qPrintable(QString::number(position)));

        bar->setValue(300);
        Item(*w, "Paschen1")->trigger();
        QCOMPARE(bar->minimum(), 140);
        QCOMPARE(bar->value(), 300);
        QVERIFY(shownFrom(0));
        bar->setValue(200);
        QVERIFY(shownFrom(200));
        // A position below the new minimum moves up to it, and the view with it.
        Item(*w, "Lyman1")->trigger();
        bar->setValue(0);
        Item(*w, "Pfund1")->trigger();
        QCOMPARE(bar->value(), 280);
        QVERIFY(shownFrom(280));
    }

    // Zoom keeps the wavelength in the middle of the view and stops at 0.25 and 16 nm a pixel.
    void zoomButtons() {
        auto w = StartedWindow();
        QVERIFY(w);
        auto* in = Control<QToolButton>(*w, "SpeedButton1");
        auto* out = Control<QToolButton>(*w, "SpeedButton2");
        auto* bar = Bar(*w, "ScrollBar2");
        bar->setValue(3000);
        const QPoint middle = MiddleOfSpectrum(*w);
        const double before = HoverAt(*w, middle);
        const struct {
            QToolButton* button;
            double scale;
            int width;
            bool inEnabled;
            bool outEnabled;
        } steps[] = {
            {in, 0.5, 16000, true, true},  {in, 0.25, 32000, false, true},
            {out, 0.5, 16000, true, true}, {out, 1, 8000, true, true},
            {out, 2, 4000, true, true},    {out, 4, 2160, true, true},
            {out, 8, 1160, true, true},    {out, 16, 660, true, false},
        };
        for (const auto& step : steps) {
            step.button->click();
            QCOMPARE(w->Zoom().scale, step.scale);
            QCOMPARE(w->SpectrumBitmap().Width(), step.width);
            QCOMPARE(in->isEnabled(), step.inEnabled);
            QCOMPARE(out->isEnabled(), step.outEnabled);
            QCOMPARE(bar->maximum(), std::max(step.width - w->Layout().image3.width, 0));
            // The middle's wavelength stays while the view can hold it.
            if (step.width >= 8000) {
                HoverAt(*w, middle + QPoint(1, 0));
                QVERIFY2(std::abs(HoverAt(*w, middle) - before) <= 10 * step.scale,
                         qPrintable(QString::number(w->HoverWavelength())));
            }
        }
    }

    // At 16 nm a pixel the 660-pixel spectrum is narrower than the 939-pixel view: the scroll
    // range is empty and nothing is drawn beyond the picture.
    void spectrumNarrowerThanItsView() {
        auto w = StartedWindow();
        QVERIFY(w);
        for (int i = 0; i < 4; ++i)
            Control<QToolButton>(*w, "SpeedButton2")->click();
        QCOMPARE(w->SpectrumBitmap().Width(), 660);
        auto* bar = Bar(*w, "ScrollBar2");
        QCOMPARE(bar->maximum(), 0);
        QCOMPARE(bar->value(), 0);
        const platform::Canvas& view = w->Image3Picture();
        QCOMPARE(view.Width(), w->Layout().image3.width);
        for (int y = 0; y < view.Height(); ++y)
            for (int x = 660; x < view.Width(); ++x)
                QCOMPARE(view.Pixel(x, y), QRgb(0xffffffffu));
        // Columns the picture has, right of the arrow and the lambda, are the bitmap's.
        const QImage shown = view.Image().copy(20, 0, 640, view.Height());
        QCOMPARE(shown, w->SpectrumBitmap().Image().copy(20, 0, 640, view.Height()));
    }

    // The hint reads the wavelength under the mouse when it moved sideways, and only over the
    // spectrum left of the zoom buttons.
    void wavelengthHint() {
        auto w = StartedWindow();
        QVERIFY(w);
        const Box b = w->Layout().image3;
        auto* image3 = Control<QWidget>(*w, "Image3");
        const double atMiddle = HoverAt(*w, MiddleOfSpectrum(*w));
        QCOMPARE(HintNumber(*w), static_cast<int>(std::lround(atMiddle)));
        QVERIFY(image3->toolTip().endsWith(QStringLiteral(" ± 10) Å")));
        // One pixel to the left: 10 Å longer at 1 nm a pixel.
        QCOMPARE(HoverAt(*w, MiddleOfSpectrum(*w) - QPoint(1, 0)), atMiddle + 10);
        const QString hint = image3->toolTip();
        for (const QPoint outside : {QPoint(b.left, b.top + 10), QPoint(b.left + 10, b.top),
                                     QPoint(b.Right() - 25, b.top + 10), QPoint(b.left + 10, 30)}) {
            HoverAt(*w, outside);
            QCOMPARE(image3->toolTip(), hint);
        }
        // Zoomed out, the uncertainty is the scale's.
        Control<QToolButton>(*w, "SpeedButton2")->click();
        HoverAt(*w, MiddleOfSpectrum(*w) + QPoint(3, 0));
        QVERIFY(image3->toolTip().endsWith(QStringLiteral(" ± 20) Å")));
    }

    // After a transition the hint over the middle of the spectrum reads the photon's line.
    void transitionScrollsTheSpectrumToItsLine_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<double>("wavelengthA");
        // The photon of the circular model, lambda = h c / dE (the physics table and its rule).
        QTest::addRow("1 -> 2") << Steps("up photon") << 1215.023;
        QTest::addRow("1 -> 3") << Steps("up up photon") << 1025.17;
        QTest::addRow("2 -> 3") << Steps("up photon up photon") << 6561.122;
        QTest::addRow("3 -> 2") << Steps("up up photon down photon") << 6561.122;
        QTest::addRow("1 -> ionised") << Steps("ion photon") << 911.267;
        QTest::addRow("4 -> 3, Paschen") << Steps("up up up photon down photon") << 18746.0;
    }
    void transitionScrollsTheSpectrumToItsLine() {
        QFETCH(QStringList, steps);
        QFETCH(double, wavelengthA);
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, steps);
        QVERIFY(!w->Flight().InFlight);
        // The tolerance of the hint itself, 10 Å at 1 nm a pixel.
        const double read = HoverAt(*w, MiddleOfSpectrum(*w));
        QVERIFY2(std::abs(read - wavelengthA) <= 10, qPrintable(QString::number(read)));
        QVERIFY2(std::abs(HintNumber(*w) - wavelengthA) <= 10,
                 qPrintable(Control<QWidget>(*w, "Image3")->toolTip()));
    }
};

int main(int argc, char** argv) {
    // The layout of a 1920 x 1080 screen, the size of the benchmark and of a classroom projector.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ATOM_TEST_DATA_DIR "/fullhd-screen.json");
    QApplication app(argc, argv);
    TestSpectrumView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_termandlineviews.moc"
