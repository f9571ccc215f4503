// Teilchen: the dialog that defines a user's orbiting particle by mass and charge.
#pragma once

#include <QDialog>

struct AtomState;

// TBtnBottomDlg, "User Defined Orbit-Particle". Created once at start; exec() shows it modally
// and ends with QDialog::Accepted after OK (which has committed OrbitMass and OrbitCharge into
// the state) or Rejected after Abort.
class TBtnBottomDlg : public QDialog {
    Q_OBJECT
public:
    TBtnBottomDlg(AtomState& state, QWidget* parent = nullptr);
    double PendingOrbitMass() const;
    double PendingOrbitCharge() const;

public slots:
    void FormCreate();
    void ScrollBar1Change();
    void Edit1Change();
    void RadioGroup1Click();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void OKBtnClick();

private:
    AtomState& state_;
};
