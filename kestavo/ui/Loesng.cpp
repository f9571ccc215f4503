// Loesng: the solution of the hidden-charge estimate.
#include "kestavo/ui/Loesng.h"

#include "kestavo/core/MemoryBank.h"
#include "ControlTable.h"

#include <QLabel>
#include <QPushButton>

namespace kestavo {

using platform::ControlKind;

TLoesung::TLoesung(QWidget* parent)
    : platform::CentredDialog(QStringLiteral("Loesung"), QStringLiteral("Lösung"), 345, 226, parent) {
    constexpr platform::FontChoice kLarge = {"Arial", 24, true};
    const platform::Controls controls = platform::BuildControls(
        this,
        {
            {ControlKind::Bevel, "Bevel1", nullptr, 8, 8, 329, 169},
            {ControlKind::Label,
             "Label1",
             nullptr,
             20,
             18,
             0,
             0,
             "The charge of the nucleus in memory bank 1",
             {"Arial", 10, true}},
            {ControlKind::Label, "Label2", nullptr, 20, 56, 0, 0, "was:", {"Arial", 10, true}},
            {ControlKind::Label, "Label3", nullptr, 64, 42, 72, 40, "79", kLarge},
            {ControlKind::Label, "Label4", nullptr, 150, 42, 180, 40, "Correct!", kLarge},
            {ControlKind::Label, "Label5", nullptr, 20, 96, 0, 0,
             "You calculated rightm but the simulated"},
            {ControlKind::Label, "Label6", nullptr, 20, 114, 0, 0,
             "values differed to much from the theoretically "},
            {ControlKind::Label, "Label7", nullptr, 20, 132, 0, 0,
             "expected data. Please simulate longer next "},
            {ControlKind::Label, "Label8", nullptr, 20, 150, 0, 0, "time!"},
            {ControlKind::Button, "OKBtn", nullptr, 135, 188, 75, 27, "OK"},
        });
    Label1 = controls.Get<QLabel>(QStringLiteral("Label1"));
    Label3 = controls.Get<QLabel>(QStringLiteral("Label3"));
    Label4 = controls.Get<QLabel>(QStringLiteral("Label4"));
    for (int i = 0; i < 4; ++i) {
        hintLines_[i] = controls.Get<QLabel>(QStringLiteral("Label%1").arg(5 + i));
        hintLines_[i]->hide();
    }
    auto* ok = controls.Get<QPushButton>(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TLoesung::ShowSolution(const SolutionOutcome& solution) {
    for (QLabel* line : hintLines_)
        line->setVisible(solution.HintsVisible);
    Label1->setText(QString::fromStdString(solution.Label1));
    Label1->adjustSize();
    Label3->setText(QString::fromStdString(solution.Label3));
    Label4->setText(QString::fromStdString(solution.Label4));
}

} // namespace kestavo
