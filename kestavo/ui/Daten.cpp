// Daten: the question before the run is stored into a memory bank that holds data already.
#include "kestavo/ui/Daten.h"

#include "kestavo/core/MemoryBank.h"
#include "ControlTable.h"
#include "PresentationGrowth.h"

#include <QLabel>
#include <QPushButton>

namespace kestavo {

using platform::ControlKind;

// The constructor places each control from a table of fixed pixel positions, then looks up by name
// those that need alignment, wrapping or a signal. Its labels start with the texts of bank 1, so
// until SetBank is called the question is about that bank.
TBtnBottomDlg::TBtnBottomDlg(QWidget* parent)
    : platform::CentredDialog(QStringLiteral("BtnBottomDlg"), QString::fromStdString(StoreDialogCaption), 313,
                    164, parent) {
    // The rows below keep bare character pointers into these texts, so they have to stay alive
    // until BuildControls has read them.
    const BankTexts& bank1 = TextsOfBank(1);
    const platform::ControlRow rows[] = {
        {.kind = ControlKind::Bevel,
         .name = "Bevel1",
         .left = 8,
         .top = 8,
         .width = 297,
         .height = 113},
        {.kind = ControlKind::Label,
         .name = "Label1",
         .left = 16,
         .top = 22,
         .width = 281,
         .height = 16,
         .text = StoreDialogQuestion.c_str()},
        {.kind = ControlKind::Label,
         .name = "Label2",
         .left = 16,
         .top = 42,
         .width = 281,
         .height = 20,
         .text = bank1.QuestionBank.c_str(),
         .font = {"Arial", 10, true}},
        {.kind = ControlKind::Label,
         .name = "Label4",
         .left = 24,
         .top = 70,
         .width = 265,
         .height = 40,
         .text = bank1.QuestionWarning.c_str()},
        {.kind = ControlKind::Button,
         .name = "OKBtn",
         .left = 75,
         .top = 130,
         .width = 75,
         .height = 25,
         .text = "OK"},
        {.kind = ControlKind::Button,
         .name = "CancelBtn",
         .left = 163,
         .top = 130,
         .width = 75,
         .height = 25,
         .text = "Abort"},
    };
    // The names in the rows are the keys of the lookups that follow: a control renamed above has
    // to be renamed there too.
    const platform::Controls controls = platform::BuildControls(this, rows);
    for (const char* name : {"Label1", "Label2", "Label4"})
        controls.Get<QLabel>(QString::fromLatin1(name))
            ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2 = controls.Get<QLabel>(QStringLiteral("Label2"));
    Label4 = controls.Get<QLabel>(QStringLiteral("Label4"));
    // The warning has a box of 265 x 40 pixels, so a text longer than one line has to break inside
    // it.
    Label4->setWordWrap(true);
    OKBtn = controls.Get<QPushButton>(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(controls.Get<QPushButton>(QStringLiteral("CancelBtn")), &QPushButton::clicked, this,
            &QDialog::reject);
    OKBtn->setFocus();
    platform::GrowWithPresentation(this);
}

// Only the two bank texts change; the caption, the question in Label1 and the buttons are the same
// for both banks. The labels keep what was set last, so the bank has to be set again before the
// question is asked for the other one.
void TBtnBottomDlg::SetBank(const QString& label2, const QString& label4) {
    Label2->setText(label2);
    Label4->setText(label4);
}

} // namespace kestavo
