// Tests of the common frame of Lumora's picture windows: resize, click, guard, captions.
#include "lumora/core/AtomState.h"
#include "lumora/ui/D3dar.h"
#include "lumora/ui/Farbend.h"
#include "lumora/ui/Kugel.h"
#include "lumora/ui/Pktdi.h"
#include "lumora/ui/Radial.h"
#include "Hints.h"
#include "PictureBox.h"

#include <QMdiArea>
#include <QtTest>

#include <memory>

using namespace lumora;

namespace {

// The five windows in a frame of their own, with a state whose flags start cleared.
struct Frame {
    // Declared before area and so destroyed after it: the windows write their flags into this
    // object, which therefore outlives the area they are built in.
    AtomState state;
    QMdiArea area;
    // Created with area as their constructor argument and not deleted by Frame. The concrete types
    // are kept because the tests call members of single windows, such as Panel1 and FormPaint2.
    TForm1* dots;
    TForm2* surface;
    TForm3* colored;
    TForm5* radial;
    TForm6* spherical;

    Frame() {
        // Set before the first window is built, so all five constructors already see a height of
        // 600.
        state.UsableScreenHeight = 600;
        area.resize(1200, 900);
        surface = new TForm2(state, &area);
        radial = new TForm5(state, &area);
        spherical = new TForm6(state, &area);
        dots = new TForm1(state, &area);
        colored = new TForm3(state, &area);
        // Both the area and its subwindows must be shown: Qt's isVisible, which several tests
        // check, is true only when the ancestors are visible too.
        area.show();
        for (QMdiSubWindow* w : area.subWindowList())
            w->show();
    }
    // Finds a window by the number it reports. There is no window 4, and an unmatched number gives
    // nullptr, which the callers do not check, so pass only 1, 2, 3, 5 or 6.
    PictureWindow* ByNumber(int number) {
        for (PictureWindow* w :
             {static_cast<PictureWindow*>(dots), static_cast<PictureWindow*>(surface),
              static_cast<PictureWindow*>(colored), static_cast<PictureWindow*>(radial),
              static_cast<PictureWindow*>(spherical)})
            if (w->WindowNumber() == number) return w;
        return nullptr;
    }
    // Returns a reference into state, so a test reads the flag as it stands after the action. Any
    // number outside the listed cases ends at the spherical flag, as 6 does.
    bool& Flag(int number) {
        switch (number) {
        case 1:
            return state.RedrawDotIntensity;
        case 2:
            return state.Redraw3D;
        case 3:
            return state.RedrawColored;
        case 5:
            return state.RedrawRadial;
        default:
            return state.RedrawSpherical;
        }
    }
};

// Calls the drawing method on the concrete window type. For the radial window this is the R^2
// mode; FormPaint2 and FormPaint3 are its other two.
void DrawByNumber(Frame& frame, int number) {
    switch (number) {
    case 1:
        frame.dots->FormPaint();
        break;
    case 2:
        frame.surface->FormPaint();
        break;
    case 3:
        frame.colored->FormPaint();
        break;
    case 5:
        frame.radial->FormPaint();
        break;
    default:
        frame.spherical->FormPaint();
        break;
    }
}

// Differs from the black and white a resize clears to, so a pixel that still has it was not
// painted over. qRgb sets alpha to 255, which is why pixels read back are combined with 0xff000000
// before comparing.
const QRgb kMarker = qRgb(12, 34, 56);

} // namespace

// Qt Test runs the private slots as tests, once per row where a slot has a matching _data slot.
// Each test builds a Frame of its own, so no flag or window size carries over to the next.
class TestPictureWindows : public QObject {
    Q_OBJECT
private slots:
    // The table shared by the per-window tests, whose own _data slots forward to it. Qt Test does
    // not run a slot ending in _data as a test. Each test fetches just the columns it needs.
    void windows_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("panelHeight");
        QTest::addColumn<QRgb>("clearColour"); // 0 when the resize keeps the old picture
        // Black is qRgb(0, 0, 0) = 0xff000000 and thus not 0, so it stays distinct from the
        // QRgb(0) that stands for "keeps the old picture".
        QTest::addRow("dots") << 1 << 0 << qRgb(0, 0, 0);
        QTest::addRow("3-D") << 2 << 0 << qRgb(255, 255, 255);
        QTest::addRow("colored") << 3 << TForm3::PanelHeight << qRgb(0, 0, 0);
        QTest::addRow("radial") << 5 << 0 << QRgb(0);
        QTest::addRow("spherical") << 6 << 0 << QRgb(0);
    }

    // A resize gives the picture the client size, clears it where the window does and marks it.
    void resizeMarksAndSizesThePicture_data() { windows_data(); }
    void resizeMarksAndSizesThePicture() {
        QFETCH(int, number);
        QFETCH(int, panelHeight);
        QFETCH(QRgb, clearColour);
        Frame frame;
        PictureWindow* window = frame.ByNumber(number);
        platform::Canvas::ImageEdit(window->Picture()).Image().fill(kMarker);
        // Building and showing the windows may have set flags already; after this, a set flag must
        // come from the resize.
        frame.state.ClearAllRedrawFlags();
        window->SetClientSize(360, 170);
        QCOMPARE(window->ClientSize(), QSize(360, 170));
        QCOMPARE(window->Picture().Width(), 360);
        // The colour scale takes its height from the client area, so only the colored window has a
        // picture lower than 170. At 360 pixels wide the scale still fits on one line.
        QCOMPARE(window->Picture().Height(), 170 - panelHeight);
        QCOMPARE(window->Image1()->geometry(), QRect(0, 0, 360, 170 - panelHeight));
        QVERIFY(frame.Flag(number));
        // Where the resize does not clear, the top left corner must still show the marker, which
        // proves that the old content was carried into the picture of the new size.
        const QRgb corner = window->Picture().Pixel(0, 0) | 0xff000000u;
        if (clearColour != 0)
            QCOMPARE(window->Picture().Pixel(100, 100) | 0xff000000u, clearColour);
        else
            QCOMPARE(corner, kMarker);
        // The colored window also publishes its picture height in the state, and this must follow
        // the resize.
        if (number == 3) QCOMPARE(frame.state.ColoredImageHeight, 170 - panelHeight);
    }

    // A window that comes back from the icon missed the drawings meanwhile: it must ask for one,
    // although its client size did not change.
    void restoreFromMinimizedMarksThePicture_data() { windows_data(); }
    void restoreFromMinimizedMarksThePicture() {
        QFETCH(int, number);
        QFETCH(QRgb, clearColour);
        Frame frame;
        PictureWindow* window = frame.ByNumber(number);
        const QSize client = window->ClientSize();
        window->showMinimized();
        platform::Canvas::ImageEdit(window->Picture()).Image().fill(kMarker);
        // Cleared only after minimizing, so the flag checked below can come from the restore
        // alone.
        frame.state.ClearAllRedrawFlags();
        window->showNormal();
        QCOMPARE(window->ClientSize(), client);
        QVERIFY(frame.Flag(number));
        if (clearColour != 0)
            QCOMPARE(window->Picture().Pixel(100, 100) | 0xff000000u, clearColour);
        frame.state.ClearAllRedrawFlags();
        // The second way back: from the icon straight to maximized, which must mark the picture
        // and also record the window's number as the maximized one.
        window->showMinimized();
        window->showMaximized();
        QVERIFY(frame.Flag(number));
        QCOMPARE(frame.state.MaximizedView, number);
    }

    void clickRedrawsThePicture_data() { windows_data(); }
    void clickRedrawsThePicture() {
        QFETCH(int, number);
        Frame frame;
        PictureWindow* window = frame.ByNumber(number);
        frame.state.ClearAllRedrawFlags();
        // The click goes to the image widget that shows the picture, not to the window frame.
        QTest::mouseClick(window->Image1(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(frame.Flag(number));
    }

    // The colour scale and the expectation bar have no click of their own; clicking them must
    // not clear and recompute the picture under them.
    void clicksOnPanelAndBarLeaveThePicture() {
        Frame frame;
        frame.colored->SetClientSize(300, 200);
        frame.radial->SetClientSize(300, 150);
        // The bar is shown only by this drawing mode, and the loop below requires each target to
        // be visible.
        frame.radial->FormPaint2();
        QWidget* panel = frame.colored->Panel1();
        QWidget* targets[] = {panel, panel->findChild<QWidget*>(QStringLiteral("Label11")),
                              panel->findChild<QWidget*>(QStringLiteral("Label4")),
                              frame.radial->Shape1()};
        for (QWidget* target : targets) {
            // findChild returns null for an unknown name, so the pointer is tested before
            // isVisible is called on it.
            QVERIFY(target && target->isVisible());
            platform::Canvas::ImageEdit(frame.colored->Picture()).Image().fill(kMarker);
            frame.state.ClearAllRedrawFlags();
            // The bar is 2 pixels wide, so x = 1 is its last column; a larger x would miss it.
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(1, 2));
            QVERIFY2(!frame.state.RedrawColored && !frame.state.RedrawRadial,
                     qPrintable(target->objectName()));
            QCOMPARE(frame.colored->Picture().Pixel(50, 50) | 0xff000000u, kMarker);
        }
    }

    // While one window is maximized, the others keep their pictures; minimized ones do too.
    void drawingGuard_data() { windows_data(); }
    void drawingGuard() {
        QFETCH(int, number);
        Frame frame;
        PictureWindow* window = frame.ByNumber(number);
        // The partner is window 1, except in the row for window 1 itself, where it is window 6, so
        // the two always differ.
        PictureWindow* other = frame.ByNumber(number == 1 ? 6 : 1);
        other->showMaximized();
        QCOMPARE(frame.state.MaximizedView, other->WindowNumber());
        QVERIFY(!window->MayDraw());
        platform::Canvas::ImageEdit(window->Picture()).Image().fill(kMarker);
        // Draws directly, without an event, so an unchanged pixel shows that FormPaint itself
        // obeys the guard.
        DrawByNumber(frame, number);
        QCOMPARE(window->Picture().Pixel(5, 5) | 0xff000000u, kMarker);

        other->showNormal();
        QCOMPARE(frame.state.MaximizedView, 0);
        QVERIFY(window->MayDraw());
        // Here no window is maximized, so the refusal can come only from the window being
        // minimized.
        window->showMinimized();
        QVERIFY(!window->MayDraw());
        window->showNormal();
        window->showMaximized();
        QCOMPARE(frame.state.MaximizedView, number);
        QVERIFY(window->MayDraw());
        QVERIFY(!other->MayDraw());
    }

    void sphericalCaptionFollowsTheStateEvenWhenNotDrawn() {
        Frame frame;
        frame.state.QuantumL = 1;
        frame.state.QuantumM = -1;
        // Written by hand, with no window really maximized: the guard now stops window 6, yet
        // FormPaint must still set the caption.
        frame.state.MaximizedView = 1;
        frame.spherical->FormPaint();
        const QString caption = QStringLiteral("|Y(1,-1)|^2: |associated Spherical Function|^2");
        QCOMPARE(frame.spherical->windowTitle(), caption);
        // The hint is the caption with one more bar in front, so it starts with "||Y(1,-1)|^2".
        QCOMPARE(frame.spherical->WindowHint(), QLatin1Char('|') + caption);
        // With m = 0 the word "associated" drops out of the caption.
        frame.state.QuantumM = 0;
        frame.state.MaximizedView = 0;
        frame.spherical->FormPaint();
        QCOMPARE(frame.spherical->windowTitle(),
                 QStringLiteral("|Y(1,0)|^2: |Spherical Function|^2"));
    }

    void expectationBarOnlyAfterTheDensityMode() {
        Frame frame;
        frame.radial->SetClientSize(300, 150);
        frame.radial->FormPaint2();
        QWidget* bar = frame.radial->Shape1();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->width(), 2);
        QCOMPARE(frame.radial->windowTitle(),
                 QStringLiteral("r^2*R(n,l)^2: r^2*Radial Function^2"));
        // Only the fixed text around the number is compared, so the test does not depend on the
        // computed value.
        QVERIFY(bar->toolTip().startsWith(QStringLiteral("radialer Erwartungswert :")));
        QVERIFY(bar->toolTip().endsWith(QStringLiteral(" [a0]")));

        // Any later drawing hides it, also one the guard stops; only R^2 sets the hint too.
        frame.state.MaximizedView = 1;
        frame.radial->FormPaint();
        QVERIFY(!bar->isVisible());
        QCOMPARE(frame.radial->windowTitle(), QStringLiteral("R(n,l)^2 : Radial Function^2"));
        QCOMPARE(frame.radial->WindowHint(), QStringLiteral("R(n,l)^2 : Radial Function^2"));
        frame.radial->FormPaint3();
        QCOMPARE(frame.radial->windowTitle(), QStringLiteral("R(n,l): Radial Function"));
        // Still the text left by FormPaint above, since FormPaint3 changes the title alone.
        QCOMPARE(frame.radial->WindowHint(), QStringLiteral("R(n,l)^2 : Radial Function^2"));
    }

    void colorScalePanel() {
        Frame frame;
        frame.colored->SetClientSize(360, 170);
        // Samples the first, a middle and the last box. Box n is captioned with its upper limit:
        // box 5 reads "50" and covers 41-50%; the first starts at 0.
        const struct {
            const char* name;
            const char* caption;
            QColor box;
            const char* hint;
        } boxes[] = {
            {"Label1", "0-10", QColor(0, 0, 0), "0-10% des Maximalwertes"},
            {"Label5", "50", QColor(0, 128, 0), "41-50% des Maximalwertes"},
            {"Label10", "100", QColor(128, 0, 0), "91-100% des Maximalwertes"},
        };
        QWidget* panel = frame.colored->Panel1();
        QCOMPARE(panel->height(), TForm3::PanelHeight);
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("Label11"))->text(),
                 QStringLiteral("Scale of Colors(%):"));
        for (const auto& b : boxes) {
            auto* label = panel->findChild<QLabel*>(QString::fromLatin1(b.name));
            QVERIFY2(label, b.name);
            QCOMPARE(label->text(), QString::fromLatin1(b.caption));
            QCOMPARE(label->palette().color(QPalette::Window), b.box);
            QCOMPARE(label->toolTip(), QString::fromLatin1(b.hint));
        }
        // Ten boxes and the title.
        QCOMPARE(panel->findChildren<QLabel*>().size(), 11);

        // The title is whole: its text ends before the first box, and the boxes follow each
        // other without a gap.
        auto* title = panel->findChild<QLabel*>(QStringLiteral("Label11"));
        const int titleEnd =
            title->x() + title->fontMetrics().horizontalAdvance(title->text());
        QVERIFY(title->width() >= title->fontMetrics().horizontalAdvance(title->text()));
        int x = panel->findChild<QLabel*>(QStringLiteral("Label1"))->x();
        QVERIFY2(titleEnd < x, qPrintable(QStringLiteral("%1 >= %2").arg(titleEnd).arg(x)));
        // x is the running right edge: each box must start exactly where the previous one ended,
        // so both a gap and an overlap fail.
        for (int i = 1; i <= 10; ++i) {
            auto* box = panel->findChild<QLabel*>(QStringLiteral("Label%1").arg(i));
            QCOMPARE(box->x(), x);
            x += box->width();
        }
    }

    // In a window narrower than the row (a small screen at a large scale) the boxes go on lines
    // below the title, each whole inside the window; the picture keeps the rest.
    void colorScaleWrapsInANarrowWindow() {
        Frame frame;
        // Both widths use the same window, so the second pass also checks that an already wrapped
        // panel is laid out afresh.
        for (int width : {150, 100}) {
            frame.colored->SetClientSize(width, 170);
            QWidget* panel = frame.colored->Panel1();
            QVERIFY(panel->height() > TForm3::PanelHeight);
            const QRect title = panel->findChild<QLabel*>(QStringLiteral("Label11"))->geometry();
            // Collects what has been placed so far: box 3, for example, is tested against the
            // title and boxes 1 and 2, so every pair is compared once.
            QList<QRect> taken{title};
            for (int i = 1; i <= 10; ++i) {
                const QRect box = panel->findChild<QLabel*>(QStringLiteral("Label%1").arg(i))->geometry();
                const QString where = QStringLiteral("%1 px: box %2 at %3,%4").arg(width).arg(i).arg(box.x()).arg(box.y());
                QVERIFY2(panel->rect().contains(box), qPrintable(where));
                for (const QRect& other : taken) QVERIFY2(!other.intersects(box), qPrintable(where));
                taken << box;
            }
            // Uses the panel's actual height, because PanelHeight holds only for the single-line
            // layout.
            QCOMPARE(frame.colored->Picture().Height(), 170 - panel->height());
        }
    }
};

// Supplies main with the application object that widgets need. The moc output is included below it
// because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(TestPictureWindows)
#include "tst_picturewindows.moc"
