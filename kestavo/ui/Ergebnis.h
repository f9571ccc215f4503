// Ergebnis: the result of comparing the two memory banks, and the estimate of a hidden charge.
#pragma once

#include "CentredDialog.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kestavo {

struct ComparisonOutcome;
struct ComparisonState;
struct MemoryBank;
class TLoesung;

// "Ergebnis des Speichervergleichs": the explanation, the ratio of the relative hit rates as a
// formula of labels, the mean with its deviation (Label2) and the count line (Label4); below,
// the estimate block (Label14..17, 27, 28, Edit1, ScrollBar1, "Solution") that only a hidden
// charge shows. The scroll bar keeps its position from one comparison to the next. OK, Enter
// and Escape close it.
class Tergebnisdialog : public platform::CentredDialog {
    Q_OBJECT
public:
    Tergebnisdialog(ComparisonState& comparison, const MemoryBank& bank1, const MemoryBank& bank2,
                    QWidget* parent = nullptr);

    // Label2, Label4, Label15 and whether the estimate block shows.
    void ShowOutcome(const ComparisonOutcome& outcome);
    // The position of ScrollBar1: the user's estimate of the hidden charge.
    int Guess() const;
    // The solution dialog "Solution" opens.
    TLoesung* Loesung() const { return loesung_; }

public slots:
    void ScrollBar1Change();
    void BitBtn1Click();

protected:
    bool event(QEvent* event) override;

private:
    // In the presentation mode: the angle symbol in the middle of the gap left for it.
    void CentreAngleSymbol();

    QLabel* angleLine_;
    QLabel* angleSymbol_;
    ComparisonState& comparison_;
    const MemoryBank& bank1_;
    const MemoryBank& bank2_;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label15;
    QLineEdit* Edit1;
    QScrollBar* ScrollBar1;
    QPushButton* BitBtn1;
    QList<QWidget*> estimateBlock_;
    TLoesung* loesung_;
};

} // namespace kestavo
