// Teilchen: the dialog that defines a user's orbiting particle, and the frame both particle
// dialogs share.
#include "lumora/ui/Teilchen.h"

#include "lumora/core/AtomRules.h"
#include "lumora/core/AtomState.h"
#include "lumora/ui/ScreenArea.h"
#include "EditField.h"
#include "Fonts.h"
#include "Numbers.h"
#include "Presentation.h"
#include "PresentationGrowth.h"
#include "SpinButton.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWindow>

#include <cmath>

namespace lumora {

namespace {

const char* const kUnitNames[] = {"keV/c^2", "MeV/c^2", "GeV/c^2"};

// The frame line of a group runs through its caption, so the unit items fit below it; its
// lengths grow with the dialog.
QString GroupStyle(double factor) {
    const auto px = [factor](int pixels) { return QString::number(std::lround(pixels * factor)); };
    return QStringLiteral("QGroupBox { border: %1px groove palette(mid); margin-top: %2px; }"
                          "QGroupBox::title { subcontrol-origin: margin; left: %2px;"
                          " padding: 0px %1px; }")
        .arg(px(2), px(6));
}

template <typename W>
W* Place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace

ParticleDialog::ParticleDialog(const ParticleDialogLook& look, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(look.caption);
    setFixedSize(look.clientWidth, look.clientHeight);
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true));
    setStyleSheet(GroupStyle(1.0));
    const QFont fieldFont = platform::MakeFont(QStringLiteral("Arial"), 10, true);

    // Created bottom to top, which is also the tab order of the focusable controls.
    Bevel1 = Place(new QFrame(this), "Bevel1", 8, 8, 273, 181);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    GroupBox1 = Place(new QGroupBox(QStringLiteral("Mass"), this), "GroupBox1", 24, 20, 241, 81);
    Edit1 = Place(new platform::EditField(look.massText, this), "Edit1", 40, 40, 73, 24);
    Edit1->setFont(fieldFont);
    Edit1->setAccessibleName(QStringLiteral("Mass"));
    ScrollBar1 = Place(new QScrollBar(Qt::Horizontal, GroupBox1), "ScrollBar1", 16, 48, 73, 17);
    ScrollBar1->setRange(1, 999);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(50);
    ScrollBar1->setValue(look.scrollPosition);
    // The scroll bar takes the focus like any control, so the mass field's exit runs first.
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);
    ScrollBar1->setAccessibleName(QStringLiteral("Mass"));

    RadioGroup1 =
        Place(new QGroupBox(QStringLiteral("Unit"), this), "RadioGroup1", 144, 36, 105, 57);
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(QString::fromLatin1(kUnitNames[i]), RadioGroup1);
        item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        item->setGeometry(8, 13 + 14 * i, 105 - 12, 14);
        // Styled groups do not pass the dialog font on to their items.
        item->setFont(font());
        RadioGroup1Items->addButton(item, i);
    }
    RadioGroup1Items->button(look.unitIndex)->setChecked(true);

    GroupBox2 = Place(new QGroupBox(QStringLiteral("Charge"), this), "GroupBox2", 32, 120, 225, 57);
    Label1 = new QLabel(QStringLiteral("Elementary Charges"), GroupBox2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fieldFont);
    Label1->move(84, 25);
    Label1->adjustSize();
    Edit2 = Place(new platform::EditField(look.chargeText, this), "Edit2", look.chargeLeft, 140, 49,
                  25);
    Edit2->setFont(fieldFont);
    Edit2->setAccessibleName(QStringLiteral("Charge in elementary charges"));
    SpinButton1 = Place(new platform::SpinButton(this), "SpinButton1", 88, 140, 20, 25);
    SpinButton1->SetSubject(QStringLiteral("charge"));
    SpinButton1->AttachField(Edit2);

    OKBtn = Place(new QPushButton(QStringLiteral("OK"), this), "OKBtn", 72, 196, 77, 27);
    OKBtn->setDefault(true);
    CancelBtn =
        Place(new QPushButton(QStringLiteral("Abort"), this), "CancelBtn", 156, 196, 77, 27);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    KeepChargeClearOfArrows();
    // Under the style sheet a control does not follow a change of the dialog's font: each holds
    // its own, so all of them grow and come back with the dialog.
    for (QWidget* control : findChildren<QWidget*>())
        if (!control->testAttribute(Qt::WA_SetFont)) control->setFont(control->font());

    // Read from the back of a class as the panels are; the frames and the field's room beside
    // the arrows follow once the controls have grown.
    platform::GrowWithPresentation(this);
    connect(&platform::Presentation::Instance(), &platform::Presentation::Changed, this,
            &ParticleDialog::FollowPresentation);
    FollowPresentation();
}

void ParticleDialog::KeepChargeClearOfArrows() {
    // The arrows cover the right end of the field; keep the text clear of them.
    Edit2->setTextMargins(0, 0, Edit2->geometry().right() + 1 - SpinButton1->x(), 0);
}

void ParticleDialog::FollowPresentation() {
    const double factor = platform::GrowthFactor(this);
    if (factor != styledFactor_) {
        styledFactor_ = factor;
        setStyleSheet(GroupStyle(factor));
    }
    KeepChargeClearOfArrows();
}

int ParticleDialog::UnitIndex() const {
    const int index = RadioGroup1Items->checkedId();
    return index < 0 ? 0 : index;
}

void ParticleDialog::showEvent(QShowEvent* event) {
    // The whole window, frame included, stands in the middle of the screen's available area.
    const QRect area = LayoutArea();
    if (area.isValid()) {
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const int outerWidth = width() + frame.left() + frame.right();
        const int outerHeight = height() + frame.top() + frame.bottom();
        move(area.left() + (area.width() - outerWidth) / 2,
             area.top() + (area.height() - outerHeight) / 2);
    }
    QDialog::showEvent(event);
}

void ParticleDialog::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // As a click on OK: the focus moves to the button first, so the fields have left.
        OKBtn->setFocus(Qt::OtherFocusReason);
        OKBtn->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ParticleDialog::reject() {
    // Closed while a charge was being typed: the field is left for good, and it must not show
    // a charge at the next opening that the dialog does not hold.
    TakeTypedChargeIfEdited();
    QDialog::reject();
}

void ParticleDialog::TakeTypedChargeIfEdited() {
    if (Edit2->EditedSinceExit()) TakeTypedCharge();
}

double UsableMassNumber(double number, int unitIndex, double elementaryCharge) {
    const double massKg = MassFromUnit(number, unitIndex, elementaryCharge);
    if (number > 0 && std::isfinite(massKg) && massKg > 0) return number;
    return 1.0;
}

QString ExitedMassText(double& number, int unitIndex, double elementaryCharge) {
    number = UsableMassNumber(number, unitIndex, elementaryCharge);
    QString text = QString::fromStdString(platform::FormatFixed(number, 0, 2));
    if (text == QLatin1String("0.00")) {
        text = QStringLiteral("1.00");
        number = 1.0;
    }
    return text;
}

TBtnBottomDlg::TBtnBottomDlg(AtomState& state, QWidget* parent)
    : ParticleDialog({QStringLiteral("User Defined Orbit-Particle"), 297, 234,
                      QStringLiteral("511.00"), 551, 0, QStringLiteral("-1"), 56},
                     parent),
      state_(state) {
    setObjectName(QStringLiteral("BtnBottomDlg"));
    FormCreate();
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TBtnBottomDlg::ScrollBar1Change);
    connect(Edit1, &platform::EditField::Exit, this, &TBtnBottomDlg::Edit1Change);
    connect(RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) RadioGroup1Click();
    });
    connect(SpinButton1, &platform::SpinButton::UpClick, this, &TBtnBottomDlg::SpinButton1UpClick);
    connect(SpinButton1, &platform::SpinButton::DownClick, this,
            &TBtnBottomDlg::SpinButton1DownClick);
    connect(Edit2, &platform::EditField::Exit, this, &TBtnBottomDlg::Edit2Change);
    connect(OKBtn, &QPushButton::clicked, this, &TBtnBottomDlg::OKBtnClick);
}

double TBtnBottomDlg::PendingOrbitMass() const {
    return pendingMassKg_;
}
double TBtnBottomDlg::PendingOrbitCharge() const {
    return pendingCharge_;
}

void TBtnBottomDlg::FormCreate() {
    pendingCharge_ = -1;
    pendingMassKg_ = state_.ElectronMass;
}

void TBtnBottomDlg::ScrollBar1Change() {
    const int position = ScrollBar1->value();
    Edit1->setText(QString::number(position));
    pendingMassKg_ = MassFromUnit(position, UnitIndex(), state_.ElementaryCharge);
}

void TBtnBottomDlg::Edit1Change() {
    double number = ReadDecimalCommaOrPoint(Edit1->text().toStdString());
    Edit1->setText(ExitedMassText(number, UnitIndex(), state_.ElementaryCharge));
    pendingMassKg_ = MassFromUnit(number, UnitIndex(), state_.ElementaryCharge);
}

void TBtnBottomDlg::RadioGroup1Click() {
    // The text keeps its digits; only a decimal comma becomes a point.
    QString text = Edit1->text();
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0) text[comma] = QLatin1Char('.');
    double number = ReadDecimalCommaOrPoint(text.toStdString());
    const double usable = UsableMassNumber(number, UnitIndex(), state_.ElementaryCharge);
    if (usable != number) {
        // Never a zero or negative mass: an unusable text counts as 1 in the new unit.
        number = usable;
        text = QStringLiteral("1.00");
    }
    Edit1->setText(text);
    pendingMassKg_ = MassFromUnit(number, UnitIndex(), state_.ElementaryCharge);
}

void TBtnBottomDlg::SpinButton1UpClick() {
    TakeTypedChargeIfEdited();
    pendingCharge_ += 1;
    if (pendingCharge_ == 0) pendingCharge_ = -1;
    Edit2->setText(QString::fromStdString(platform::FormatInt(std::llround(pendingCharge_))));
}

void TBtnBottomDlg::SpinButton1DownClick() {
    TakeTypedChargeIfEdited();
    pendingCharge_ -= 1;
    if (pendingCharge_ == 0) pendingCharge_ = -1;
    // Beyond it the field could not show the charge beside its arrows.
    if (pendingCharge_ < LowestOrbitCharge) pendingCharge_ = LowestOrbitCharge;
    Edit2->setText(QString::fromStdString(platform::FormatInt(std::llround(pendingCharge_))));
}

void TBtnBottomDlg::Edit2Change() {
    TakeTypedCharge();
}

void TBtnBottomDlg::TakeTypedCharge() {
    pendingCharge_ = OrbitChargeFromText(Edit2->text().toStdString());
    Edit2->setText(QString::fromStdString(platform::FormatInt(std::llround(pendingCharge_))));
}

void TBtnBottomDlg::OKBtnClick() {
    state_.OrbitMass = pendingMassKg_;
    state_.OrbitCharge = pendingCharge_;
    accept();
}

} // namespace lumora
