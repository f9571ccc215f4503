// Teilche2: the dialog that defines a user's nucleus by mass and charge.
#pragma once

#include "lumora/ui/Teilchen.h"

namespace lumora {

struct AtomState;

// TKernteilchenDlg, "User Defined Nucleus Particle". Created once at start; exec() shows it
// modally and ends with QDialog::Accepted after OK (which has committed NucleusMass and
// NucleusCharge into the state) or Rejected after Abort.
class TKernteilchenDlg : public ParticleDialog {
    Q_OBJECT
public:
    TKernteilchenDlg(AtomState& state, QWidget* parent = nullptr);
    double PendingNucleusMass() const;
    double PendingNucleusCharge() const;

public slots:
    void FormCreate();
    void ScrollBar1Change();
    void Edit1Change();
    void RadioGroup1Click();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void Edit2Change();
    void OKBtnClick();

protected:
    void TakeTypedCharge() override;

private:
    AtomState& state_;
    double pendingMassKg_ = 0;
    double pendingCharge_ = 0;
};

} // namespace lumora
