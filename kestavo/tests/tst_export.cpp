// Tests of what a lesson takes away from Kestavo, read back as a user's tools read it: the
// counts and the banks as tables (rows, columns, hits against the particles counted), the last
// run of the trajectory view, a picture window as PNG, and an erase brought back by Ctrl+Z.
#include "KestavoFormFixture.h"
#include "kestavo/ui/Berech.h"
#include "kestavo/ui/Graphdar.h"
#include "kestavo/ui/Polard.h"
#include "DialogRecorders.h"
#include "FileDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestavo;
using kestavo_test::Find;
using kestavo_test::MakeForm;

namespace {

using Answers = dialog_test::FileDialogAnswers;

// A table as a spreadsheet reads it: comment lines "# key: value", a header, rows of fields.
struct Table {
    QMap<QString, QString> comments;
    QStringList header;
    QList<QStringList> rows;
    int Column(const QString& name) const { return static_cast<int>(header.indexOf(name)); }
};

Table ReadTable(const QString& path) {
    Table t;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return t;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("# "))) {
            const qsizetype colon = line.indexOf(QLatin1String(": "));
            if (colon > 0) t.comments[line.mid(2, colon - 2)] = line.mid(colon + 2);
        } else if (t.header.isEmpty()) {
            t.header = line.split(QLatin1Char(','));
        } else {
            t.rows << line.split(QLatin1Char(','));
        }
    }
    return t;
}

struct Lesson : kestavo_test::SimulationSession {
    QString Status() const { return Find<QLabel>(*form, "Label1")->text(); }
    QAction* Item(const char* name) const {
        return form->findChild<QAction*>(QString::fromLatin1(name));
    }
};

} // namespace

class TestExport : public QObject {
    Q_OBJECT
private slots:
    // The counts: one row per degree whose hits add up to the counted particles, the charge,
    // the particles and the energy in the comments, the name saying what the file holds.
    void countsReadBackAsATable() {
        Lesson l;
        QVERIFY(l.form);
        l.Run(3);
        const QString path = l.Path("counts.csv");
        Answers answers(path);
        l.Item("ExportCountsItem")->trigger();
        QCOMPARE(answers.offered,
                 QStringList{QStringLiteral("Kestavo counts Z=79 n=%1.csv")
                                 .arg(l.form->Simulation().SimulatedCount)});
        const Table t = ReadTable(path);
        QCOMPARE(t.header, (QStringList{"angle_deg", "hits", "hits_per_million", "coulomb_curve",
                                        "geiger_marsden"}));
        QCOMPARE(t.rows.size(), 359);
        QCOMPARE(t.comments.value("charge"), QStringLiteral("79"));
        QCOMPARE(t.comments.value("simulated particles").toInt(),
                 l.form->Simulation().SimulatedCount);
        long long sum = 0;
        for (const QStringList& row : t.rows) {
            QCOMPARE(row.size(), 5);
            sum += row[t.Column("hits")].toLongLong();
        }
        QVERIFY(sum > 0);
        QCOMPARE(QString::number(sum), t.comments.value("counted particles"));
        QVERIFY(l.boxes.shown.isEmpty());
    }

    // A bank as it was stored, with a hidden charge kept hidden; an empty bank says so.
    void banksReadBackAndAnEmptyOneSaysSo() {
        Lesson l;
        QVERIFY(l.form);
        l.Item("ExportBank2Item")->trigger();
        QCOMPARE(l.boxes.shown.size(), 1);
        QVERIFY(l.boxes.shown.first().contains(QLatin1String("Memory bank 2")));
        l.Run(2);
        l.form->Spektrum1Leer1Click();
        const QString path = l.Path("bank1.csv");
        Answers answers(path);
        l.Item("ExportBank1Item")->trigger();
        const Table t = ReadTable(path);
        QCOMPARE(t.rows.size(), 179);
        long long sum = 0;
        for (const QStringList& row : t.rows)
            sum += row[t.Column("hits")].toLongLong();
        QCOMPARE(sum, t.comments.value("counted particles").toLongLong());
        QCOMPARE(t.comments.value("simulated particles").toLongLong(), l.form->Bank1().Values[0]);
    }

    // Each erase comes back with Ctrl+Z as it was, the status line says so beforehand, and
    // a new count ends the offer.
    void eraseComesBackWithCtrlZ_data() {
        QTest::addColumn<QString>("how");
        QTest::addRow("Space on Erase") << "erase";
        QTest::addRow("change of charge") << "charge";
        QTest::addRow("hidden charge") << "hidden";
    }
    void eraseComesBackWithCtrlZ() {
        QFETCH(QString, how);
        Lesson l;
        QVERIFY(l.form);
        l.Run(2);
        const CountingSimulation before = l.form->Simulation();
        const QString chargeText = Find<QLineEdit>(*l.form, "Edit6")->text();
        const QImage polar = l.form->PolarDiagram()->Picture().Image().copy();
        auto* erase = Find<QPushButton>(*l.form, "Neu");
        l.boxes.answers = {true};
        if (how == QLatin1String("erase")) {
            erase->setFocus();
            QTest::keyClick(erase, Qt::Key_Space);
        } else if (how == QLatin1String("charge")) {
            Find<QScrollBar>(*l.form, "ScrollBar6")->setValue(60);
        } else {
            Find<QCheckBox>(*l.form, "CheckBox1")->setChecked(true);
        }
        QCOMPARE(l.form->Simulation().SimulatedCount, 0);
        QVERIFY2(l.Status().contains(QStringLiteral("%1 simulated particles erased")
                                         .arg(before.SimulatedCount)),
                 qPrintable(l.Status()));
        QVERIFY(l.Status().contains(QLatin1String("Ctrl+Z")));

        erase->setFocus();
        QTest::keyClick(erase, Qt::Key_Z, Qt::ControlModifier);
        const CountingSimulation& after = l.form->Simulation();
        QCOMPARE(after.SimulatedCount, before.SimulatedCount);
        for (int angle = -181; angle <= 181; ++angle)
            QCOMPARE(after.HitTable[angle], before.HitTable[angle]);
        QCOMPARE(after.SimChargeZ, before.SimChargeZ);
        QCOMPARE(after.ChargeKnown, 1);
        QCOMPARE(Find<QLineEdit>(*l.form, "Edit6")->text(), chargeText);
        QVERIFY(!Find<QCheckBox>(*l.form, "CheckBox1")->isChecked());
        QCOMPARE(Find<QPushButton>(*l.form, "SimulStartStop")->text(), QStringLiteral("Weiter"));
        QCOMPARE(l.form->PolarDiagram()->Picture().Image(), polar);
        QVERIFY(!l.Item("UndoItem")->isEnabled());

        // Erased again and counted anew: the old run is gone for good.
        erase->click();
        QVERIFY(l.Item("UndoItem")->isEnabled());
        l.Run(1);
        QVERIFY(!l.Item("UndoItem")->isEnabled());
    }

    // The active picture window as PNG: at 1 the window's pixels, at 2 twice as many each way.
    void pictureReadBackAsPng() {
        Lesson l;
        QVERIFY(l.form);
        l.Run(2);
        l.form->MdiArea()->setActiveSubWindow(l.form->PolarDiagram());
        const QImage shown = l.form->PolarDiagram()->Picture().Image();
        const QString path = l.Path("polar.png");
        {
            Answers answers(path, 0);
            l.Item("SavePictureItem")->trigger();
            QCOMPARE(answers.offered, QStringList{QStringLiteral("Kestavo polar Z=79 n=%1.png")
                                                      .arg(l.form->Simulation().SimulatedCount)});
        }
        QImage png(path);
        QCOMPARE(png.size(), shown.size());
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
        {
            Answers answers(path, 1);
            l.Item("SavePictureItem")->trigger();
        }
        QCOMPARE(QImage(path).size(), shown.size() * 2);
        QVERIFY(l.boxes.shown.isEmpty());
    }

    // The last single run, its rows from the start to the end of the run.
    void trajectoryRunReadsBack() {
        Lesson l;
        QVERIFY(l.form);
        l.form->BerechnungClick();
        const QString path = l.Path("run.csv");
        Answers answers(path);
        QAction* item = l.Item("ExportTrajectoryItem");
        QVERIFY(l.form->findChild<QMenu*>("FileMenu")->actions().contains(item));
        item->trigger();
        QCOMPARE(l.boxes.shown.size(), 1);
        QVERIFY(!QFile::exists(path));
        l.form->BitBtn3Click();
        while (l.form->View().TrajectoryRunning)
            l.form->Timer1Timer();
        item->trigger();
        const Table t = ReadTable(path);
        QCOMPARE(t.header, (QStringList{"step", "time_s", "x_fm", "y_fm", "angle_deg"}));
        QVERIFY(t.rows.size() > 100);
        QCOMPARE(t.rows.first()[t.Column("y_fm")].toDouble(),
                 -static_cast<double>(Find<QScrollBar>(*l.form, "ScrollBar1")->value()));
        QCOMPARE(t.comments.value("charge"), QStringLiteral("79"));
        QCOMPARE(answers.offered.size(), 1);
        QVERIFY(answers.offered.first().startsWith(QLatin1String("Kestavo trajectory b=")));
    }
};

KESTAVO_TEST_MAIN(TestExport)
#include "tst_export.moc"
