// What start-up does to show the launcher sooner leaves the program as it was: the style's
// icons, the fonts asked for, and the font thread ends whatever the program does.

#include "Design.h"
#include "FontWarmUp.h"
#include "LaunchStyle.h"

#include <QApplication>
#include <QFontDatabase>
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

    // Each row names families of its own: a family's choice is kept once made.
    void fontsAskForAnInstalledFamily_data()
    {
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.size() >= 2);
        const QString first = families.constFirst().section(QStringLiteral(" ["), 0, 0);
        const QString last = families.constLast().section(QStringLiteral(" ["), 0, 0);
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("substitutes");
        QTest::addColumn<QString>("asked");
        QTest::newRow("installedFamily") << first << QStringList{} << first;
        QTest::newRow("installedFamilyBeforeItsSubstitutes")
            << last << QStringList{QStringLiteral("Calderix None A"), first} << last;
        QTest::newRow("firstInstalledSubstitute")
            << QStringLiteral("Calderix None B")
            << QStringList{QStringLiteral("Calderix None C"), last, first} << last;
        QTest::newRow("noSubstituteInstalled")
            << QStringLiteral("Calderix None D") << QStringList{QStringLiteral("Calderix None E")}
            << QStringLiteral("Calderix None D");
    }

    void fontsAskForAnInstalledFamily()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, substitutes);
        QFETCH(QString, asked);
        QFont::insertSubstitutions(family, substitutes);
        // One family alone, named as Qt names substitutes (in lower case: Qt's matching ignores
        // case).
        for (const QFont &font : {Design::FontOf(family), Design::Font(13, false, family)}) {
            QCOMPARE(font.families().size(), 1);
            QCOMPARE(font.family().toLower(), asked.toLower());
        }
        QFont::removeSubstitutions(family);
    }

    void fontThreadEnds_data()
    {
        QTest::addColumn<bool>("applicationMade");
        QTest::newRow("destroyedBeforeTheApplicationIsMade") << false;
        QTest::newRow("waitedForAfterFillingTheDatabase") << true;
    }

    void fontThreadEnds()
    {
        QFETCH(bool, applicationMade);
        {
            FontWarmUp fonts;
            if (applicationMade) {
                fonts.fillDatabase();
                fonts.wait();
            }
        }
        QVERIFY(!QFontDatabase::families().isEmpty());
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
