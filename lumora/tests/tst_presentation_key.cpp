// Tests that Ctrl+Shift+P switches the presentation mode wherever the focus is in the program:
// in the main window's panel and picture windows and in the help windows beside it.
#include "MainFormFixture.h"
#include "PresentationKey.h"
#include "lumora/ui/D3dar.h"
#include "lumora/ui/Psifkt.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>

using platform::Presentation;

// Each data row names a starting place for the focus. The test brings the focus there, or opens a
// help window, and passes the window to platform::PresentationKeyFaultIn, whose text is empty on
// success and is otherwise shown as the failure.
class TestPresentationKey : public QObject {
    Q_OBJECT
private slots:
    void keySwitchesWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("where");
        for (const char* where : {"panel", "picture", "formula", "help", "physics help"})
            QTest::newRow(where) << QString::fromLatin1(where);
    }

    void keySwitchesWhereverTheFocusIs() {
        QFETCH(QString, where);
        // The mode outlives the form, and QVERIFY returns early on failure, so a guard switches it
        // off on every way out. Declared before the form, it runs after the form is destroyed.
        const auto off = qScopeGuard([] { Presentation::SetOn(false); });
        main_form_test::AnswerBoxesWithOk();
        auto form = main_form_test::MakeStartedForm();
        QVERIFY(form);
        QWidget* window = form.get();
        if (where == QLatin1String("panel")) {
            main_form_test::Find<QWidget>(*form, "Edit2")->setFocus();
        } else if (where == QLatin1String("picture") || where == QLatin1String("formula")) {
            QWidget* picture = where == QLatin1String("picture") ? static_cast<QWidget*>(form->Form2())
                                                                 : static_cast<QWidget*>(form->Form4());
            // The form's pointer may be the subwindow itself or the widget inside it, so both are
            // compared.
            for (QMdiSubWindow* sub : form->MdiArea()->subWindowList())
                if (sub->widget() == picture || sub == picture) form->MdiArea()->setActiveSubWindow(sub);
            picture->setFocus();
        } else {
            const char* slot =
                where == QLatin1String("help") ? "Programmbedienung1Click" : "Quantenmechanik1Click";
            // A QVERIFY in the lambda leaves only the lambda, so the window is checked again
            // below.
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
