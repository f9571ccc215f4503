// Tests of the formula window: its place, the picture it loads and the sizes it takes.
#include "lumora/core/AtomState.h"
#include "lumora/ui/Psifkt.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QScreen>
#include <QtTest>

#include <climits>
#include <memory>

using namespace lumora;

namespace {

// Drives the formula window through the atom's state and reads the result from its child widgets.
// Each test builds a fresh Frame; Update writes the quantum numbers and the redraw flag into the
// shared AtomState and then calls UpdateFormula, which takes them from there. The window then
// shows either a picture in Image1 or the text in Memo1, and the tests compare visibility, pixmap
// and client size.
struct Quantum {
    int n;
    int l;
    int m;
};

// A frame with the formula window in it, as the main window sets it up.
struct Frame {
    AtomState state;
    QMdiArea area;
    // Declared last so that it is destroyed first: the window is a child of the area and works on
    // the state, and the area would otherwise delete it before this pointer does.
    std::unique_ptr<TForm4> form;

    Frame() {
        // Must be set before the window is made, because its constructor derives the position from
        // this height.
        state.UsableScreenHeight = 635;
        area.resize(1200, 900);
        // A child's isVisible() is true only while its ancestors are shown, so the visibility
        // checks need the area on screen.
        area.show();
        form = std::make_unique<TForm4>(state, &area);
    }
    void Update(Quantum q, bool redrawFormula) {
        state.QuantumN = q.n;
        state.QuantumL = q.l;
        state.QuantumM = q.m;
        state.RedrawFormula = redrawFormula;
        form->UpdateFormula();
    }
    QLabel* Image1() const { return form->findChild<QLabel*>(QStringLiteral("Image1")); }
    QPlainTextEdit* Memo1() const {
        return form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    }
    // The size of the loaded picture, not of the label, which may stretch it.
    QSize PictureSize() const { return Image1()->pixmap().size(); }
};

} // namespace

// Lets Quantum be a column type for addColumn and QFETCH; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Quantum)

class TestFormulaWindow : public QObject {
    Q_OBJECT

private slots:
    void createdInItsPlace();
    void fitsThePictureInARedrawCycle_data();
    void fitsThePictureInARedrawCycle();
    void keepsItsSizeOtherwise();
    void textForHigherStatesAndBack();
    void stateWithoutPicture_data();
    void stateWithoutPicture();
    void minimizedKeepsItsIconUntilRestored_data();
    void minimizedKeepsItsIconUntilRestored();
};

void TestFormulaWindow::createdInItsPlace() {
    Frame frame;
    QCOMPARE(frame.form->objectName(), QStringLiteral("Form4"));
    QCOMPARE(frame.form->windowTitle(), QStringLiteral("Psi: Wave Function"));
    QCOMPARE(frame.form->WindowHint(), QStringLiteral("Psi: Wave Function"));
    QCOMPARE(frame.form->mdiArea(), &frame.area);
    // W = screen width, H = 635: Left = 2W div 5 + H div 3 + 30, Top = (H div 3) * 2.
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // The order of the integer operations counts: 635 div 3 = 211, doubled 422, whereas 2 * 635
    // div 3 would be 423. With a screen 1920 wide, Left is 768 + 211 + 30 = 1009.
    QCOMPARE(frame.form->pos(), QPoint(2 * screenWidth / 5 + 211 + 30, 422));
    QCOMPARE(frame.form->Client()->palette().color(QPalette::Window), QColor(Qt::white));

    QPlainTextEdit* memo = frame.Memo1();
    QVERIFY(memo->isHidden());
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->geometry(), QRect(0, 0, 129, 57));
    QCOMPARE(memo->toPlainText(), QStringLiteral("Wavefunktion \nnot stored\nas formula"));
    QCOMPARE(memo->font().pixelSize(), 13);
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(Qt::black));
}

void TestFormulaWindow::fitsThePictureInARedrawCycle_data() {
    QTest::addColumn<Quantum>("state");
    QTest::addColumn<QSize>("picture");
    // Picture sizes of the stored formulas; the client area is 2 pixels larger each way.
    QTest::addRow("FORMEL100") << Quantum{1, 0, 0} << QSize(200, 54);
    QTest::addRow("FORMEL21M1") << Quantum{2, 1, -1} << QSize(349, 52);
    QTest::addRow("FORMEL211") << Quantum{2, 1, 1} << QSize(325, 48);
    QTest::addRow("FORMEL42M2") << Quantum{4, 2, -2} << QSize(440, 53);
}

void TestFormulaWindow::fitsThePictureInARedrawCycle() {
    QFETCH(Quantum, state);
    QFETCH(QSize, picture);
    Frame frame;
    frame.Update(state, true);

    QCOMPARE(frame.PictureSize(), picture);
    QCOMPARE(frame.form->ClientSize(), picture + QSize(2, 2));
    QCOMPARE(frame.Image1()->geometry(), QRect(QPoint(0, 0), picture));
    QVERIFY(frame.Image1()->isVisible());
    QVERIFY(frame.Memo1()->isHidden());
}

void TestFormulaWindow::keepsItsSizeOtherwise() {
    Frame frame;
    frame.Update({1, 0, 0}, true);
    frame.form->SetClientSize(300, 100);
    // The label follows the client area and stays 2 pixels smaller each way.
    QCOMPARE(frame.Image1()->size(), QSize(298, 98));

    // A new picture without RedrawFormula: shown stretched into the size the user gave.
    frame.Update({2, 1, -1}, false);
    QCOMPARE(frame.form->ClientSize(), QSize(300, 100));
    QCOMPARE(frame.PictureSize(), QSize(349, 52));
    QCOMPARE(frame.Image1()->size(), QSize(298, 98));
}

void TestFormulaWindow::textForHigherStatesAndBack() {
    Frame frame;
    frame.Update({1, 0, 0}, true);
    frame.form->SetClientSize(300, 100);
    // The text box takes its own size in every cycle.
    frame.Update({5, 2, 1}, false);
    QVERIFY(frame.Memo1()->isVisible());
    QVERIFY(frame.Image1()->isHidden());
    QCOMPARE(frame.form->ClientSize(), QSize(129, 57));

    frame.Update({20, 19, -19}, true);
    QCOMPARE(frame.form->ClientSize(), QSize(129, 57));

    // Back at a stored state the redraw flag fits the window to the picture, 357 + 2 by 53 + 2;
    // the earlier 300 x 100 does not return.
    frame.Update({4, 0, 0}, true);
    QVERIFY(frame.Memo1()->isHidden());
    QVERIFY(frame.Image1()->isVisible());
    QCOMPARE(frame.PictureSize(), QSize(357, 53));
    QCOMPARE(frame.form->ClientSize(), QSize(359, 55));
}

void TestFormulaWindow::stateWithoutPicture_data() {
    QTest::addColumn<Quantum>("state");
    // Unchecked values while a quantum-number field is being typed into.
    QTest::addRow("l >= n") << Quantum{3, 5, 0};
    QTest::addRow("|m| > l") << Quantum{2, 1, 3};
    QTest::addRow("n = 0") << Quantum{0, 0, 0};
    QTest::addRow("negative n") << Quantum{INT_MIN, 0, 0};
    // INT_MIN has no positive counterpart in int, so this row reaches the edge where negating m
    // would overflow.
    QTest::addRow("huge l, lowest m") << Quantum{4, INT_MAX, INT_MIN};
}

void TestFormulaWindow::stateWithoutPicture() {
    QFETCH(Quantum, state);
    Frame frame;
    // A valid picture comes first, so the null pixmap below shows that the old one was cleared.
    frame.Update({1, 0, 0}, true);
    frame.Update(state, true);

    QVERIFY(frame.Image1()->pixmap().isNull());
    // The text is for n above 4; impossible numbers with a smaller n keep the picture view, only
    // empty. A null pixmap measures 0 x 0, which leaves the 2 x 2 client.
    QVERIFY(frame.Image1()->isVisible());
    QVERIFY(frame.Memo1()->isHidden());
    QCOMPARE(frame.form->ClientSize(), QSize(2, 2));
}

void TestFormulaWindow::minimizedKeepsItsIconUntilRestored_data() {
    QTest::addColumn<Quantum>("state");
    QTest::addColumn<QSize>("client");
    QTest::addRow("FORMEL21M1") << Quantum{2, 1, -1} << QSize(351, 54);
    QTest::addRow("text") << Quantum{5, 0, 0} << QSize(129, 57);
}

void TestFormulaWindow::minimizedKeepsItsIconUntilRestored() {
    QFETCH(Quantum, state);
    QFETCH(QSize, client);
    Frame frame;
    frame.Update({1, 0, 0}, true);
    frame.form->showMinimized();
    QVERIFY(frame.form->isMinimized());
    // Taken after minimizing, so that the comparison below is with the icon and not with the
    // normal window.
    const QRect icon = frame.form->geometry();

    // A redraw cycle while it is an icon: the icon stays as it is, beside its neighbours.
    frame.Update(state, true);
    QCOMPARE(frame.form->geometry(), icon);

    frame.form->showNormal();
    // The client must fit the state set while minimized, not the 202 x 56 of the first picture.
    // The check is repeated while events are processed, since the size may settle only after
    // showNormal() returns.
    QTRY_COMPARE(frame.form->ClientSize(), client);
}

QTEST_MAIN(TestFormulaWindow)
#include "tst_formulawindow.moc"
