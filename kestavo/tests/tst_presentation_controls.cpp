// Tests that in the presentation mode every control of every panel stays whole inside its panel
// and the window, on the screens of a classroom: small, full HD and 4K, each at 100 %, 150 % and
// 200 %, in each mode, whether the mode was switched on in it or before entering it.
#include "KestavoFormFixture.h"
#include "ControlTexts.h"
#include "Presentation.h"
#include "PresentationGrowth.h"
#include "ScreenSize.h"

#include <QFontInfo>
#include <QLabel>

using platform::Presentation;

namespace {


const struct {
    const char* enter;
    const char* panel;
} Modes[] = {{"Trickfil1Click", "Panel3"}, {"BerechnungClick", "SpeedPanel"}, {"SimulationClick", "Panel1"}};

// Each shown control of the panel that runs past the panel or the window, with both places in
// the window's coordinates.
QStringList ControlsOutside(TKestavoForm& form, const char* name) {
    QStringList outside;
    auto* panel = kestavo_test::Find<QWidget>(form, name);
    if (!panel || !panel->isVisible()) return {QString::fromLatin1(name) + QStringLiteral(" not shown")};
    const QRect panelPlace(panel->mapTo(&form, QPoint(0, 0)), panel->size());
    const QRect window = form.rect();
    for (QWidget* control : panel->findChildren<QWidget*>()) {
        if (!control->isVisible() || control->window() != &form) continue;
        const QRect place(control->mapTo(&form, QPoint(0, 0)), control->size());
        if (!panelPlace.contains(place) || !window.contains(place))
            outside << QStringLiteral("%1 at %2,%3 %4x%5 (panel %6,%7 %8x%9, window %10x%11)")
                           .arg(control->objectName())
                           .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                           .arg(panelPlace.x()).arg(panelPlace.y())
                           .arg(panelPlace.width()).arg(panelPlace.height())
                           .arg(window.width()).arg(window.height());
    }
    return outside;
}

// What keeps the red warning of the Animation panel from being read in full: cut by the panel's
// edges or its own rectangle, or over another control.
QStringList WarningFaults(TKestavoForm& form) {
    auto* panel = kestavo_test::Find<QWidget>(form, "Panel3");
    auto* warning = kestavo_test::Find<QLabel>(form, "Label2");
    if (!panel || !warning || !warning->isVisible()) return {QStringLiteral("not shown")};
    QStringList faults;
    const QRect place = warning->geometry();
    const auto where = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    if (!panel->rect().contains(place))
        faults << QStringLiteral("at %1 in a panel of %2").arg(where(place), where(panel->rect()));
    for (const QString& cut : platform::CutControlTexts(panel))
        if (cut.startsWith(QLatin1String("Label2:"))) faults << cut;
    // The text drawn, not the rectangle: a label may reach under its neighbours' margins.
    const QFontMetrics metrics(warning->font());
    const QRect text = warning->wordWrap()
                           ? metrics.boundingRect(QRect(place.x(), place.y(), place.width(), 100000),
                                                  Qt::TextWordWrap, warning->text())
                           : QRect(place.topLeft(), QSize(metrics.horizontalAdvance(warning->text()),
                                                          place.height()));
    for (const QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != warning && other->isVisible() && other->geometry().intersects(text))
            faults << QStringLiteral("over %1").arg(other->objectName());
    return faults;
}

} // namespace

class PresentationControlsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Presentation::SetOn(false); }

    void controlsStayWholeInTheirPanel_data() {
        QTest::addColumn<bool>("onBeforeEntering");
        QTest::newRow("switched on in the mode") << false;
        QTest::newRow("on before the mode") << true;
    }
    void controlsStayWholeInTheirPanel() {
        QFETCH(bool, onBeforeEntering);
        kestavo_test::Boxes boxes;
        auto form = kestavo_test::MakeForm();
        QVERIFY(form);
        if (onBeforeEntering) Presentation::SetOn(true);
        for (const auto& m : Modes) {
            QVERIFY(QMetaObject::invokeMethod(form.get(), m.enter));
            QVERIFY(kestavo_test::CalibrationFinished(*form));
            form->Timer1()->stop();
            Presentation::SetOn(true);
            QCoreApplication::processEvents();
            const QStringList outside = ControlsOutside(*form, m.panel);
            QVERIFY2(outside.isEmpty(), qPrintable(QLatin1String(m.enter) + QLatin1String(": ") +
                                                   outside.join(QLatin1String("; "))));
            const QStringList status = ControlsOutside(*form, "StatusBar");
            QVERIFY2(status.isEmpty(), qPrintable(status.join(QLatin1String("; "))));
            if (!onBeforeEntering) {
                Presentation::SetOn(false);
                QCoreApplication::processEvents();
            }
        }
    }

    // The warning is read in full on every screen, with the mode off, started in it and switched
    // on; in the mode it grows with its panel as far as the room there holds.
    void warningReadableInFull_data() {
        QTest::addColumn<bool>("startedInTheMode");
        QTest::addColumn<bool>("switchedOn");
        QTest::newRow("off") << false << false;
        QTest::newRow("started in the mode") << true << false;
        QTest::newRow("switched on") << false << true;
    }
    void warningReadableInFull() {
        QFETCH(bool, startedInTheMode);
        QFETCH(bool, switchedOn);
        kestavo_test::Boxes boxes;
        Presentation::SetOn(startedInTheMode);
        auto form = kestavo_test::MakeForm();
        QVERIFY(form);
        if (switchedOn) {
            QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(Presentation::On());
        }
        QCoreApplication::processEvents();
        const QStringList faults = WarningFaults(*form);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
        const auto* warning = kestavo_test::Find<QLabel>(*form, "Label2");
        const int own = 13;
        const int pixels = QFontInfo(warning->font()).pixelSize();
        QVERIFY2(pixels >= own, qPrintable(QString::number(pixels)));
        if (Presentation::On()) {
            // Not left far behind the panel's other texts.
            const double factor = platform::GrowthFactor(kestavo_test::Find<QWidget>(*form, "Panel3"));
            QVERIFY2(pixels >= 0.6 * own * factor,
                     qPrintable(QStringLiteral("%1 px at a factor of %2").arg(pixels).arg(factor)));
            // Back off, and on again.
            for (const bool on : {false, true}) {
                Presentation::SetOn(on);
                QCoreApplication::processEvents();
                const QStringList again = WarningFaults(*form);
                QVERIFY2(again.isEmpty(), qPrintable(again.join(QLatin1String("; "))));
            }
        } else if (form->width() >= 900) {
            // Where it stands whole on its line, it stays as designed.
            QCOMPARE(warning->geometry().topLeft(), QPoint(468, 20));
            QVERIFY(!warning->wordWrap());
        }
    }
};

int main(int argc, char* argv[]) {
    return platform::RunOnClassroomScreens<PresentationControlsTest>(argc, argv);
}

#include "tst_presentation_controls.moc"
