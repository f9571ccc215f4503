// Ergebnis: the result of comparing the two memory banks, and the estimate of a hidden charge.
#include "kestavo/ui/Ergebnis.h"

#include "kestavo/core/MemoryBank.h"
#include "kestavo/ui/Loesng.h"
#include "ScrollBarKeys.h"
#include "ControlTable.h"
#include "Fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace kestavo {

using platform::ControlKind;

namespace {

// Where the explanation leaves room for the angle symbol.
const QString kAngleLineStart = QStringLiteral("The proportion of the relativ hitrate under angle");
const QString kAngleGap = QStringLiteral("    ");

// Left edges of the two fractions of the formula and of the result.
constexpr int kFraction1Left = 16;
constexpr int kFraction2Left = 112;
constexpr int kFractionWidth = 64;
constexpr int kFormulaTop = 100;
constexpr platform::FontChoice kFormulaFont = {"Arial", 10};

// The names of one fraction's controls: numerator, bar, denominator and the bank below.
struct FractionNames {
    const char* numerator;
    const char* bar;
    const char* denominator;
    const char* bank;
};

// n(Δθ) over n_ges, the bank's name below, with its left edge at `left`.
platform::Controls AddFraction(QWidget* dialog, platform::Controls controls, int left,
                               const FractionNames& names, const char* bankText) {
    constexpr int fw = kFractionWidth, ft = kFormulaTop;
    return platform::BuildControls(
        dialog,
        {
            {ControlKind::Label, names.numerator, nullptr, left, ft, fw, 18, "n(Δθ)", kFormulaFont},
            {ControlKind::Bevel, names.bar, nullptr, left, ft + 19, fw, 2},
            {ControlKind::Label, names.denominator, nullptr, left, ft + 22, fw, 20,
             "n<sub>ges</sub>", kFormulaFont},
            {ControlKind::Label, names.bank, nullptr, left, ft + 44, fw, 16, bankText},
        },
        std::move(controls));
}

} // namespace

Tergebnisdialog::Tergebnisdialog(ComparisonState& comparison, const MemoryBank& bank1,
                                 const MemoryBank& bank2, QWidget* parent)
    : platform::CentredDialog(QStringLiteral("ergebnisdialog"), QString::fromStdString(ComparisonCaption),
                    420, 436, parent),
      comparison_(comparison), bank1_(bank1), bank2_(bank2) {
    constexpr platform::FontChoice kBold = {"Arial", 10, true};
    constexpr int f1 = kFraction1Left, f2 = kFraction2Left, fw = kFractionWidth, ft = kFormulaTop;
    const std::string angleLine =
        (kAngleLineStart + kAngleGap + QStringLiteral("of")).toStdString();
    platform::Controls controls = platform::BuildControls(
        this,
        {
            {ControlKind::Bevel, "Bevel1", nullptr, 8, 8, 404, 376},
            {ControlKind::Label, "Label1", nullptr, 16, 16, 0, 0,
             "Result of the comparison:", kBold},
            {ControlKind::Label, "Label3", nullptr, 16, 42, 0, 0, angleLine.c_str()},
            {ControlKind::Label, "Label5", nullptr, 0, 42, 0, 0, "θ", {"Arial", 8, true}},
            {ControlKind::Label, "Label6", nullptr, 16, 58, 0, 0,
             "memory bank 1 to memory bank 2 of the same angle is"},
            {ControlKind::Label, "Label7", nullptr, 16, 74, 0, 0, "on average"},
            // The two fractions stand left and right of the colon, the result after them.
            {ControlKind::Label, "Label11", nullptr, f1 + fw + 8, ft + 9, 16, 20, ":", kBold},
            {ControlKind::Label, "Label2", nullptr, f2 + fw + 8, ft + 9, 220, 20, "=", kBold},
            {ControlKind::Label, "Label4", nullptr, 16, 170, 388, 16, "?"},
            {ControlKind::Label, "Label14", nullptr, 16, 198, 0, 0,
             "If you want to give an estimation for the charge of the"},
            {ControlKind::Label, "Label15", nullptr, 16, 214, 388, 16, ""},
            {ControlKind::Label, "Label16", nullptr, 16, 230, 0, 0,
             "the corresponding value here with the scrollbar. Click on"},
            {ControlKind::Label, "Label17", nullptr, 16, 246, 0, 0,
             "Solution to see the value, that was in deed simulated."},
            {ControlKind::Label, "Label27", nullptr, 16, 270, 0, 0,
             "Assume that both materials have the same thickness and"},
            {ControlKind::Label, "Label28", nullptr, 16, 286, 0, 0, "concentration of atoms."},
            {ControlKind::ReadOnlyField,
             "Edit1",
             nullptr,
             16,
             314,
             193,
             22,
             GuessStartCaption.c_str(),
             {},
             nullptr,
             false,
             "Your estimate of the charge"},
            {ControlKind::ScrollBar,
             "ScrollBar1",
             nullptr,
             16,
             344,
             193,
             18,
             nullptr,
             {},
             nullptr,
             false,
             "Estimated charge of the nucleus"},
            {ControlKind::Button, "BitBtn1", nullptr, 240, 324, 97, 29, "Solution"},
            {ControlKind::Button, "OKBtn", nullptr, 172, 396, 75, 29, "OK"},
        });

    controls = AddFraction(this, std::move(controls), f1, {"Label8", "Bevel2", "Label9", "Label10"},
                           "Memory1");
    controls = AddFraction(this, std::move(controls), f2,
                           {"Label12", "Bevel3", "Label13", "Label18"}, "Memory2");

    // The angle symbol stands in the gap the explanation leaves for it.
    auto* label3 = controls.Get<QLabel>(QStringLiteral("Label3"));
    auto* theta = controls.Get<QLabel>(QStringLiteral("Label5"));
    const QFontMetrics metrics(label3->font());
    const int gapLeft = label3->x() + metrics.horizontalAdvance(kAngleLineStart);
    theta->move(gapLeft + (metrics.horizontalAdvance(kAngleGap) - theta->width()) / 2, label3->y());
    for (const char* name : {"Label8", "Label9", "Label10", "Label12", "Label13", "Label18"})
        controls.Get<QLabel>(QString::fromLatin1(name))->setAlignment(Qt::AlignHCenter);

    Label2 = controls.Get<QLabel>(QStringLiteral("Label2"));
    Label4 = controls.Get<QLabel>(QStringLiteral("Label4"));
    Label15 = controls.Get<QLabel>(QStringLiteral("Label15"));
    Edit1 = controls.Get<QLineEdit>(QStringLiteral("Edit1"));
    Edit1->setFocusPolicy(Qt::NoFocus);
    ScrollBar1 = controls.Get<QScrollBar>(QStringLiteral("ScrollBar1"));
    ScrollBar1->setRange(1, 100);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(20);
    ScrollBar1->setValue(79);
    platform::ScrollBarKeys::Install(ScrollBar1);
    BitBtn1 = controls.Get<QPushButton>(QStringLiteral("BitBtn1"));
    for (const char* name : {"Label14", "Label15", "Label16", "Label17", "Label27", "Label28",
                             "Edit1", "ScrollBar1", "BitBtn1"})
        estimateBlock_ << controls.Widget(QString::fromLatin1(name));

    auto* ok = controls.Get<QPushButton>(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &Tergebnisdialog::ScrollBar1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &Tergebnisdialog::BitBtn1Click);

    loesung_ = new TLoesung(this);
}

void Tergebnisdialog::ShowOutcome(const ComparisonOutcome& outcome) {
    Label2->setText(QString::fromStdString(outcome.ResultText));
    Label4->setText(QString::fromStdString(outcome.CountText));
    if (outcome.EstimateLine) Label15->setText(QString::fromStdString(*outcome.EstimateLine));
    for (QWidget* widget : estimateBlock_)
        widget->setVisible(outcome.EstimateVisible);
}

int Tergebnisdialog::Guess() const {
    return ScrollBar1->value();
}

void Tergebnisdialog::ScrollBar1Change() {
    Edit1->setText(QString::fromStdString(GuessCaption(ScrollBar1->value())));
}

void Tergebnisdialog::BitBtn1Click() {
    loesung_->ShowSolution(Solve(comparison_, bank1_, bank2_, Guess()));
    loesung_->exec();
}

} // namespace kestavo
