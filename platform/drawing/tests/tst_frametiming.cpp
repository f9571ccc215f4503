// Tests of the timing trace: silent while off; on, one line for every paint that shows a
// picture after a mark, once the window's paint is over, and the handler's own time.
#include "Canvas.h"
#include "FrameTiming.h"
#include "PictureBox.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

using platform::Canvas;
using platform::FrameTiming;
using platform::PictureBox;

class TestFrameTiming : public QObject {
    Q_OBJECT

private slots:
    void silentWhileOff();
    void reportsEachPaintThatShowsAPicture();
};

namespace {

QStringList lines;

void Capture(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (context.category && QByteArray(context.category) == "atom.timing") lines << message;
}

// A window with a picture in a named part and a plain widget beside it.
struct Fixture {
    Canvas canvas{60, 40};
    QWidget window;
    QWidget* part = new QWidget(&window);
    PictureBox* box = new PictureBox(&canvas, part);
    QWidget* plain = new QWidget(&window);
    Fixture() {
        part->setObjectName(QStringLiteral("Form1"));
        box->setObjectName(QStringLiteral("Image1"));
        plain->setObjectName(QStringLiteral("Label1"));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(part);
        layout->addWidget(plain);
        box->setFixedSize(60, 40);
        window.resize(100, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

} // namespace

void TestFrameTiming::silentWhileOff() {
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    Fixture f;
    {
        const FrameTiming timing("tick");
        f.box->Refresh();
        f.box->update();
    }
    QTest::qWait(50);
    qInstallMessageHandler(previous);
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
}

void TestFrameTiming::reportsEachPaintThatShowsAPicture() {
    QLoggingCategory::setFilterRules(QStringLiteral("atom.timing.debug=true"));
    Fixture f;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    const QRegularExpression shown(
        QStringLiteral("^tick: on screen after \\d+\\.\\d{3} ms \\(paint and flush \\d+\\.\\d{3} "
                       "ms\\): Form1/Image1 60x40$"));
    const QRegularExpression later(
        QStringLiteral("^tick: on screen after \\d+\\.\\d{3} ms \\(paint and flush \\d+\\.\\d{3} "
                       "ms\\) \\(handler \\d+\\.\\d{3} ms\\): "
                       "Form1/Image1 60x40$"));
    const QRegularExpression handler(QStringLiteral("^tick: handler done after \\d+\\.\\d{3} ms$"));

    // Shown at once inside the handler: its line comes first.
    {
        const FrameTiming timing("tick");
        f.box->Refresh();
    }
    QCOMPARE(lines.size(), 2);
    QVERIFY2(shown.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    QVERIFY2(handler.match(lines[1]).hasMatch(), qPrintable(lines[1]));

    // A paint that shows no picture writes nothing; the picture's later paint does, with the
    // handler's time, and ends the mark; a tick that shows nothing writes nothing.
    lines.clear();
    {
        const FrameTiming timing("tick");
        f.plain->repaint();
        f.box->update();
    }
    QVERIFY(lines.isEmpty());
    QTRY_COMPARE(lines.size(), 1);
    QVERIFY2(later.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    // That paint closed the mark: the next one is not the tick's.
    f.box->update();
    QTest::qWait(50);
    QCOMPARE(lines.size(), 1);
    lines.clear();
    {
        const FrameTiming timing("tick");
        f.plain->update();
    }
    QTest::qWait(50);
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
}

QTEST_MAIN(TestFrameTiming)
#include "tst_frametiming.moc"
