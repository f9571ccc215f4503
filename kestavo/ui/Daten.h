// Daten: the question before the run is stored into a memory bank that holds data already.
#pragma once

#include "CentredDialog.h"

class QLabel;
class QPushButton;

namespace kestavo {

// "Daten -> Spektrum 1": which bank, what gets lost, OK and "Abort". exec() is Accepted after OK
// (or Enter), Rejected after "Abort", Escape or the close box.
class TBtnBottomDlg : public platform::CentredDialog {
    Q_OBJECT
public:
    explicit TBtnBottomDlg(QWidget* parent = nullptr);
    // Label2 ("Memory 1" or "Memory 2") and Label4, the bank's warning.
    void SetBank(const QString& label2, const QString& label4);

private:
    QLabel* Label2;
    QLabel* Label4;
    QPushButton* OKBtn;
};

} // namespace kestavo
