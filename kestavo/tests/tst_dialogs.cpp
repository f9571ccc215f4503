// Tests of Kestavo's three dialogs on their own: the bank question, the comparison result with
// its estimate block and the solution, and the information box: texts, fonts, buttons, keys,
// place, screen readers and the presentation mode.
#include "kestavo/core/MemoryBank.h"
#include "kestavo/ui/Daten.h"
#include "kestavo/ui/Ergebnis.h"
#include "kestavo/ui/About.h"
#include "kestavo/ui/Loesng.h"
#include "Accessibility.h"
#include "ControlTexts.h"
#include "Presentation.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace kestavo;

namespace {

// Looks the widget up by object name at any depth and tries the three kinds that carry text here.
// A missing widget or one of another kind gives "<no Label9>", say, so a failed comparison names
// the control instead of crashing on a null pointer.
QString TextOf(QWidget* dialog, const char* name) {
    QWidget* widget = dialog->findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text();
    if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
    return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// Asks isHidden() and not isVisible(), because a child of a dialog that is not on screen is never
// visible, while isHidden() still tells whether the control itself was hidden. A missing widget
// counts as not shown.
bool Shown(QWidget* dialog, const char* name) {
    QWidget* widget = dialog->findChild<QWidget*>(QString::fromLatin1(name));
    return widget && !widget->isHidden();
}

// Runs `act` once the modal dialog is up, then returns exec()'s result.
int ExecWhile(QDialog& dialog, const std::function<void()>& act) {
    // The timer is armed before exec() blocks, and its event is delivered by the event loop that
    // exec() starts. With the dialog as context, the call is dropped if the dialog is destroyed
    // first.
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        QTRY_VERIFY(dialog.isVisible());
        act();
        // A step that left the dialog open ends it here, so the test never hangs.
        if (dialog.isVisible()) dialog.done(-1);
    });
    // Returns 1 for Accepted and 0 for Rejected. The -1 from the forced end is neither, so a test
    // comparing the answer with one of them fails if its step did not close the dialog.
    return dialog.exec();
}

// Two banks, bank 2 (charge 50) hidden: ratios of about (79 / 50)^2 at the angles 2..9.
struct Banks {
    // The dialogs and CompareBanks work with these three members. The tests declare their Banks
    // before the comparison dialog, so the banks are destroyed after it.
    MemoryBank bank1;
    MemoryBank bank2;
    ComparisonState comparison;
    Banks() {
        // Both banks get the same total, so the ratio of hits per total equals the plain ratio of
        // the hits at an angle.
        bank1.Values[0] = 200000;
        bank2.Values[0] = 200000;
        bank1.Values[180] = 79;
        bank2.Values[180] = 50;
        bank1.ChargeKnown = 1;
        bank2.ChargeKnown = 0;
        for (int j = 2; j <= 9; ++j) {
            bank2.Values[j] = 2000 + 100 * j;
            // Multiplies before dividing, since 79 * 79 / (50 * 50) taken alone would be 2 in
            // whole numbers. At angle 2 bank 2 has 2200 hits and bank 1 about 5492 - 40 = 5452, a
            // ratio of 2.478; at angle 3 it is 2300 against about 5781, or 2.513. The alternating
            // sign gives the ratios a spread but hardly moves their mean.
            bank1.Values[j] = bank2.Values[j] * 79 * 79 / (50 * 50) + (j % 2 ? 40 : -40);
        }
    }
};

} // namespace

// Qt Test runs the private slots in order and calls a slot once per row of its namesake ending in
// _data. The slots build their own banks and dialogs, so they share no state but the presentation
// mode, which the last slot switches off again when it ends.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void everyLabelHasItsText_data();
    void everyLabelHasItsText();
    void largeLettersAndHiddenHints();
    void storeQuestionAnswers_data();
    void storeQuestionAnswers();
    void enterIsOkAndEscapeCloses_data();
    void enterIsOkAndEscapeCloses();
    void estimateBlockOnlyForAHiddenCharge();
    void scrollBarKeepsTheGuessBetweenComparisons();
    void solutionJudgesTheGuess_data();
    void solutionJudgesTheGuess();
    void theAngleSymbolStandsInItsGap();
    void centredOnTheScreenAndNamedForScreenReaders();
    void growForAClassWithinTheScreenAndComeBack();
};

// Holds only texts that are there from construction. Those that depend on a bank or an outcome,
// such as Label15 of the comparison or Label2 and Label4 of the store question, are checked in the
// tests that set them.
void DialogsTest::everyLabelHasItsText_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The text is read as UTF-8 because rows such as θ and n(Δθ) go beyond Latin-1; the object
    // names are plain ASCII. Texts are compared character by character, so trailing blanks count
    // too.
    const auto row = [](const char* dialog, const char* name, const char* text) {
        QTest::addRow("%s %s", dialog, name)
            << QString::fromLatin1(dialog) << QString::fromLatin1(name) << QString::fromUtf8(text);
    };
    row("BtnBottomDlg", "Label1", "Are you sure to store the data in ");
    row("BtnBottomDlg", "OKBtn", "OK");
    row("BtnBottomDlg", "CancelBtn", "Abort");
    row("ergebnisdialog", "Label1", "Result of the comparison:");
    // The four blanks before "of" are the gap in which Label5 places its θ. Two tests below
    // measure them, so a change of this text has to be made there as well.
    row("ergebnisdialog", "Label3", "The proportion of the relativ hitrate under angle    of");
    row("ergebnisdialog", "Label5", "θ");
    row("ergebnisdialog", "Label6", "memory bank 1 to memory bank 2 of the same angle is");
    row("ergebnisdialog", "Label7", "on average");
    row("ergebnisdialog", "Label8", "n(Δθ)");
    row("ergebnisdialog", "Label9", "n<sub>ges</sub>");
    row("ergebnisdialog", "Label10", "Memory1");
    row("ergebnisdialog", "Label11", ":");
    row("ergebnisdialog", "Label12", "n(Δθ)");
    row("ergebnisdialog", "Label13", "n<sub>ges</sub>");
    row("ergebnisdialog", "Label18", "Memory2");
    row("ergebnisdialog", "Label2", "=");
    row("ergebnisdialog", "Label4", "?");
    row("ergebnisdialog", "Label14", "If you want to give an estimation for the charge of the");
    row("ergebnisdialog", "Label16", "the corresponding value here with the scrollbar. Click on");
    row("ergebnisdialog", "Label17", "Solution to see the value, that was in deed simulated.");
    row("ergebnisdialog", "Label27", "Assume that both materials have the same thickness and");
    row("ergebnisdialog", "Label28", "concentration of atoms.");
    // The starting text has a blank after the colon. Once the scroll bar has moved, the text is
    // written without it, as scrollBarKeepsTheGuessBetweenComparisons expects.
    row("ergebnisdialog", "Edit1", "Charge of the nucleus: 79");
    row("ergebnisdialog", "BitBtn1", "Solution");
    row("ergebnisdialog", "OKBtn", "OK");
    row("Loesung", "Label2", "was:");
    row("Loesung", "Label5", "You calculated rightm but the simulated");
    row("Loesung", "Label6", "values differed to much from the theoretically ");
    row("Loesung", "Label7", "expected data. Please simulate longer next ");
    row("Loesung", "Label8", "time!");
    row("Loesung", "OKBtn", "OK");
}

void DialogsTest::everyLabelHasItsText() {
    QFETCH(QString, dialog);
    QFETCH(QString, name);
    QFETCH(QString, text);
    Banks banks;
    TBtnBottomDlg store;
    Tergebnisdialog result(banks.comparison, banks.bank1, banks.bank2);
    QCOMPARE(store.windowTitle(), QStringLiteral("Daten -> Spektrum 1"));
    QCOMPARE(result.windowTitle(), QStringLiteral("Ergebnis des Speichervergleichs"));
    QCOMPARE(result.Loesung()->windowTitle(), QStringLiteral("Lösung"));
    QDialog* dialogs[] = {&store, &result, result.Loesung()};
    // Names such as Label2 and OKBtn occur in more than one dialog, so the dialog's own object
    // name decides where the control is looked up.
    for (QDialog* d : dialogs)
        if (d->objectName() == dialog) QCOMPARE(TextOf(d, name.toLatin1().constData()), text);
}

void DialogsTest::largeLettersAndHiddenHints() {
    TLoesung solution;
    auto* charge = solution.findChild<QLabel*>(QStringLiteral("Label3"));
    auto* verdict = solution.findChild<QLabel*>(QStringLiteral("Label4"));
    auto* which = solution.findChild<QLabel*>(QStringLiteral("Label1"));
    // The charge and the verdict in large letters, at least twice the dialog's text.
    QVERIFY(charge->font().pixelSize() >= 2 * solution.font().pixelSize());
    QCOMPARE(verdict->font(), charge->font());
    QVERIFY(which->font().pixelSize() < charge->font().pixelSize());

    // The four values are the sentence about the bank, the charge, the verdict and whether the
    // four hint lines show.
    solution.ShowSolution({"The charge of the nucleus in memory bank 2", "100", "Wrong!", true});
    QCOMPARE(which->text(), QStringLiteral("The charge of the nucleus in memory bank 2"));
    QCOMPARE(charge->text(), QStringLiteral("100"));
    QCOMPARE(verdict->text(), QStringLiteral("Wrong!"));
    for (const char* line : {"Label5", "Label6", "Label7", "Label8"})
        QVERIFY(Shown(&solution, line));
    // Shown before measuring, so that the labels have their final fonts and places when their
    // widths are compared.
    solution.show();
    // The largest texts fit: nothing of them is cut off.
    for (QLabel* label : {charge, verdict, which})
        QVERIFY2(label->sizeHint().width() <= label->width() &&
                     label->geometry().right() < solution.width(),
                 qPrintable(label->objectName()));
    // The same dialog is filled a second time, because hints left over from an earlier solution
    // have to disappear again.
    solution.ShowSolution({"The charge of the nucleus in memory bank 1", "79", "Correct!", false});
    for (const char* line : {"Label5", "Label6", "Label7", "Label8"})
        QVERIFY(!Shown(&solution, line));
}

void DialogsTest::storeQuestionAnswers_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addRow("OK") << "OKBtn" << int(QDialog::Accepted);
    QTest::addRow("Abort") << "CancelBtn" << int(QDialog::Rejected);
}

void DialogsTest::storeQuestionAnswers() {
    QFETCH(QString, button);
    QFETCH(int, result);
    TBtnBottomDlg store;
    const BankTexts& bank2 = TextsOfBank(2);
    // SetBank fills the question's Label2 and the warning in Label4, both from the texts kept for
    // bank 2. It comes before exec(), as the user must see which bank is about to be overwritten.
    store.SetBank(QString::fromStdString(bank2.QuestionBank),
                  QString::fromStdString(bank2.QuestionWarning));
    QCOMPARE(TextOf(&store, "Label2"), QStringLiteral("Memory 2"));
    QCOMPARE(TextOf(&store, "Label4"), QStringLiteral("Prior data in memory bank 2 get lost"));
    const int answer = ExecWhile(
        store, [&] { QTest::mouseClick(store.findChild<QPushButton*>(button), Qt::LeftButton); });
    QCOMPARE(answer, result);
}

void DialogsTest::enterIsOkAndEscapeCloses_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("estimate");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    // The focus starts on the first control to work with: the guess, where there is one.
    const std::pair<const char*, const char*> starts[] = {
        {"BtnBottomDlg", "OKBtn"}, {"ergebnisdialog", "ScrollBar1"}, {"Loesung", "OKBtn"}};
    // Each of the three dialogs gives two rows, one for Enter and one for Escape, all with the
    // estimate block present.
    for (const auto& [dialog, focus] : starts) {
        QTest::addRow("%s Enter", dialog)
            << dialog << true << focus << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::addRow("%s Escape", dialog)
            << dialog << true << focus << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    // Without the estimate block the scroll bar is hidden, so the focus has to start on the OK
    // button instead.
    QTest::addRow("ergebnisdialog without estimate, Enter")
        << "ergebnisdialog" << false << "OKBtn" << int(Qt::Key_Return) << int(QDialog::Accepted);
}

void DialogsTest::enterIsOkAndEscapeCloses() {
    QFETCH(QString, dialog);
    QFETCH(bool, estimate);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, result);
    Banks banks;
    // A known charge in bank 2 means there is nothing to guess, which takes the estimate block
    // away.
    banks.bank2.ChargeKnown = estimate ? 0 : 1;
    TBtnBottomDlg store;
    Tergebnisdialog comparison(banks.comparison, banks.bank1, banks.bank2);
    // Comes before the dialog opens, because the outcome decides whether ScrollBar1 is there to
    // take the first focus.
    comparison.ShowOutcome(CompareBanks(banks.bank1, banks.bank2, banks.comparison));
    // Any name but the first two selects the solution dialog, which belongs to the comparison
    // dialog and is reached through it.
    QDialog* shown = dialog == store.objectName()        ? static_cast<QDialog*>(&store)
                     : dialog == comparison.objectName() ? static_cast<QDialog*>(&comparison)
                                                         : comparison.Loesung();
    // The key goes to whatever control the dialog gave the focus when it opened.
    QString focused;
    const int answer = ExecWhile(*shown, [&] {
        shown->activateWindow();
        // A window that is not active has no focus widget, so the key waits for activation. If
        // this check fails it leaves only the lambda; ExecWhile then closes the dialog with -1.
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QWidget* widget = QApplication::focusWidget();
        focused = widget ? widget->objectName() : QString();
        // Sent to the focused control and not to the dialog, so the test also proves that a scroll
        // bar with the focus lets Enter and Escape through to the dialog.
        QTest::keyClick(widget ? widget : shown, Qt::Key(key));
    });
    QCOMPARE(answer, result);
    QCOMPARE(focused, focus);
}

void DialogsTest::estimateBlockOnlyForAHiddenCharge() {
    Banks banks;
    Tergebnisdialog result(banks.comparison, banks.bank1, banks.bank2);
    // The nine controls that appear and vanish together, depending on whether a charge is hidden.
    const char* block[] = {"Label14", "Label15", "Label16",    "Label17", "Label27",
                           "Label28", "Edit1",   "ScrollBar1", "BitBtn1"};

    result.ShowOutcome(CompareBanks(banks.bank1, banks.bank2, banks.comparison));
    QCOMPARE(TextOf(&result, "Label15"), QStringLiteral("targets in memory bank 2 then set"));
    // (79 / 50)^2 = 2.4964, with three decimals each.
    const QRegularExpression meanAndDeviation(QStringLiteral("^=2\\.(49|50)\\d±0\\.0\\d\\d$"));
    // Accepts a mean from 2.490 to 2.509 and a deviation below 0.1. The offsets of 40 hits shift
    // the single ratios by 40 / 2200 = 0.018 at most and nearly cancel out, so the mean stays
    // close to 2.496.
    QVERIFY2(meanAndDeviation.match(TextOf(&result, "Label2")).hasMatch(),
             qPrintable(TextOf(&result, "Label2")));
    // The angles 2 to 9 give one ratio each, hence 8 values.
    QCOMPARE(TextOf(&result, "Label4"), QStringLiteral("The median was calculated of 8 values"));
    for (const char* name : block)
        QVERIFY2(Shown(&result, name), name);

    // Both charges known: the block and its button go.
    banks.bank2.ChargeKnown = 1;
    result.ShowOutcome(CompareBanks(banks.bank1, banks.bank2, banks.comparison));
    for (const char* name : block)
        QVERIFY2(!Shown(&result, name), name);
    QVERIFY(Shown(&result, "OKBtn"));

    // Too few angles: the result and count lines say so.
    banks.bank2.ChargeKnown = 0;
    // Only angle 2 keeps its 2200 hits; the other seven fall to 1000, and the comparison must then
    // refuse a result.
    for (int j = 3; j <= 9; ++j)
        banks.bank2.Values[j] = 1000;
    result.ShowOutcome(CompareBanks(banks.bank1, banks.bank2, banks.comparison));
    QCOMPARE(TextOf(&result, "Label2"), QStringLiteral("?"));
    QCOMPARE(TextOf(&result, "Label4"), QStringLiteral("to few data for reliable comparison!"));
    // The block depends on the hidden charge alone, so the solution stays on offer even without a
    // ratio.
    QVERIFY(Shown(&result, "BitBtn1"));
}

void DialogsTest::scrollBarKeepsTheGuessBetweenComparisons() {
    Banks banks;
    Tergebnisdialog result(banks.comparison, banks.bank1, banks.bank2);
    auto* bar = result.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
    QCOMPARE(bar->minimum(), 1);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 79);
    QCOMPARE(bar->pageStep(), 20);
    QCOMPARE(bar->singleStep(), 1);
    QCOMPARE(result.Guess(), 79);

    // The keys move the guess as on the classic bar (Right is up), and Edit1 follows without
    // a blank.
    result.show();
    bar->setFocus();
    const struct {
        Qt::Key key;
        int guess;
    } keys[] = {{Qt::Key_PageUp, 59}, {Qt::Key_Right, 60}, {Qt::Key_Down, 61},
                {Qt::Key_Left, 60},   {Qt::Key_Up, 59},    {Qt::Key_PageDown, 79},
                {Qt::Key_Home, 1},    {Qt::Key_Left, 1},   {Qt::Key_End, 100}};
    // The steps form a chain, each starting from the guess the one before left: 79 - 20 = 59, then
    // 60, 61, 60, 59 and 59 + 20 = 79. After Home, Left stays at the minimum of 1. Inserting a
    // step changes the numbers expected after it.
    for (const auto& step : keys) {
        QTest::keyClick(bar, step.key);
        QCOMPARE(result.Guess(), step.guess);
        QCOMPARE(TextOf(&result, "Edit1"),
                 QStringLiteral("Charge of the nucleus:%1").arg(step.guess));
    }
    result.hide();

    // The next comparison leaves the guess where it was.
    result.ShowOutcome(CompareBanks(banks.bank1, banks.bank2, banks.comparison));
    // The chain ended at 100 and not at the starting 79, so a reset to the start value would be
    // noticed here.
    QCOMPARE(result.Guess(), 100);
    QCOMPARE(TextOf(&result, "Edit1"), QStringLiteral("Charge of the nucleus:100"));
}

void DialogsTest::solutionJudgesTheGuess_data() {
    QTest::addColumn<int>("guess");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("hints");
    // Bank 2 holds the hidden charge 50; the measured mean ratio points to
    // Round(79 / sqrt(mean)), computed below from the dialog's own comparison.
    QTest::addRow("right") << 50 << "Correct!" << false;
    // The -1 lies outside the bar's range of 1 to 100 and stands for the estimate the test works
    // out itself. That guess fits the measured ratio but not the simulated charge, the one case
    // where the hints appear.
    QTest::addRow("estimate from the ratio") << -1 << "Wrong!" << true;
    // 10 fits neither the ratio nor the simulated charge, so it is plainly wrong and gets no
    // hints.
    QTest::addRow("far off") << 10 << "Wrong!" << false;
}

void DialogsTest::solutionJudgesTheGuess() {
    QFETCH(int, guess);
    QFETCH(QString, verdict);
    QFETCH(bool, hints);
    Banks banks;
    // Counts that make the measured ratio point one charge below the simulated one.
    for (int j = 2; j <= 9; ++j)
        banks.bank1.Values[j] = banks.bank2.Values[j] * 79 * 79 / (51 * 51);
    Tergebnisdialog result(banks.comparison, banks.bank1, banks.bank2);
    result.ShowOutcome(CompareBanks(banks.bank1, banks.bank2, banks.comparison));
    // RatioMean is read after CompareBanks has run on this state. Bank 1 holds bank 2's hits times
    // 79² / 51² = 6241 / 2601, about 2.40, and 79 / sqrt(2.40) rounds to 51, against the simulated
    // 50.
    const int estimate = static_cast<int>(std::lround(79 / std::sqrt(banks.comparison.RatioMean)));
    QCOMPARE(estimate, 51);
    if (guess < 0) guess = estimate;
    // The guess goes in through the scroll bar, as a user would set it, and BitBtn1Click judges it
    // from there.
    result.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(guess);

    TLoesung* solution = result.Loesung();
    QString seenVerdict, seenBank, seenCharge;
    bool seenHints = false;
    bool modal = false;
    // Armed before BitBtn1Click, which does not return until the solution is closed. The lambda
    // notes what it sees in local variables and closes the dialog with Escape; the comparisons
    // follow once the call is back.
    QTimer::singleShot(0, solution, [&] {
        QTRY_VERIFY(solution->isVisible());
        modal = solution->isModal();
        seenBank = TextOf(solution, "Label1");
        seenCharge = TextOf(solution, "Label3");
        seenVerdict = TextOf(solution, "Label4");
        // The first and the last of the four hint lines stand for all of them.
        seenHints = Shown(solution, "Label5") && Shown(solution, "Label8");
        QTest::keyClick(solution, Qt::Key_Escape);
    });
    result.BitBtn1Click();
    QVERIFY(!solution->isVisible());
    QVERIFY(modal);
    QCOMPARE(seenBank, QStringLiteral("The charge of the nucleus in memory bank 2"));
    QCOMPARE(seenCharge, QStringLiteral("50"));
    QCOMPARE(seenVerdict, verdict);
    QCOMPARE(seenHints, hints);
}

void DialogsTest::theAngleSymbolStandsInItsGap() {
    Banks banks;
    Tergebnisdialog result(banks.comparison, banks.bank1, banks.bank2);
    result.show();
    auto* line = result.findChild<QLabel*>(QStringLiteral("Label3"));
    auto* theta = result.findChild<QLabel*>(QStringLiteral("Label5"));
    const QFontMetrics metrics(line->font());
    // The gap starts where the words before it end, measured in the line's own font, and is four
    // blanks wide. It moves with the font, so no pixel values are fixed here.
    const int gapFrom = line->x() + metrics.horizontalAdvance(QStringLiteral(
                                        "The proportion of the relativ hitrate under angle"));
    const int gapTo = gapFrom + metrics.horizontalAdvance(QStringLiteral("    "));
    const QRect ink = theta->geometry();
    // QRect::right() is the last column still inside the rectangle, so it has to be less than
    // gapTo, the first column after the gap.
    QVERIFY2(ink.left() >= gapFrom && ink.right() < gapTo,
             qPrintable(QStringLiteral("%1..%2 in %3..%4")
                            .arg(ink.left())
                            .arg(ink.right())
                            .arg(gapFrom)
                            .arg(gapTo)));
    QCOMPARE(theta->y(), line->y());
    // The formula's two fractions and the result stand on one row, left to right.
    const auto left = [&result](const char* name) {
        return result.findChild<QWidget*>(QString::fromLatin1(name))->geometry();
    };
    QVERIFY(left("Label8").right() < left("Label11").left());
    QVERIFY(left("Label11").right() < left("Label12").left());
    QVERIFY(left("Label12").right() < left("Label2").left());
    QVERIFY(left("Label8").bottom() < left("Label9").top());
    // The denominator may reach up to two pixel rows into the caption below it, as bottom() counts
    // the last row inside.
    QVERIFY(left("Label9").bottom() < left("Label10").top() + 2);
}

void DialogsTest::centredOnTheScreenAndNamedForScreenReaders() {
    Banks banks;
    TBtnBottomDlg store;
    Tergebnisdialog result(banks.comparison, banks.bank1, banks.bank2);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QDialog* dialog : {static_cast<QDialog*>(&store), static_cast<QDialog*>(&result),
                            static_cast<QDialog*>(result.Loesung())}) {
        dialog->show();
        QTRY_VERIFY(dialog->isVisible());
        // Compares the centre of the window with its frame to that of the screen area left free by
        // task bars. One pixel either way is allowed, because centres of even sizes are rounded to
        // whole pixels.
        const QPoint offset = dialog->frameGeometry().center() - screen.center();
        QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
                 qPrintable(dialog->objectName()));
        QVERIFY(dialog->isModal());
        const QStringList faults = platform::AccessibilityFaults(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Hidden again before the next modal dialog opens, so that only one is up at a time.
        dialog->hide();
    }
}

// The presentation mode enlarges each dialog as a panel, no more than the screen holds with a
// frame, with every text whole; leaving it gives back every place and font. A dialog made in the
// mode starts grown.
void DialogsTest::growForAClassWithinTheScreenAndComeBack() {
    // A failed check returns from the test at once. The guard switches the mode off even then, as
    // it applies to the whole program and would otherwise enlarge the dialogs made later.
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    Banks banks;
    TBtnBottomDlg store;
    Tergebnisdialog result(banks.comparison, banks.bank1, banks.bank2);
    // Fills in the outcome before anything is measured, so the estimate block and the long result
    // texts take part in the check for cut texts.
    result.ShowOutcome(CompareBanks(banks.bank1, banks.bank2, banks.comparison));
    TAboutBox about;
    const QList<QDialog*> dialogs{&store, &result, result.Loesung(), &about};
    // Places and fonts but the places of the windows, which are centred whenever they show.
    const auto controls = [](const QDialog* dialog) {
        QStringList lines = platform::PlacesAndFonts(dialog);
        QList<const QDialog*> windows = dialog->findChildren<const QDialog*>();
        windows << dialog;
        // Strips the position from the line of each window, the dialog itself and any dialogs
        // inside it: "Loesung 12,-8 " becomes "Loesung ". The places of ordinary controls are
        // kept, since those must come back exactly.
        for (const QDialog* window : windows)
            lines.replaceInStrings(QRegularExpression(QStringLiteral("^(%1) -?\\d+,-?\\d+ ")
                                                          .arg(window->objectName())),
                                   QStringLiteral("\\1 "));
        return lines;
    };
    QList<QStringList> normal;
    QList<QSize> sizes;
    // The snapshots are taken while the mode is still off, and their order follows the list, so
    // index i below means the same dialog in all three lists.
    for (QDialog* dialog : dialogs) {
        normal << controls(dialog);
        sizes << dialog->size();
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    // The angle symbol's letter inside the gap its line leaves for it, apart from the words.
    const auto symbolInItsGap = [&result] {
        const auto* line = result.findChild<QLabel*>(QStringLiteral("Label3"));
        const auto* symbol = result.findChild<QLabel*>(QStringLiteral("Label5"));
        const QString before = QStringLiteral("The proportion of the relativ hitrate under angle");
        const QFontMetrics metrics(line->font());
        const int gapLeft = line->x() + metrics.horizontalAdvance(before);
        const int gapRight = line->x() + metrics.horizontalAdvance(before + QStringLiteral("    "));
        // Measures the drawn letter and not its label, whose box may be wider. Only the horizontal
        // place matters, so the vertical shift stays 0. The fonts are read afresh on each call,
        // because the mode changes them.
        const QRect ink = QFontMetrics(symbol->font())
                              .tightBoundingRect(symbol->text())
                              .translated(symbol->x() + symbol->contentsRect().left(), 0);
        return ink.left() > gapLeft && ink.right() < gapRight;
    };
    QVERIFY(symbolInItsGap());
    // The dialogs are hidden at this point, and switching the mode must enlarge them all the same.
    platform::Presentation::SetOn(true);
    QVERIFY(symbolInItsGap());
    for (qsizetype i = 0; i < dialogs.size(); ++i) {
        QDialog* dialog = dialogs[i];
        const QByteArray objectName = dialog->objectName().toLatin1();
        const char* name = objectName.constData();
        QVERIFY2(dialog->width() > sizes[i].width() && dialog->height() > sizes[i].height(), name);
        // The 40 pixels of height are kept free for the window frame, which a hidden dialog may
        // not have yet. The check after show() then uses the real frame.
        QVERIFY2(dialog->height() <= screen.height() - 40 && dialog->width() <= screen.width(), name);
        const QStringList cut = platform::CutControlTexts(dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        dialog->show();
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY2(screen.contains(dialog->frameGeometry()), name);
        // Checked once more on screen, since showing a dialog can lay its controls out anew.
        if (dialog == &result) QVERIFY(symbolInItsGap());
        dialog->hide();
    }
    TLoesung madeInTheMode;
    // A dialog made in the mode must end up the same size as one that was enlarged by switching
    // the mode on.
    QCOMPARE(madeInTheMode.size(), result.Loesung()->size());

    platform::Presentation::SetOn(false);
    for (qsizetype i = 0; i < dialogs.size(); ++i) {
        // Fonts and places must match the snapshot exactly; a rounding error from scaling up and
        // back down would show here.
        QCOMPARE(controls(dialogs[i]), normal[i]);
        QCOMPARE(dialogs[i]->size(), sizes[i]);
    }
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
