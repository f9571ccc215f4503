// The help pages as an installed or freshly built program finds them: in the folder beside the
// programs' folders, without any setting. Every page that the programs open is there and opens.
#include "platform/HelpViewer.h"
#include "platform/HelpWindow.h"
#include "platform/Services.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextBrowser>

using namespace platform;

class TestHelpFolder : public QObject {
    Q_OBJECT

private slots:
    void pagesOpenFromTheProgramsFolder();
};

void TestHelpFolder::pagesOpenFromTheProgramsFolder() {
    // This test lives in a folder beside the programs' own, so it looks where they look.
    qunsetenv("ATOM_HELP_DIR");
    // The paths are compared as strings, so the ".." must be folded away first: a program in
    // /build/tests expects /build/help.
    const QString expected =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../help"));
    QCOMPARE(HelpFolder(), expected);
    QStringList boxes;
    // Messages raised while pages open are collected and answered with Ok, so their text can be
    // shown in the failure at the end.
    const MessageHook previous =
        SetMessageHook([&boxes](MessageKind, const QString&, const QString& text) {
            boxes << text;
            return MessageAnswer::Ok;
        });
    const QStringList pages = QDir(QStringLiteral(ATOM_SOURCE_DIR "/help"))
                                  .entryList({QStringLiteral("*.HLP")}, QDir::Files);
    // Without these two names an empty or misplaced list would skip the loop below and the test
    // would pass having opened nothing.
    QVERIFY(pages.contains(QStringLiteral("Lumora.HLP")));
    QVERIFY(pages.contains(QStringLiteral("Vasmeri.HLP")));
    for (const QString& page : pages) {
        QVERIFY2(ShowHelpContents(nullptr, page), qPrintable(page));
        auto* window = qobject_cast<HelpWindow*>(QApplication::activeWindow());
        // The active window may be missing or of another type, so the top-level windows are
        // searched instead; the end of the file path tells which one shows this page.
        if (!window) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* help = qobject_cast<HelpWindow*>(w);
                    help && help->FilePath().endsWith(page))
                    window = help;
        }
        QVERIFY2(window, qPrintable(page));
        // Text of nothing but white space counts as an empty page.
        QVERIFY2(!window->Browser()->toPlainText().trimmed().isEmpty(), qPrintable(page));
    }
    SetMessageHook(previous);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestHelpFolder)
#include "tst_helpfolder.moc"
