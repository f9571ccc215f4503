// Tests that Ctrl+Shift+P switches the presentation mode in the help windows beside the main
// window too, not only while the main window is active.
#include "KestavoFormFixture.h"
#include "PresentationKey.h"

#include <QScopeGuard>

using platform::Presentation;

class TestPresentationKey : public QObject {
    Q_OBJECT
private slots:
    void keySwitchesInTheHelpWindows_data() {
        QTest::addColumn<QString>("slot");
        QTest::newRow("user guide") << QStringLiteral("Hilfe1Click");
        QTest::newRow("revision") << QStringLiteral("Repetitorium1Click");
    }

    void keySwitchesInTheHelpWindows() {
        QFETCH(QString, slot);
        const auto off = qScopeGuard([] { Presentation::SetOn(false); });
        kestavo_test::Boxes boxes;
        auto form = kestavo_test::MakeForm();
        QVERIFY(form);
        form->show();
        QWidget* help = platform::OpenedAndActive(
            [&] { QVERIFY(QMetaObject::invokeMethod(form.get(), slot.toLatin1().constData())); });
        QVERIFY2(help, "no help window");
        const QString fault = platform::PresentationKeyFaultIn(help);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestPresentationKey)
#include "tst_presentation_key.moc"
