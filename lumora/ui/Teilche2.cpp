// Teilche2: the dialog that defines a user's nucleus by mass and charge.
#include "lumora/ui/Teilche2.h"

#include "lumora/core/AtomRules.h"
#include "lumora/core/AtomState.h"
#include "EditField.h"
#include "Numbers.h"
#include "SpinButton.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace lumora {

// The texts given here must agree with what FormCreate stores, the proton's mass and charge 1,
// because nothing reads the fields until one is left or changed. The base class fills the controls
// before the connections below exist, so that runs no handler.
TKernteilchenDlg::TKernteilchenDlg(AtomState& state, QWidget* parent)
    : ParticleDialog({QStringLiteral("User Defined Nucleus Particle"), 303, 240,
                      QStringLiteral("938.28"), 938, 1, QStringLiteral("1"), 58},
                     parent),
      state_(state) {
    setObjectName(QStringLiteral("KernteilchenDlg"));
    FormCreate();
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TKernteilchenDlg::ScrollBar1Change);
    connect(Edit1, &platform::EditField::Exit, this, &TKernteilchenDlg::Edit1Change);
    // A change of unit toggles two buttons, one off and one on; only the one switched on counts.
    connect(RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) RadioGroup1Click();
    });
    connect(SpinButton1, &platform::SpinButton::UpClick, this,
            &TKernteilchenDlg::SpinButton1UpClick);
    connect(SpinButton1, &platform::SpinButton::DownClick, this,
            &TKernteilchenDlg::SpinButton1DownClick);
    connect(Edit2, &platform::EditField::Exit, this, &TKernteilchenDlg::Edit2Change);
    connect(OKBtn, &QPushButton::clicked, this, &TKernteilchenDlg::OKBtnClick);
}

double TKernteilchenDlg::PendingNucleusMass() const {
    return pendingMassKg_;
}
double TKernteilchenDlg::PendingNucleusCharge() const {
    return pendingCharge_;
}

void TKernteilchenDlg::FormCreate() {
    pendingCharge_ = 1;
    pendingMassKg_ = state_.ProtonMass;
}

// The bar's range is 1 to 999, so the number needs no check for zero or less.
void TKernteilchenDlg::ScrollBar1Change() {
    const int position = ScrollBar1->value();
    Edit1->setText(QString::number(position));
    pendingMassKg_ = MassFromUnit(position, UnitIndex(), state_.ElementaryCharge);
}

void TKernteilchenDlg::Edit1Change() {
    double number = ReadDecimalCommaOrPoint(Edit1->text().toStdString());
    // ExitedMassText may replace the number as well as the text, so the mass must be computed
    // after it: 0.004 would show as "0.00", so the field gets "1.00" and the mass is that of 1.
    Edit1->setText(ExitedMassText(number, UnitIndex(), state_.ElementaryCharge));
    pendingMassKg_ = MassFromUnit(number, UnitIndex(), state_.ElementaryCharge);
}

// The number is kept and read in the new unit, not converted: 2.00 MeV/c^2 becomes 2.00 GeV/c^2.
void TKernteilchenDlg::RadioGroup1Click() {
    double number = ReadDecimalCommaOrPoint(Edit1->text().toStdString());
    Edit1->setText(ExitedMassText(number, UnitIndex(), state_.ElementaryCharge));
    pendingMassKg_ = MassFromUnit(number, UnitIndex(), state_.ElementaryCharge);
}

void TKernteilchenDlg::SpinButton1UpClick() {
    TakeTypedChargeIfEdited();
    pendingCharge_ += 1;
    // Beyond it the field could not show the charge beside its arrows.
    if (pendingCharge_ > HighestNucleusCharge) pendingCharge_ = HighestNucleusCharge;
    Edit2->setText(QString::fromStdString(platform::FormatInt(std::llround(pendingCharge_))));
}

void TKernteilchenDlg::SpinButton1DownClick() {
    // With 1 pending and a 3 just typed, the step must give 2, so the typed text is taken first.
    TakeTypedChargeIfEdited();
    pendingCharge_ -= 1;
    // Stepping down from 1 gives 0, which is turned back into 1.
    if (pendingCharge_ == 0) pendingCharge_ = 1;
    Edit2->setText(QString::fromStdString(platform::FormatInt(std::llround(pendingCharge_))));
}

void TKernteilchenDlg::Edit2Change() {
    TakeTypedCharge();
}

void TKernteilchenDlg::TakeTypedCharge() {
    pendingCharge_ = NucleusChargeFromText(Edit2->text().toStdString());
    Edit2->setText(QString::fromStdString(platform::FormatInt(std::llround(pendingCharge_))));
}

// The fields are not read here; their exits have already set the pending values. The state is
// written before accept() ends exec(), so its caller finds the new nucleus there.
void TKernteilchenDlg::OKBtnClick() {
    state_.NucleusMass = pendingMassKg_;
    state_.NucleusCharge = pendingCharge_;
    accept();
}

} // namespace lumora
