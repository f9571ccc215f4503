// Tests of Lumora's main window on the smallest screen it is used on, 640 x 480.
#include "MainFormFixture.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace lumora;

class TestMainFormSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 640, 480));
    }

    // "Arrange Icons" lines the six icons up from the bottom left, in rows that fit the width.
    void arrangeIconsWrapsIntoRowsThatFit() {
        auto form = main_form_test::MakeStartedForm();
        QVERIFY(form);
        QMdiArea* area = form->MdiArea();
        main_form_test::Find<QAction>(*form, "WindowMinimizeItem")->trigger();
        // Scatter the icons first.
        int offset = 0;
        for (QMdiSubWindow* window : area->subWindowList()) {
            QVERIFY(window->isMinimized());
            window->move(offset, offset / 2);
            offset += 40;
        }
        QAction* arrange = main_form_test::Find<QAction>(*form, "WindowArrangeItem");
        QVERIFY(arrange->isEnabled());
        arrange->trigger();

        const QRect viewport(QPoint(0, 0), area->viewport()->size());
        const QList<QMdiSubWindow*> icons = area->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(icons.size(), 6);
        QSet<int> rowBottoms;
        for (qsizetype i = 0; i < icons.size(); ++i) {
            const QRect icon = icons[i]->geometry();
            QVERIFY2(viewport.contains(icon), qPrintable(icons[i]->objectName()));
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY2(
                    !icon.intersects(icons[j]->geometry()),
                    qPrintable(icons[i]->objectName() + QLatin1Char(' ') + icons[j]->objectName()));
            rowBottoms.insert(icon.bottom());
        }
        // The first icon stands at the bottom left; six icons need more than one row here.
        QCOMPARE(icons.first()->geometry().bottomLeft(), viewport.bottomLeft());
        QVERIFY(rowBottoms.size() > 1);
        // Each row after the first starts at the left edge again.
        for (qsizetype i = 1; i < icons.size(); ++i)
            if (icons[i]->geometry().bottom() != icons[i - 1]->geometry().bottom())
                QCOMPARE(icons[i]->geometry().left(), 0);
    }
};

int main(int argc, char* argv[]) {
    return main_form_test::RunOnScreen<TestMainFormSmallScreen>("screen640x480.json", argc, argv);
}

#include "tst_mainform_smallscreen.moc"
