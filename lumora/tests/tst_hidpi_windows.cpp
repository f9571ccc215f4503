// Tests of Lumora on a projector screen of 2 device pixels per logical pixel and beside it one
// of 1 and one of 1.5: the windows keep their logical layout while their pictures, icons and the
// formula are drawn at the screen's pixels, a move to another screen draws them at its ratio,
// and a print draws them again at its own.
#include "MainFormFixture.h"
#include "lumora/core/AtomState.h"
#include "lumora/core/Random.h"
#include "lumora/formulas/FormulaPictures.h"
#include "lumora/paint/DotIntensity.h"
#include "lumora/ui/D3dar.h"
#include "lumora/ui/Farbend.h"
#include "lumora/ui/Kugel.h"
#include "lumora/ui/Pktdi.h"
#include "lumora/ui/Psifkt.h"
#include "lumora/ui/Radial.h"
#include "DeviceRatio.h"
#include "MainWindowKit.h"
#include "PictureBox.h"

#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace lumora;

namespace {

using main_form_test::Find;

QScreen* ScreenOfRatio(double ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

QList<PictureWindow*> PictureWindows(TMainForm& form) {
    return {form.Form1(), form.Form2(), form.Form3(), form.Form5(), form.Form6()};
}

// The logical size a picture window's canvas must have: its client, less the colour scale.
QSize PictureSize(PictureWindow* window) {
    const QSize client = window->ClientSize();
    if (window->WindowNumber() == 3) return {client.width(), window->Picture().LogicalHeight()};
    return client;
}

void ExpectPicturesAt(TMainForm& form, double ratio) {
    for (PictureWindow* window : PictureWindows(form)) {
        const platform::Canvas& picture = window->Picture();
        const QString name = window->objectName();
        QVERIFY2(picture.DevicePixelRatio() == ratio, qPrintable(name));
        const QSize logical = PictureSize(window);
        QCOMPARE(QSize(picture.LogicalWidth(), picture.LogicalHeight()), logical);
        QCOMPARE(QSize(picture.Width(), picture.Height()),
                 QSize(picture.Px(logical.width()), picture.Px(logical.height())));
    }
}

// Moves the main window onto the screen of that ratio, as a teacher dragging it to a projector.
void MoveTo(TMainForm& form, double ratio) {
    QScreen* screen = ScreenOfRatio(ratio);
    QVERIFY(screen);
    form.showNormal();
    form.setGeometry(QRect(screen->geometry().topLeft(), QSize(1200, 780)));
    QTRY_COMPARE(platform::DevicePixelRatioOf(&form), ratio);
}

} // namespace

class TestHiDpiWindows : public QObject {
    Q_OBJECT

private slots:
    void init() {
        LumoraRandom().Seed(0);
        form_ = main_form_test::MakeStartedForm();
        QVERIFY(form_);
        QMetaObject::invokeMethod(form_.get(), "Button1Click");
    }
    void cleanup() { form_.reset(); }

    // The layout is that of a 1920 x 1080 screen in logical pixels; every picture has the pixels
    // of the projector, twice its logical size each way.
    void picturesHaveTheScreensPixels() {
        QCOMPARE(platform::DevicePixelRatioOf(form_.get()), 2.0);
        QCOMPARE(form_->State().UsableScreenHeight, 1080 - 89 - 24 - 20);
        ExpectPicturesAt(*form_, 2.0);
        // Drawn, not only sized: the dot picture has its white dots and yellow frame.
        const platform::Canvas& dots = form_->Form1()->Picture();
        int white = 0, yellow = 0;
        for (int y = 0; y < dots.Height(); ++y)
            for (int x = 0; x < dots.Width(); ++x) {
                white += dots.Pixel(x, y) == 0xffffffffu;
                yellow += dots.Pixel(x, y) == 0xffffff00u;
            }
        QVERIFY(white > 1000);
        QVERIFY(yellow > 1000);
    }

    // The redraw button, the window icon and the information box draw the atom at the screen's
    // pixels; the formula window shows a formula drawn at them, in the stored picture's logical
    // size.
    void iconsAndFormulaHaveTheScreensPixels() {
        const auto* button1 = Find<QPushButton>(*form_, "Button1");
        QVERIFY(button1);
        const QPixmap atom = button1->icon().pixmap(button1->iconSize(), 2.0);
        QCOMPARE(atom.size(), QSize(112, 112));
        QCOMPARE(atom.devicePixelRatio(), 2.0);
        QCOMPARE(form_->windowIcon().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));

        auto* formula = form_->Form4()->findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(formula);
        const QPixmap shown = formula->pixmap();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), QSize(400, 108));
        QCOMPARE(form_->Form4()->ClientSize(), QSize(202, 56));
        // Drawn at the ratio: finer than the stored picture enlarged, with as much ink.
        const QImage fine = shown.toImage().convertToFormat(QImage::Format_RGB32);
        const QImage enlarged =
            LoadFormulaPicture(QStringLiteral("FORMEL100"))
                .convertToFormat(QImage::Format_RGB32)
                .scaled(400, 108, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        int differing = 0, ink = 0, enlargedInk = 0;
        for (int y = 0; y < 108; ++y)
            for (int x = 0; x < 400; ++x) {
                differing += fine.pixel(x, y) != enlarged.pixel(x, y);
                ink += qGray(fine.pixel(x, y)) < 128;
                enlargedInk += qGray(enlarged.pixel(x, y)) < 128;
            }
        QVERIFY2(differing > ink / 10, qPrintable(QString::number(differing)));
        // Thin strokes of the finer picture: its ink within a third of the enlarged one's.
        QVERIFY2(std::abs(ink - enlargedInk) < enlargedInk / 3,
                 qPrintable(QStringLiteral("%1 vs %2").arg(ink).arg(enlargedInk)));
    }

    // On a screen of ratio 1 the pictures are made at 1 and drawn by the next tick; the formula
    // is the stored picture again. On one of 1.5 they get its pixels.
    void aMoveToAnotherScreenDrawsAtItsRatio() {
        MoveTo(*form_, 1.0);
        QTRY_COMPARE(form_->Form1()->Picture().DevicePixelRatio(), 1.0);
        QTRY_VERIFY(form_->State().RedrawDotIntensity);
        QMetaObject::invokeMethod(form_.get(), "Timer1Timer");
        ExpectPicturesAt(*form_, 1.0);
        QVERIFY(!form_->State().AnyRedrawFlag());
        auto* formula = form_->Form4()->findChild<QLabel*>(QStringLiteral("Image1"));
        QTRY_COMPARE(formula->pixmap().devicePixelRatio(), 1.0);
        QCOMPARE(
            formula->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            LoadFormulaPicture(QStringLiteral("FORMEL100")).convertToFormat(QImage::Format_RGB32));

        MoveTo(*form_, 1.5);
        QTRY_COMPARE(form_->Form1()->Picture().DevicePixelRatio(), 1.5);
        QMetaObject::invokeMethod(form_.get(), "Timer1Timer");
        ExpectPicturesAt(*form_, 1.5);
        QTRY_COMPARE(formula->pixmap().devicePixelRatio(), 1.5);
    }

    // A print at ratio 3 draws the dot picture again from the state and the generator as they
    // were for the picture on the screen: exactly the picture drawn at 3 directly, and the
    // program's generator is where the screen's drawing left it. The formula is drawn at 3 too.
    void aPrintDrawsThePicturesAgainAtItsRatio() {
        // The state and the generator of a fresh drawing of the dot window.
        const PseudoRandom before = LumoraRandom();
        const AtomState drawn = form_->State();
        QMetaObject::invokeMethod(form_.get(), "Button1Click");
        const std::uint32_t after = LumoraRandom().State();

        const QRect area = platform::ClientAreaBelowMenu(form_.get());
        const QImage printed =
            platform::RenderAtRatio(form_.get(), area, 3.0).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(LumoraRandom().State(), after);
        QCOMPARE(printed.size(), area.size() * 3);

        platform::PictureBox* box = form_->Form1()->Image1();
        platform::Canvas expected(box->width(), box->height(), 3.0);
        AtomState state = drawn;
        PseudoRandom random = before;
        PaintDotIntensity(expected, state, random);
        const QPoint origin = (box->mapTo(form_.get(), QPoint(0, 0)) - area.topLeft()) * 3;
        QImage region = printed.copy(QRect(origin, expected.Image().size()));
        region.setDevicePixelRatio(3.0);
        QCOMPARE(region, expected.Image());

        // The formula too is drawn at the print's pixels, not enlarged from the screen's.
        auto* label = form_->Form4()->findChild<QLabel*>(QStringLiteral("Image1"));
        const QImage formula = FormulaPictureAt(QStringLiteral("FORMEL100"), 3.0)
                                   .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(formula.size(), QSize(600, 162));
        const QPoint formulaOrigin = (label->mapTo(form_.get(), QPoint(0, 0)) - area.topLeft()) * 3;
        QImage printedFormula = printed.copy(QRect(formulaOrigin, formula.size()));
        printedFormula.setDevicePixelRatio(3.0);
        QCOMPARE(printedFormula, formula);
    }

private:
    std::unique_ptr<TMainForm> form_;
};

int main(int argc, char* argv[]) {
    // The off-screen platform orders the screens by name and makes the first the primary one:
    // the projector.
    main_form_test::AnswerBoxesWithOk();
    return main_form_test::RunOnScreen<TestHiDpiWindows>("screens_hidpi.json", argc, argv);
}

#include "tst_hidpi_windows.moc"
