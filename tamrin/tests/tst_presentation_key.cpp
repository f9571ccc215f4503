// Tests that Ctrl+Shift+P switches the presentation mode wherever the focus is in the program:
// in the main window and in the help windows beside it.
#include "Presentation.h"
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
            const QList<QWidget*> before = QApplication::topLevelWidgets();
            QVERIFY(QMetaObject::invokeMethod(
                form.get(), where == QLatin1String("help") ? "Hilfe1Click" : "Repetitorium1Click"));
            window = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!before.contains(w) && w->isVisible()) window = w;
            QVERIFY2(window, "no help window");
            QApplication::setActiveWindow(window);
        }
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QVERIFY2(focus->window() == window, qPrintable(focus->objectName()));

        for (const bool on : {true, false}) {
            QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(Presentation::On(), on);
            QCoreApplication::processEvents();
        }
    }
};

QTEST_MAIN(TestPresentationKey)
#include "tst_presentation_key.moc"
