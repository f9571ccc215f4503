// Teilchen: the dialog that defines a user's orbiting particle by mass and charge.
#pragma once

#include <QDialog>

namespace platform {
class EditField;
class SpinButton;
} // namespace platform

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace lumora {

struct AtomState;

// What differs between the orbit-particle and the nucleus dialog at creation.
struct ParticleDialogLook {
    QString caption;
    int clientWidth;
    int clientHeight;
    QString massText;
    int scrollPosition;
    int unitIndex;
    QString chargeText;
    int chargeLeft;
};

// The frame and controls both particle dialogs share: a fixed-size dialog without system menu,
// centred on the screen's available area each time it is shown; Escape or closing is Abort.
// Enter outside a button presses OK after the field being typed into has had its exit, as a
// click on OK would.
//
// The charge field Edit2 is read when it is left, before an arrow step and when the dialog is
// closed, and then shows the pending charge again; Up and Down in it step like the arrows.
class ParticleDialog : public QDialog {
    Q_OBJECT
public:
    ParticleDialog(const ParticleDialogLook& look, QWidget* parent);

    // 0 keV/c^2, 1 MeV/c^2, 2 GeV/c^2.
    int UnitIndex() const;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Takes a typed charge into the pending charge (with the side's limits) and shows it.
    virtual void TakeTypedCharge() = 0;
    // Before an arrow step: a charge typed but not yet left counts first.
    void TakeTypedChargeIfEdited();

    QFrame* Bevel1;
    QGroupBox* GroupBox1;
    platform::EditField* Edit1;
    QScrollBar* ScrollBar1;
    QGroupBox* RadioGroup1;
    QButtonGroup* RadioGroup1Items;
    QGroupBox* GroupBox2;
    platform::EditField* Edit2;
    platform::SpinButton* SpinButton1;
    QLabel* Label1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    void KeepChargeClearOfArrows();
    // The group frames and the charge field's margin at the dialog's present size.
    void FollowPresentation();
    double styledFactor_ = 1.0;
};

// A mass number that gives a usable mass: positive, with a finite and nonzero mass in kg;
// anything else becomes 1.
double UsableMassNumber(double number, int unitIndex, double elementaryCharge);
// The mass field's text after its exit: two decimals, with a text of "0.00" (a positive number
// too small to show) replaced by "1.00" and the number by 1, so the mass stays what the field
// shows. `number` is updated to the number the text stands for.
QString ExitedMassText(double& number, int unitIndex, double elementaryCharge);

// TBtnBottomDlg, "User Defined Orbit-Particle". Created once at start; exec() shows it modally
// and ends with QDialog::Accepted after OK (which has committed OrbitMass and OrbitCharge into
// the state) or Rejected after Abort.
class TBtnBottomDlg : public ParticleDialog {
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
