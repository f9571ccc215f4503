// Tests of the trajectory window in the presentation mode on the screens of a classroom: opened
// in the mode it is laid out as when switched into the mode, maximized and shown normal, and
// switched back it is laid out as when opened without the mode.
#include "KestavoFormFixture.h"
#include "PixelCounts.h"
#include "Presentation.h"
#include "ScreenSize.h"
#include "kestavo/ui/Berech.h"

using platform::Presentation;

namespace {

// The window and its picture as it stands (maximized), then shown normal.
struct Layout {
    QRect maximized;
    QImage maximizedPicture;
    QRect normal;
    QSize normalPicture;
};

Layout LayoutOf(TBerechnungwindow& window) {
    Layout seen{window.geometry(), window.View().Image().copy(), {}, {}};
    window.showNormal();
    QCoreApplication::processEvents();
    seen.normal = window.geometry();
    seen.normalPicture = window.View().Image().size();
    window.showMaximized();
    QCoreApplication::processEvents();
    return seen;
}

QString Differences(const Layout& got, const Layout& expected) {
    QStringList differ;
    const auto rect = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    if (got.maximized != expected.maximized)
        differ << QStringLiteral("maximized %1, expected %2").arg(rect(got.maximized), rect(expected.maximized));
    if (const int pixels = pixel_test::DifferingPixels(got.maximizedPicture, expected.maximizedPicture))
        differ << QStringLiteral("maximized picture differs in %1 pixels").arg(pixels);
    if (got.normal != expected.normal)
        differ << QStringLiteral("normal %1, expected %2").arg(rect(got.normal), rect(expected.normal));
    if (got.normalPicture != expected.normalPicture)
        differ << QStringLiteral("normal picture %1x%2, expected %3x%4")
                      .arg(got.normalPicture.width()).arg(got.normalPicture.height())
                      .arg(expected.normalPicture.width()).arg(expected.normalPicture.height());
    return differ.join(QStringLiteral("; "));
}

// A fresh program in the Trajectory mode, the presentation mode on or off before it starts.
std::unique_ptr<TKestavoForm> OpenTrajectory(bool presentation) {
    Presentation::SetOn(presentation);
    auto form = kestavo_test::MakeForm();
    if (!form) return nullptr;
    form->BerechnungClick();
    QCoreApplication::processEvents();
    return form;
}

} // namespace

class TrajectoryPresentationTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        Presentation::SetOn(false);
        kestavo_test::FlushDeletes();
    }

    void openedInTheModeAsSwitchedIntoIt() {
        kestavo_test::Boxes boxes;
        Layout normal, presenting;
        {
            const auto form = OpenTrajectory(false);
            QVERIFY(form);
            normal = LayoutOf(*form->Berechnungwindow());
        }
        {
            const auto form = OpenTrajectory(true);
            QVERIFY(form);
            presenting = LayoutOf(*form->Berechnungwindow());
        }
        const auto form = OpenTrajectory(false);
        QVERIFY(form);
        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        const QString on = Differences(LayoutOf(*form->Berechnungwindow()), presenting);
        QVERIFY2(on.isEmpty(), qPrintable(QStringLiteral("switched on: ") + on));
        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        const QString off = Differences(LayoutOf(*form->Berechnungwindow()), normal);
        QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("switched off: ") + off));
    }
};

int main(int argc, char* argv[]) {
    return platform::RunOnClassroomScreens<TrajectoryPresentationTest>(argc, argv);
}

#include "tst_trajectory_presentation.moc"
