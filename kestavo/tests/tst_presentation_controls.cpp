// Tests that in the presentation mode every control of every panel stays whole inside its panel
// and the window, on the screens of a classroom: small, full HD and 4K, each at 100 %, 150 % and
// 200 %, in each mode, whether the mode was switched on in it or before entering it.
#include "KestavoFormFixture.h"
#include "Presentation.h"
#include "ScreenSize.h"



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
};

int main(int argc, char* argv[]) {
    return platform::RunOnClassroomScreens<PresentationControlsTest>(argc, argv);
}

#include "tst_presentation_controls.moc"
