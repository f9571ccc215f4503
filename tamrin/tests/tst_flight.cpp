// Tests of Tamrin's photon flight and orbit animation in the window, tick by tick.
#include "PixelCounts.h"
#include "TamrinWindow.h"
#include "tamrin/core/LevelsAndLines.h"

#include <QScrollBar>

#include <cmath>
#include <numbers>

using namespace tamrin;

namespace {

using namespace tamrin_test;
using Figure = platform::FigureOverlay::Figure;

QWidget* Widget(const TTamrin& window, const char* name) {
    return Control<QWidget>(window, name);
}

QPointF Centre(const QWidget* shape) {
    const QRect g = shape->geometry();
    return {g.left() + g.width() / 2.0, g.top() + g.height() / 2.0};
}

// Figures on the overlay after k ticks of a flight: the photon's head and tail show at most
// seven segments, and arrow and marker are toggled by every tick, so they show after odd ticks.
// Each segment is two pixels wide: two one-pixel lines side by side.
int ExpectedFigures(int ticks, int toggledSegments) {
    return 2 * (std::min(ticks, 7) + (ticks % 2 == 1 ? toggledSegments : 0));
}

} // namespace

class TestFlight : public QObject {
    Q_OBJECT
private slots:
    // Circular model, 1 -> 2: the edge case of the state panel, through to the flight's end.
    void absorptionOneToTwo() {
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, Steps("up launch"));
        QCOMPARE(Control<QScrollBar>(*w, "MassStabBar")->value(), 40);
        QCOMPARE(Control<QScrollBar>(*w, "ScrollBar1")->value(), 0);
        QCOMPARE(w->State().CurrentN, 2);
        QVERIFY(!Control<QToolButton>(*w, "Photon")->isEnabled());
        QVERIFY(w->Flight().InFlight);
        // The photon starts at the Lyman column of the term scheme and flies to the electron.
        const Box image2 = w->Layout().image2;
        QCOMPARE(w->Flight().StartX, image2.left + 83 + 7);
        QVERIFY(w->Flight().StartY > image2.top && w->Flight().StartY < image2.Bottom());

        const platform::FigureOverlay* overlay = w->Overlay();
        for (int tick = 1; tick < 20; ++tick) {
            w->Timer1Timer();
            QCOMPARE(overlay->Figures().size(), ExpectedFigures(tick, 4));
            QCOMPARE(TextOf(*w, "Aktquantenzahl"), QStringLiteral("1"));
        }
        // The arrow and the marker in the colour of the lower level, navy; the marker at the
        // middle of the spectrum view.
        const Box image3 = w->Layout().image3;
        w->FormClick();
        QCOMPARE(overlay->Figures().size(), ExpectedFigures(19, 4));
        const QList<Figure> figures = overlay->Figures();
        const auto marker = std::find_if(figures.begin(), figures.end(), [&](const Figure& f) {
            return f.line.x1() == image3.left + image3.width / 2 + 1;
        });
        QVERIFY(marker != figures.end());
        QCOMPARE(marker->color, LevelColor(1));
        QCOMPARE(marker->line.y1(), image3.top + 15);
        QCOMPARE(marker->mode, platform::FigureOverlay::Mode::NotXor);
        // Its second pixel column beside it.
        QVERIFY(std::find_if(figures.begin(), figures.end(), [&](const Figure& f) {
                    return f.line.x1() == marker->line.x1() + 1 && f.line.y1() == marker->line.y1();
                }) != figures.end());

        w->Timer1Timer();
        QVERIFY(!w->Flight().InFlight);
        QVERIFY(overlay->Figures().isEmpty());
        QCOMPARE(TextOf(*w, "Aktquantenzahl"), QStringLiteral("2"));
        QCOMPARE(TextOf(*w, "Label6"), QString());
        // The electron goes on, now on the circle of shell 2 (radius 4 a0).
        w->Timer1Timer();
        const QLineF radius(Centre(Widget(*w, "Atomkern")), Centre(Widget(*w, "Elektron")));
        QVERIFY2(std::abs(radius.length() - 4 * w->View().pixelsPerA0) < 2,
                 qPrintable(QString::number(radius.length())));
    }

    // The tick that ends a flight shows again only where the photon's figures were: the
    // pictures below did not change. The window then shows what a whole repaint shows.
    void aFlightsEndShowsOnlyWhereThePhotonWas() {
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, Steps("up up launch"));
        for (int tick = 1; tick < 20; ++tick)
            w->Timer1Timer();
        QCoreApplication::processEvents();
        pixel_test::PaintRecorder recorder;
        for (QWidget* widget : w->Client()->findChildren<QWidget*>())
            widget->installEventFilter(&recorder);
        w->Client()->installEventFilter(&recorder);
        w->Timer1Timer();
        QVERIFY(!w->Flight().InFlight);
        QTRY_VERIFY(recorder.area > 0);
        QCoreApplication::processEvents();
        const std::int64_t client =
            static_cast<std::int64_t>(w->Client()->width()) * w->Client()->height();
        QVERIFY2(recorder.area < client / 4,
                 qPrintable(QStringLiteral("%1 of %2").arg(recorder.area).arg(client)));
        const QImage shown = pixel_test::BackingImage(*w);
        QVERIFY(!shown.isNull());
        w->repaint();
        QCOMPARE(pixel_test::DifferingPixels(shown, pixel_test::BackingImage(*w)), 0);
    }

    // Where the photon comes from and goes to, and which arrow the term scheme shows.
    void launchCases_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("scaleAfter");
        QTest::addColumn<int>("termScroll");
        QTest::addColumn<int>("toggled");
        QTest::addColumn<QRgb>("colour");
        QTest::addRow("1 -> 4 enlarges the view")
            << Steps("up up up launch") << 50 << 0 << 4 << LevelColor(1);
        QTest::addRow("1 -> 6 enlarges it to 70")
            << Steps("up up up up up launch") << 70 << 0 << 4 << LevelColor(1);
        QTest::addRow("ionisation keeps it")
            << Steps("ion launch") << 40 << 0 << 4 << LevelColor(1);
        QTest::addRow("3 -> 2, emission")
            << Steps("up up photon down launch") << 40 << 90 << 4 << LevelColor(2);
        QTest::addRow("1 -> 2 under Balmer: marker only")
            << Steps("balmer up launch") << 40 << 70 << 1 << LevelColor(1);
    }
    void launchCases() {
        QFETCH(QStringList, steps);
        QFETCH(int, scaleAfter);
        QFETCH(int, termScroll);
        QFETCH(int, toggled);
        QFETCH(QRgb, colour);
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, steps);
        QVERIFY(w->Flight().InFlight);
        QCOMPARE(Control<QScrollBar>(*w, "MassStabBar")->value(), scaleAfter);
        QCOMPARE(Control<QScrollBar>(*w, "ScrollBar1")->value(), termScroll);
        w->Timer1Timer();
        const QList<Figure> figures = w->Overlay()->Figures();
        QCOMPARE(figures.size(), ExpectedFigures(1, toggled));
        QCOMPARE(figures.first().color, colour);
        if (toggled == 4) {
            // The arrow's shaft stands in the transition's column, its head on the level the
            // photon leads to.
            const PhotonFlight& f = w->Flight();
            const int column = w->Layout().image2.left + 83 + 7 * f.DeltaN;
            QCOMPARE(figures[0].line.x1(), column);
            QCOMPARE(figures[0].line.x2(), column);
            QCOMPARE(figures[1].line.x1(), column + 1);
            const int head = f.Absorbing ? f.UpperLevelY : f.LowerLevelY;
            QCOMPARE(figures[2].line.y1(), head);
        }
    }

    // Same shell, other l: the photon comes from the left edge at a random height below the
    // panel (absorption) or flies there (emission); l changes when it ends.
    void sameShellFlights_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("absorbing");
        QTest::addColumn<QString>("lAfter");
        QTest::addRow("(2,1) -> (2,2)") << Steps("sommerfeld up photon lup launch") << true << "1";
        QTest::addRow("(2,2) -> (2,1)")
            << Steps("sommerfeld up lup photon ldown launch") << false << "0";
    }
    void sameShellFlights() {
        QFETCH(QStringList, steps);
        QFETCH(bool, absorbing);
        QFETCH(QString, lAfter);
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, steps);
        const PhotonFlight& f = w->Flight();
        QVERIFY(f.InFlight);
        QCOMPARE(f.Absorbing, absorbing);
        const int height = w->frameGeometry().height();
        const PointPx edge = FlightPoint(f, absorbing ? 0 : 20);
        const PointPx electron = FlightPoint(f, absorbing ? 20 : 0);
        QCOMPARE(edge.x, 0);
        QVERIFY(edge.y >= 67 && edge.y < height);
        const QPoint corner = Widget(*w, "Elektron")->pos();
        QVERIFY(std::abs(electron.x - corner.x() - 3) <= 1 &&
                std::abs(electron.y - corner.y() - 3) <= 1);
        const QString lBefore = TextOf(*w, "Edit1");
        for (int tick = 1; tick < 20; ++tick) {
            w->Timer1Timer();
            QCOMPARE(w->Overlay()->Figures().size(), ExpectedFigures(tick, 0));
            QCOMPARE(w->Overlay()->Figures().first().color, QRgb(0xff000000u));
        }
        QCOMPARE(TextOf(*w, "Edit1"), lBefore);
        w->Timer1Timer();
        QCOMPARE(TextOf(*w, "Edit1"), lAfter);
        QVERIFY(w->Overlay()->Figures().isEmpty());
    }

    // Resizing, minimising and restoring during a flight leave the figures exactly as a flight
    // without them draws them, and its end leaves nothing.
    void windowChangesDuringAFlight() {
        auto w = StartedWindow();
        auto undisturbed = StartedWindow();
        QVERIFY(w && undisturbed);
        const QRect image1 = Widget(*w, "Image1")->geometry();
        for (TTamrin* window : {w.get(), undisturbed.get()}) {
            Do(*window, Steps("up up launch"));
            for (int tick = 0; tick < 5; ++tick)
                window->Timer1Timer();
        }
        w->showNormal();
        w->resize(500, 400);
        QApplication::processEvents();
        w->Timer1Timer();
        w->showMinimized();
        QApplication::processEvents();
        w->Timer1Timer();
        w->showNormal();
        w->resize(900, 700);
        QApplication::processEvents();
        undisturbed->Timer1Timer();
        undisturbed->Timer1Timer();
        QCOMPARE(Widget(*w, "Image1")->geometry(), image1);
        QCOMPARE(w->Overlay()->geometry(), w->Client()->rect());
        QVERIFY(!w->Overlay()->Figures().isEmpty());
        QCOMPARE(w->Overlay()->Figures(), undisturbed->Overlay()->Figures());
        for (int tick = 0; tick < 20 && w->Flight().InFlight; ++tick)
            w->Timer1Timer();
        QVERIFY(!w->Flight().InFlight);
        QVERIFY(w->Overlay()->Figures().isEmpty());
        QCOMPARE(TextOf(*w, "Aktquantenzahl"), QStringLiteral("3"));
    }

    // A launch during a flight starts it again from the new start point; the end of the new
    // flight clears what the first one left.
    void launchDuringAFlight() {
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, Steps("up launch"));
        for (int tick = 0; tick < 4; ++tick)
            w->Timer1Timer();
        Do(*w, Steps("up launch"));
        QCOMPARE(w->Flight().HeadStep, 0);
        QCOMPARE(w->State().CurrentN, 3);
        for (int tick = 0; tick < 20; ++tick)
            w->Timer1Timer();
        QVERIFY(!w->Flight().InFlight);
        QVERIFY(w->Overlay()->Figures().isEmpty());
    }

    // The time law: every orbit of shell n takes about 1.52 n^3 s (15.2 n^3 ticks of 100 ms),
    // clockwise on the screen; the ellipses of a shell as long as its circle.
    void orbitPeriod_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("n");
        QTest::addRow("circle n=2") << Steps("up photon") << 2;
        QTest::addRow("circle n=3") << Steps("up up photon") << 3;
        QTest::addRow("ellipse (3,1)") << Steps("sommerfeld up up photon") << 3;
        QTest::addRow("ellipse (3,2)") << Steps("sommerfeld up up lup photon") << 3;
    }
    void orbitPeriod() {
        QFETCH(QStringList, steps);
        QFETCH(int, n);
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, steps);
        QCOMPARE(w->State().CurrentN, n);
        const QWidget* electron = Widget(*w, "Elektron");
        const QPointF nucleus = Centre(Widget(*w, "Atomkern"));
        w->Timer1Timer();
        auto angle = [&] {
            const QPointF d = Centre(electron) - nucleus;
            return std::atan2(d.y(), d.x());
        };
        // Half a pixel of rounding at the 50 pixels an orbit keeps at least from the nucleus.
        constexpr double JitterRad = 0.5 / 50;
        double turned = 0;
        double previous = angle();
        int ticks = 0;
        double lastStep = 0;
        while (turned < 2 * std::numbers::pi && ticks < 5000) {
            w->Timer1Timer();
            ++ticks;
            double step = angle() - previous;
            if (step < -std::numbers::pi) step += 2 * std::numbers::pi;
            if (step > std::numbers::pi) step -= 2 * std::numbers::pi;
            // Screen y points down: a growing angle runs clockwise. Far out on an ellipse a tick
            // moves less than a pixel, so the rounded place may stand still or jitter back.
            QVERIFY2(step > -JitterRad,
                     qPrintable(QStringLiteral("tick %1 turned back").arg(ticks)));
            previous += step;
            turned += step;
            lastStep = step;
        }
        const double periodTicks = ticks - (turned - 2 * std::numbers::pi) / lastStep;
        // Time law of the physics: 304 n^3 sub-steps of twenty per tick, 0.1 s a tick.
        const double expectedS = 1.52 * n * n * n;
        const double toleranceS = 0.01 * expectedS;
        QVERIFY2(std::abs(periodTicks / 10 - expectedS) < toleranceS,
                 qPrintable(QStringLiteral("%1 s").arg(periodTicks / 10)));
    }

    // The ionised atom has no electron to show.
    void ionisedElectronIsHidden() {
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, Steps("ion photon"));
        QCOMPARE(w->State().CurrentN, 7);
        QCOMPARE(TextOf(*w, "Aktquantenzahl"), QStringLiteral("∞"));
        w->Timer1Timer();
        QVERIFY(!Widget(*w, "Elektron")->isVisible());
        // Back to a shell inside the view: it shows again.
        Do(*w, Steps("down down down down down photon"));
        QCOMPARE(w->State().CurrentN, 2);
        w->Timer1Timer();
        QVERIFY(Widget(*w, "Elektron")->isVisible());
    }

    // The scale bar: the half-width in a0, the shapes' sizes, and one tick at once, so that a
    // change during a flight advances it by one step.
    void scaleBar() {
        auto w = StartedWindow();
        QVERIFY(w);
        auto* bar = Control<QScrollBar>(*w, "MassStabBar");
        // Half-width (P / 10)^2 a0 and the electron Trunc(32 / sqrt(P)) pixels wide.
        const struct {
            int position;
            const char* halfWidth;
            int electronPx;
        } rows[] = {{10, "1.0", 10}, {40, "16.0", 5}, {82, "67.2", 3}};
        for (const auto& row : rows) {
            bar->setValue(row.position);
            QCOMPARE(TextOf(*w, "Edit2"), QString::fromLatin1(row.halfWidth));
            QCOMPARE(Widget(*w, "Elektron")->size(), QSize(row.electronPx, row.electronPx));
        }
        Do(*w, Steps("up launch"));
        const int head = w->Flight().HeadStep;
        bar->setValue(60);
        QCOMPARE(w->Flight().HeadStep, head + 1);
    }
};

QTEST_MAIN(TestFlight)
#include "tst_flight.moc"
