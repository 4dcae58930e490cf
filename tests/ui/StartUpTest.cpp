// What start-up does to show the launcher sooner leaves the program as it was: the style's
// icons.

#include "LaunchStyle.h"

#include <QApplication>
#include <QTest>

class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    void styleIconsAsTheBaseStyleDrawsThem_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("which");
        QTest::newRow("menuBarArrowHorizontal") << QStyle::SP_ToolBarHorizontalExtensionButton;
        QTest::newRow("menuBarArrowVertical") << QStyle::SP_ToolBarVerticalExtensionButton;
        QTest::newRow("otherIcons") << QStyle::SP_MessageBoxCritical;
    }

    void styleIconsAsTheBaseStyleDrawsThem()
    {
        QFETCH(QStyle::StandardPixmap, which);
        const LaunchStyle style;
        QCOMPARE(style.baseStyle()->name(), QApplication::style()->name());
        const QIcon ours = style.standardIcon(which);
        const QIcon base = QApplication::style()->standardIcon(which);
        QCOMPARE(ours.availableSizes(), base.availableSizes());
        for (const QSize size : {QSize(8, 16), QSize(16, 16), QSize(32, 32)})
            QCOMPARE(ours.pixmap(size).toImage(), base.pixmap(size).toImage());
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
