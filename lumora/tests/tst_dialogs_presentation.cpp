// Tests that Lumora's particle dialogs and information box grow with the presentation mode like
// the panels, stay on the screen, show their texts whole, and come back exactly.
#include "lumora/core/AtomState.h"
#include "lumora/ui/About.h"
#include "lumora/ui/Teilche2.h"
#include "lumora/ui/Teilchen.h"
#include "ControlTexts.h"
#include "Presentation.h"
#include "ScreenSize.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include <memory>

using namespace lumora;

namespace {

// Places, fonts, text margins and style sheets of a dialog and its controls as it shows them
// (the arrows are placed in their button only then), but the dialog's own place: it is centred
// whenever it shows.
QStringList Look(QDialog* dialog) {
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog)) return {QStringLiteral("not shown")};
    dialog->hide();
    QStringList lines = platform::PlacesAndFonts(dialog);
    lines.replaceInStrings(
        QRegularExpression(QStringLiteral("^(%1) -?\\d+,-?\\d+ ").arg(dialog->objectName())),
        QStringLiteral("\\1 "));
    lines << dialog->styleSheet();
    for (const QLineEdit* field : dialog->findChildren<const QLineEdit*>()) {
        const QMargins m = field->textMargins();
        lines << QStringLiteral("%1 margins %2 %3 %4 %5")
                     .arg(field->objectName())
                     .arg(m.left())
                     .arg(m.top())
                     .arg(m.right())
                     .arg(m.bottom());
    }
    return lines;
}

struct Dialogs {
    AtomState state;
    std::unique_ptr<TBtnBottomDlg> orbit = std::make_unique<TBtnBottomDlg>(state);
    std::unique_ptr<TKernteilchenDlg> nucleus = std::make_unique<TKernteilchenDlg>(state);
    std::unique_ptr<TAboutBox> about = std::make_unique<TAboutBox>();
    QList<QDialog*> All() const { return {orbit.get(), nucleus.get(), about.get()}; }
};

// Where a particle dialog's charge text may run and where its arrows begin, in the dialog.
struct ChargeRoom {
    int textRight;
    int arrowsLeft;
};
ChargeRoom RoomOfCharge(const QDialog* dialog) {
    const auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    const QWidget* arrows = dialog->findChild<QWidget*>(QStringLiteral("SpinButton1"));
    const QRect text = field->contentsRect().marginsRemoved(field->textMargins());
    return {field->mapTo(dialog, text.topRight()).x(), arrows->x()};
}

} // namespace

class TestDialogsPresentation : public QObject {
    Q_OBJECT

private slots:
    void growForAClassWithinTheScreenAndComeBack();
    void particleDialogsKeepTheirArrangementGrown();
};

void TestDialogsPresentation::growForAClassWithinTheScreenAndComeBack() {
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    Dialogs d;
    const QList<QDialog*> dialogs = d.All();
    QList<QStringList> normal;
    QList<QSize> sizes;
    for (QDialog* dialog : dialogs) {
        normal << Look(dialog);
        sizes << dialog->size();
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    platform::Presentation::SetOn(true);
    QList<QStringList> grown;
    for (qsizetype i = 0; i < dialogs.size(); ++i) {
        QDialog* dialog = dialogs[i];
        const QByteArray objectName = dialog->objectName().toLatin1();
        const char* name = objectName.constData();
        QVERIFY2(dialog->width() > sizes[i].width() && dialog->height() > sizes[i].height(), name);
        // Room for a window manager's frame.
        QVERIFY2(dialog->width() <= screen.width() - 40 && dialog->height() <= screen.height() - 40,
                 name);
        const QStringList cut = platform::CutControlTexts(dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        dialog->show();
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY2(screen.contains(dialog->frameGeometry()), name);
        // A picture as large as its grown place.
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->pixmap().isNull())
                QCOMPARE(label->pixmap().deviceIndependentSize().toSize(), label->size());
        dialog->hide();
        grown << Look(dialog);
    }
    // Made while the mode is on, as the main window makes them at a start in the mode.
    Dialogs madeInTheMode;
    for (qsizetype i = 0; i < dialogs.size(); ++i)
        QCOMPARE(Look(madeInTheMode.All()[i]), grown[i]);

    platform::Presentation::SetOn(false);
    for (qsizetype i = 0; i < dialogs.size(); ++i) {
        QCOMPARE(Look(dialogs[i]), normal[i]);
        QCOMPARE(dialogs[i]->size(), sizes[i]);
        QCOMPARE(Look(madeInTheMode.All()[i]), normal[i]);
    }
}

// Grown, the charge stays clear of its arrows, the arrows fill the field's height, and the
// group captions stand above the controls in their frames.
void TestDialogsPresentation::particleDialogsKeepTheirArrangementGrown() {
    const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
    Dialogs d;
    platform::Presentation::SetOn(true);
    for (QDialog* dialog : {static_cast<QDialog*>(d.orbit.get()), static_cast<QDialog*>(d.nucleus.get())}) {
        const QByteArray objectName = dialog->objectName().toLatin1();
        const char* name = objectName.constData();
        const ChargeRoom room = RoomOfCharge(dialog);
        QVERIFY2(room.textRight < room.arrowsLeft,
                 qPrintable(QStringLiteral("%1: text to %2, arrows from %3")
                                .arg(dialog->objectName())
                                .arg(room.textRight)
                                .arg(room.arrowsLeft)));
        const QWidget* field = dialog->findChild<QWidget*>(QStringLiteral("Edit2"));
        const QWidget* up = dialog->findChild<QWidget*>(QStringLiteral("SpinButton1Up"));
        const QWidget* down = dialog->findChild<QWidget*>(QStringLiteral("SpinButton1Down"));
        QVERIFY2(up->height() + down->height() >= field->height() - 2, name);

        // Each group's caption ends above its first control.
        for (const QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
            const QWidget* first = nullptr;
            for (const QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!first || child->y() < first->y()) first = child;
            if (!first) continue;
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                 QStyle::SC_GroupBoxLabel, group);
            const int ink = caption.top() + group->fontMetrics().ascent() + 1;
            QVERIFY2(ink <= first->y(), qPrintable(QStringLiteral("%1 caption to %2, %3 at %4")
                                                       .arg(group->objectName())
                                                       .arg(ink)
                                                       .arg(first->objectName())
                                                       .arg(first->y())));
        }
    }
}

int main(int argc, char* argv[]) {
    return platform::RunOnScreenOfSize<TestDialogsPresentation>(1024, 768, argc, argv);
}

#include "tst_dialogs_presentation.moc"
