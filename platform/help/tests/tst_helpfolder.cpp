// The help pages as an installed or freshly built program finds them: in the folder beside the
// programs' folders, without any setting. Every page that the programs open is there and opens.
#include "HelpViewer.h"
#include "HelpWindow.h"
#include "Services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
#include <QUrl>
#include <QTest>
#include <QTextBrowser>

using namespace platform;

// The first test goes through HelpFolder() and ShowHelpContents() as a program does. The other two
// take the pages straight from the source tree: one checks the links as plain text without a
// window, the other drives a HelpWindow through its history.
class TestHelpFolder : public QObject {
    Q_OBJECT

private slots:
    void pagesOpenFromTheProgramsFolder();
    void everyLinkResolves();
    void backAndForwardRetraceTheLinks();
};

void TestHelpFolder::pagesOpenFromTheProgramsFolder() {
    // This test lives in a folder beside the programs' own, so it looks where they look.
    qunsetenv("ATOM_HELP_DIR");
    const QString expected =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../help"));
    // The first candidate is also what HelpFolder() falls back to, so this comparison alone does
    // not prove that the folder exists. Opening the pages below does.
    QCOMPARE(HelpFolder(), expected);
    QStringList boxes;
    // The hook collects the message texts, so a page that is not found leaves its message in the
    // list, which must be empty at the end.
    const MessageHook previous =
        SetMessageHook([&boxes](MessageKind, const QString&, const QString& text) {
            boxes << text;
            return MessageAnswer::Ok;
        });
    // The names come from the source tree but are opened from the folder beside the programs, so a
    // page that was not copied there makes the test fail.
    const QStringList pages = QDir(QStringLiteral(ATOM_SOURCE_DIR "/help"))
                                  .entryList({QStringLiteral("*.HLP")}, QDir::Files);
    // Without these two checks an empty or wrong source folder would give an empty list, and the
    // loop would pass without opening a page.
    QVERIFY(pages.contains(QStringLiteral("Lumora.HLP")));
    QVERIFY(pages.contains(QStringLiteral("Vasmeri.HLP")));
    for (const QString& page : pages) {
        QVERIFY2(ShowHelpContents(nullptr, page), qPrintable(page));
        auto* window = qobject_cast<HelpWindow*>(QApplication::activeWindow());
        // Where the platform activates no window, the viewer is searched among the top-level
        // windows by the end of its file path.
        if (!window) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* help = qobject_cast<HelpWindow*>(w);
                    help && help->FilePath().endsWith(page))
                    window = help;
        }
        QVERIFY2(window, qPrintable(page));
        // Blank text means the window opened but the page did not load into it.
        QVERIFY2(!window->Browser()->toPlainText().trimmed().isEmpty(), qPrintable(page));
    }
    SetMessageHook(previous);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n'))));
}

namespace {

// An unreadable file gives an empty string, which everyLinkResolves() then reports as a page
// without a contents anchor.
QString ReadPage(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Collects the double-quoted values of name and id attributes with their case kept:
// name="contents" and id="setup" give the set of contents and setup.
QSet<QString> AnchorsOf(const QString& html) {
    static const QRegularExpression anchor(QStringLiteral(R"re((?:name|id)\s*=\s*"([^"]+)")re"));
    QSet<QString> anchors;
    for (auto it = anchor.globalMatch(html); it.hasNext();) anchors.insert(it.next().captured(1));
    return anchors;
}

} // namespace

void TestHelpFolder::everyLinkResolves() {
    // Every page has a contents anchor, and every link to a page or a place in one arrives.
    const QDir help(QStringLiteral(ATOM_SOURCE_DIR "/help"));
    // Filled for all pages before any link is checked, since a link may lead to any of them. The
    // keys are lower-case file names, so page names match in any case, while anchors must match
    // exactly.
    QHash<QString, QSet<QString>> anchors;
    for (const QString& page : help.entryList({QStringLiteral("*.HLP")}, QDir::Files))
        anchors.insert(page.toLower(), AnchorsOf(ReadPage(help.filePath(page))));
    static const QRegularExpression link(QStringLiteral(R"re(href\s*=\s*"([^"]*)")re"));
    QStringList broken;
    for (auto page = anchors.cbegin(); page != anchors.cend(); ++page) {
        if (!page.value().contains(QStringLiteral("contents")))
            broken << page.key() + QStringLiteral(": no contents anchor");
        QString html;
        // The key has lost the file's own spelling, so the folder is listed again to find the name
        // to read.
        for (const QString& name : help.entryList({QStringLiteral("*.HLP")}, QDir::Files))
            if (name.toLower() == page.key()) html = ReadPage(help.filePath(name));
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            if (target.contains(QStringLiteral("://")) || target.startsWith(QStringLiteral("mailto:")))
                continue;
            // "Vasmeri.HLP#contents" has its hash at 11 and splits into vasmeri.hlp and contents.
            // "#setup" leaves the file part empty, which stands for the page holding the link.
            const qsizetype hash = target.indexOf(QLatin1Char('#'));
            const QString file = (hash < 0 ? target : target.left(hash)).toLower();
            const QString fragment = hash < 0 ? QString() : target.mid(hash + 1);
            const QString inFile = file.isEmpty() ? page.key() : file;
            // The page is checked first because anchors[inFile] would insert an entry for an
            // unknown name, and the hash must not grow while the loop iterates over it.
            if (!anchors.contains(inFile))
                broken << page.key() + QStringLiteral(": ") + target + QStringLiteral(" (no page)");
            else if (!fragment.isEmpty() && !anchors[inFile].contains(fragment))
                broken << page.key() + QStringLiteral(": ") + target + QStringLiteral(" (no anchor)");
        }
    }
    // Problems are gathered over all pages, so one run lists every broken link.
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestHelpFolder::backAndForwardRetraceTheLinks() {
    // This window lives on the stack and is neither shown nor closed, so its deletion on close
    // does not come into play.
    HelpWindow window(QStringLiteral(ATOM_SOURCE_DIR "/help/Lumora.HLP"));
    window.ShowContents();
    auto* back = window.findChild<QToolButton*>(QStringLiteral("HelpBack"));
    auto* forward = window.findChild<QToolButton*>(QStringLiteral("HelpForward"));
    QVERIFY(back && forward && window.findChild<QToolButton*>(QStringLiteral("HelpContents")));
    // The contents page is the first in the history, so there is nothing to go back to yet.
    QVERIFY(!back->isEnabled());
    const QUrl start = window.Browser()->source();
    // Goes to the second page as OpenLink() would, resolving against the current page and naming
    // the HTML type.
    window.Browser()->setSource(start.resolved(QUrl(QStringLiteral("Vasmeri.HLP#contents"))),
                                QTextDocument::HtmlResource);
    // The history signal reaches the button directly, so no event loop has to run before this
    // check.
    QVERIFY(back->isEnabled());
    window.Back();
    // Compares the whole URL, so Back must also restore the fragment the first page was opened
    // with.
    QCOMPARE(window.Browser()->source(), start);
    QVERIFY(forward->isEnabled());
    window.Forward();
    QVERIFY(window.Browser()->source().fileName() == QStringLiteral("Vasmeri.HLP"));
}

QTEST_MAIN(TestHelpFolder)
#include "tst_helpfolder.moc"
