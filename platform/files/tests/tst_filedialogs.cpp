// Tests of Qt's own file dialog as the programs open it: the size it opens at.
#include "ControlTexts.h"
#include "FileDialogs.h"
#include "Presentation.h"
#include "ScreenSize.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace platform;

namespace {

struct Seen {
    QSize size;
    QStringList cut;
    QStringList cutBoxes;
};

// Opens the dialog, looks at it once it is shown, and cancels it.
Seen OpenAndLook() {
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen.size = dialog->size();
        seen.cut = CutControlTexts(dialog);
        for (const QComboBox* box : dialog->findChildren<QComboBox*>()) {
            // The box's own rule for its text: elided to the room left of its arrow.
            QStyleOptionComboBox option;
            option.initFrom(box);
            const QRect text =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            const int icon = box->itemIcon(box->currentIndex()).isNull() ? 0 : box->iconSize().width() + 4;
            if (box->fontMetrics().horizontalAdvance(box->currentText()) + icon > text.width())
                seen.cutBoxes << box->objectName() + QStringLiteral(": ") + box->currentText();
        }
        dialog->reject();
    });
    OpenFileName(nullptr, QStringLiteral("Simulationsdaten (*.dat)|*.dat"), QStringLiteral("dat"));
    return seen;
}

} // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT
private slots:
    // In the presentation mode the dialog opens large enough for its large text: two thirds of
    // the screen, its folder and file type whole. Off, it keeps Qt's own size.
    void opensLargeInThePresentationMode() {
        const Seen normal = OpenAndLook();
        QVERIFY(normal.size.isValid());
        Presentation::SetOn(true);
        const Seen large = OpenAndLook();
        Presentation::SetOn(false);
        const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(large.size.width() >= available.width() * 2 / 3 &&
                     large.size.height() >= available.height() * 2 / 3,
                 qPrintable(QStringLiteral("%1x%2").arg(large.size.width()).arg(large.size.height())));
        QVERIFY(large.size.width() <= available.width() && large.size.height() <= available.height());
        QVERIFY2(large.cut.isEmpty(), qPrintable(large.cut.join(QLatin1Char('\n'))));
        QVERIFY2(large.cutBoxes.isEmpty(), qPrintable(large.cutBoxes.join(QLatin1Char('\n'))));
        QCOMPARE(OpenAndLook().size, normal.size);
    }
};

int main(int argc, char* argv[]) {
    return RunOnScreenOfSize<TestFileDialogs>(1920, 1080, argc, argv);
}

#include "tst_filedialogs.moc"
