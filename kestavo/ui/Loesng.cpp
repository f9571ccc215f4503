// Loesng: the solution of the hidden-charge estimate.
#include "kestavo/ui/Loesng.h"

#include "kestavo/core/MemoryBank.h"
#include "ControlTable.h"
#include "PresentationGrowth.h"

#include <QLabel>
#include <QPushButton>

namespace kestavo {

using platform::ControlKind;

TLoesung::TLoesung(QWidget* parent)
    : platform::CentredDialog(QStringLiteral("Loesung"), QStringLiteral("Lösung"), 345, 226, parent) {
    constexpr platform::FontChoice kLarge = {"Arial", 24, true};
    const platform::ControlRow rows[] = {
        {.kind = ControlKind::Bevel,
         .name = "Bevel1",
         .left = 8,
         .top = 8,
         .width = 329,
         .height = 169},
        {.kind = ControlKind::Label,
         .name = "Label1",
         .left = 20,
         .top = 18,
         .text = "The charge of the nucleus in memory bank 1",
         .font = {"Arial", 10, true}},
        {.kind = ControlKind::Label,
         .name = "Label2",
         .left = 20,
         .top = 56,
         .text = "was:",
         .font = {"Arial", 10, true}},
        {.kind = ControlKind::Label,
         .name = "Label3",
         .left = 64,
         .top = 42,
         .width = 72,
         .height = 40,
         .text = "79",
         .font = kLarge},
        {.kind = ControlKind::Label,
         .name = "Label4",
         .left = 150,
         .top = 42,
         .width = 180,
         .height = 40,
         .text = "Correct!",
         .font = kLarge},
        {.kind = ControlKind::Label,
         .name = "Label5",
         .left = 20,
         .top = 96,
         .text = "You calculated rightm but the simulated"},
        {.kind = ControlKind::Label,
         .name = "Label6",
         .left = 20,
         .top = 114,
         .text = "values differed to much from the theoretically "},
        {.kind = ControlKind::Label,
         .name = "Label7",
         .left = 20,
         .top = 132,
         .text = "expected data. Please simulate longer next "},
        {.kind = ControlKind::Label, .name = "Label8", .left = 20, .top = 150, .text = "time!"},
        {.kind = ControlKind::Button,
         .name = "OKBtn",
         .left = 135,
         .top = 188,
         .width = 75,
         .height = 27,
         .text = "OK"},
    };
    const platform::Controls controls = platform::BuildControls(this, rows);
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
    platform::GrowWithPresentation(this);
}

void TLoesung::ShowSolution(const SolutionOutcome& solution) {
    // Set both ways on each call, so hints shown for one solution do not stay for the next.
    for (QLabel* line : hintLines_)
        line->setVisible(solution.HintsVisible);
    Label1->setText(QString::fromStdString(solution.Label1));
    // Label1 has no size of its own in the table and grows with its text; Label3 and Label4 keep
    // their fixed boxes.
    Label1->adjustSize();
    Label3->setText(QString::fromStdString(solution.Label3));
    Label4->setText(QString::fromStdString(solution.Label4));
}

} // namespace kestavo
