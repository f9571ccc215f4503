// Tests of menus built from a table: nesting, separators, hidden entries, keys, check boxes and
// handlers.
#include "MenuTable.h"

#include <QMainWindow>
#include <QTest>

using platform::MenuEntry;
using platform::MenuKind;

namespace {

// The handlers are plain member functions, not slots. The table stores pointers to them, and the
// counters show how often each one ran.
class Window : public QMainWindow {
public:
    int opened = 0;
    int helped = 0;
    void Open() { ++opened; }
    void Help() { ++helped; }
};

// The order of the rows is the structure: no row names its parent, so moving one can put it in
// another menu. The names are the keys by which the tests look up menus and items.
constexpr MenuEntry<Window> Table[] = {
    {.kind = MenuKind::Menu, .name = "FileMenu", .caption = "&File", .hint = "Files|File commands"},
    {.name = "OpenItem", .caption = "&Open", .key = Qt::CTRL | Qt::Key_O, .handler = &Window::Open},
    {.kind = MenuKind::Submenu, .name = "RecentMenu", .caption = "&Recent"},
    {.name = "FirstItem", .caption = "&1 Ψ", .checkable = true, .checked = true},
    {.name = "SecondItem", .caption = "&2", .checkable = true},
    {.kind = MenuKind::EndSubmenu},
    {.kind = MenuKind::Separator, .name = "Line1"},
    {.name = "CopyItem", .caption = "&Copy", .standardKey = QKeySequence::Copy},
    {.kind = MenuKind::Menu, .name = "HelpMenu", .caption = "&?"},
    {.kind = MenuKind::Hidden,
     .name = "HelpItem",
     .caption = "&Help",
     .hint = "Help|Opens the guide",
     .key = Qt::Key_F1,
     .handler = &Window::Help},
    {.name = "AboutItem", .caption = "&Info"},
};

} // namespace

class TestMenuTable : public QObject {
    Q_OBJECT

private slots:
    void entriesStandInTheirMenusInTableOrder();
    void entriesGetTheirKeysChecksAndHandlers();
};

// A submenu takes the entries up to its end; the entries after it go back into its menu, and a
// new menu row starts a new menu of the bar. A hidden entry stands in no menu.
void TestMenuTable::entriesStandInTheirMenusInTableOrder() {
    Window window;
    const platform::MenuItems m =
        platform::BuildMenus(window.menuBar(), &window, std::span<const MenuEntry<Window>>(Table));
    QMenu* file = m.Menu(QStringLiteral("FileMenu"));
    QMenu* recent = m.Menu(QStringLiteral("RecentMenu"));
    QMenu* help = m.Menu(QStringLiteral("HelpMenu"));
    // A failed QVERIFY leaves the test function, so the pointers are not dereferenced below if a
    // lookup gave null.
    QVERIFY(file && recent && help);
    // Comparing whole lists also catches surplus entries: RecentMenu must not appear in the bar.
    QCOMPARE(window.menuBar()->actions(),
             (QList<QAction*>{file->menuAction(), help->menuAction()}));
    // A submenu is represented in its parent by its menuAction. The EndSubmenu row adds no action,
    // so Line1 and CopyItem follow RecentMenu directly.
    QCOMPARE(
        file->actions(),
        (QList<QAction*>{m.Item(QStringLiteral("OpenItem")), recent->menuAction(),
                         m.Item(QStringLiteral("Line1")), m.Item(QStringLiteral("CopyItem"))}));
    QVERIFY(m.Item(QStringLiteral("Line1"))->isSeparator());
    QCOMPARE(m.Item(QStringLiteral("Line1"))->objectName(), QStringLiteral("Line1"));
    QCOMPARE(recent->actions(), (QList<QAction*>{m.Item(QStringLiteral("FirstItem")),
                                                 m.Item(QStringLiteral("SecondItem"))}));
    QCOMPARE(help->actions(), QList<QAction*>{m.Item(QStringLiteral("AboutItem"))});
    QAction* hidden = m.Item(QStringLiteral("HelpItem"));
    // A shortcut works only through a widget its action belongs to. Being in the window's own list
    // gives the hidden entry's F1 such a place.
    QVERIFY(window.actions().contains(hidden));
    QCOMPARE(file->menuAction()->statusTip(), QStringLiteral("File commands"));
    QCOMPARE(hidden->statusTip(), QStringLiteral("Opens the guide"));
    // The table holds narrow strings, so this character comes out right only if captions are
    // decoded as UTF-8. The ampersand stays in the text as the mnemonic mark.
    QCOMPARE(m.Item(QStringLiteral("FirstItem"))->text(), QString::fromUtf8("&1 Ψ"));
}

void TestMenuTable::entriesGetTheirKeysChecksAndHandlers() {
    Window window;
    const platform::MenuItems m =
        platform::BuildMenus(window.menuBar(), &window, std::span<const MenuEntry<Window>>(Table));
    QCOMPARE(m.Item(QStringLiteral("OpenItem"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    // Both sides resolve the standard key on the running platform, so the test does not fix one
    // key combination.
    QCOMPARE(m.Item(QStringLiteral("CopyItem"))->shortcut(), QKeySequence(QKeySequence::Copy));
    QVERIFY(m.Item(QStringLiteral("AboutItem"))->shortcut().isEmpty());
    QVERIFY(m.Item(QStringLiteral("FirstItem"))->isChecked());
    // SecondItem is checkable but starts unchecked, which keeps the two flags apart; FirstItem
    // sets both.
    QVERIFY(m.Item(QStringLiteral("SecondItem"))->isCheckable());
    QVERIFY(!m.Item(QStringLiteral("SecondItem"))->isChecked());
    QVERIFY(!m.Item(QStringLiteral("OpenItem"))->isCheckable());
    m.Item(QStringLiteral("OpenItem"))->trigger();
    m.Item(QStringLiteral("HelpItem"))->trigger();
    // This row has no handler, so triggering it must leave both counters at 1.
    m.Item(QStringLiteral("AboutItem"))->trigger();
    QCOMPARE(window.opened, 1);
    QCOMPARE(window.helped, 1);
}

QTEST_MAIN(TestMenuTable)
#include "tst_menutable.moc"
