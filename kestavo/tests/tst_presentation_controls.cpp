// Tests that in the presentation mode every control of every panel stays whole inside its panel
// and the window, on the screens of a classroom: small, full HD and 4K, each at 100 %, 150 % and
// 200 %, in each mode, whether the mode was switched on in it or before entering it.
#include "KestavoFormFixture.h"
#include "Presentation.h"

#include <QProcess>
#include <QTemporaryFile>

#include <cstdio>

using platform::Presentation;

namespace {

// The screens as "width height ratio", in device pixels.
constexpr const char* Screens[] = {
    "1024 768 1",  "1024 768 1.5",  "1024 768 2",  "1920 1080 1", "1920 1080 1.5",
    "1920 1080 2", "3840 2160 1", "3840 2160 1.5", "3840 2160 2",
};
constexpr const char* ScreenVariable = "KESTAVO_CONTROLS_SCREEN";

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

// Each screen in a process of its own: the primary screen decides the mode's text size.
int main(int argc, char* argv[]) {
    const QByteArray screen = qgetenv(ScreenVariable);
    if (screen.isEmpty()) {
        int failed = 0;
        for (const char* each : Screens) {
            QProcess run;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(ScreenVariable), QString::fromLatin1(each));
            run.setProcessEnvironment(env);
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            std::printf("** screen %s\n", each);
            std::fflush(stdout);
            QStringList args;
            for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
            run.start(QString::fromLocal8Bit(argv[0]), args);
            if (!run.waitForFinished(240000) || run.exitStatus() != QProcess::NormalExit ||
                run.exitCode() != 0)
                ++failed;
        }
        return failed;
    }
    const QList<QByteArray> parts = screen.split(' ');
    QTemporaryFile config;
    if (parts.size() != 3 || !config.open()) return 2;
    // The off-screen platform takes a screen's size in logical pixels.
    const double ratio = parts[2].toDouble();
    const QByteArray width = QByteArray::number(qRound(parts[0].toInt() / ratio));
    const QByteArray height = QByteArray::number(qRound(parts[1].toInt() / ratio));
    config.write("{\"screens\":[{\"name\":\"S\",\"x\":0,\"y\":0,\"width\":" + width +
                 ",\"height\":" + height + ",\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":" +
                 parts[2] + "}]}");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    PresentationControlsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_presentation_controls.moc"
