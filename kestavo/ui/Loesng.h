// Loesng: the solution of the hidden-charge estimate.
#pragma once

#include "CentredDialog.h"

class QLabel;

namespace kestavo {

struct SolutionOutcome;

// "Lösung": which bank, "was:", the simulated charge and "Correct!" or "Wrong!" in large
// letters, and the four hint lines Label5..Label8 when the guess matched the measured ratio.
// OK, Enter and Escape close it.
class TLoesung : public platform::CentredDialog {
    Q_OBJECT
public:
    explicit TLoesung(QWidget* parent = nullptr);
    void ShowSolution(const SolutionOutcome& solution);

private:
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* hintLines_[4];
};

} // namespace kestavo
