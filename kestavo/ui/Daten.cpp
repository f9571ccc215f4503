// Daten: the question before the run is stored into a memory bank that holds data already.
#include "kestavo/ui/Daten.h"

#include "kestavo/core/MemoryBank.h"
#include "ControlTable.h"

#include <QLabel>
#include <QPushButton>

namespace kestavo {

using platform::ControlKind;

TBtnBottomDlg::TBtnBottomDlg(QWidget* parent)
    : platform::CentredDialog(QStringLiteral("BtnBottomDlg"), QString::fromStdString(StoreDialogCaption), 313,
                    164, parent) {
    const BankTexts& bank1 = TextsOfBank(1);
    const platform::Controls controls = platform::BuildControls(
        this,
        {
            {ControlKind::Bevel, "Bevel1", nullptr, 8, 8, 297, 113},
            {ControlKind::Label, "Label1", nullptr, 16, 22, 281, 16, StoreDialogQuestion.c_str()},
            {ControlKind::Label,
             "Label2",
             nullptr,
             16,
             42,
             281,
             20,
             bank1.QuestionBank.c_str(),
             {"Arial", 10, true}},
            {ControlKind::Label, "Label4", nullptr, 24, 70, 265, 40, bank1.QuestionWarning.c_str()},
            {ControlKind::Button, "OKBtn", nullptr, 75, 130, 75, 25, "OK"},
            {ControlKind::Button, "CancelBtn", nullptr, 163, 130, 75, 25, "Abort"},
        });
    for (const char* name : {"Label1", "Label2", "Label4"})
        controls.Get<QLabel>(QString::fromLatin1(name))
            ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2 = controls.Get<QLabel>(QStringLiteral("Label2"));
    Label4 = controls.Get<QLabel>(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    OKBtn = controls.Get<QPushButton>(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(controls.Get<QPushButton>(QStringLiteral("CancelBtn")), &QPushButton::clicked, this,
            &QDialog::reject);
    OKBtn->setFocus();
}

void TBtnBottomDlg::SetBank(const QString& label2, const QString& label4) {
    Label2->setText(label2);
    Label4->setText(label4);
}

} // namespace kestavo
