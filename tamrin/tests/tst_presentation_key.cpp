// Tests that Ctrl+Shift+P switches the presentation mode wherever the focus is in the program:
// in the main window and in the help windows beside it.
#include "PresentationKey.h"
#include "TamrinWindow.h"

#include <QScopeGuard>

using platform::Presentation;

class TestPresentationKey : public QObject {
    Q_OBJECT
private slots:
    void keySwitchesWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("where");
        for (const char* where : {"main window", "help", "physics help"})
            QTest::newRow(where) << QString::fromLatin1(where);
    }

    void keySwitchesWhereverTheFocusIs() {
        QFETCH(QString, where);
        const auto off = qScopeGuard([] { Presentation::SetOn(false); });
        auto form = tamrin_test::StartedWindow();
        QVERIFY(form);
        QWidget* window = form.get();
        if (where != QLatin1String("main window")) {
            const char* slot = where == QLatin1String("help") ? "Hilfe1Click" : "Repetitorium1Click";
            window = platform::OpenedAndActive(
                [&] { QVERIFY(QMetaObject::invokeMethod(form.get(), slot)); });
            QVERIFY2(window, "no help window");
        }
        const QString fault = platform::PresentationKeyFaultIn(window);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestPresentationKey)
#include "tst_presentation_key.moc"
