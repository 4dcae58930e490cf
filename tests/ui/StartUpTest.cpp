// What start-up does to show the launcher sooner leaves the program as it was: the style's
// icons, the fonts asked for (the same faces), and the font thread ends whatever the program
// does.

#include "FontWarmUp.h"
#include "LaunchStyle.h"
#include "ui/kit/Design.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMap>
#include <QTest>

#include <fontconfig/fontconfig.h>

namespace {

// For each family, its foundries and whether each offers it in a Type 1 file, from fontconfig.
QMap<QString, QMap<QString, bool>> FoundriesOffering()
{
    QMap<QString, QMap<QString, bool>> families;
    // An empty pattern matches every installed font; only family, foundry and format are fetched.
    FcPattern *all = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, FC_FOUNDRY, FC_FONTFORMAT, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, all, objects);
    // A null font set leaves the loop at once and returns an empty map.
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *family = nullptr, *foundry = nullptr, *format = nullptr;
        // A font missing any of the three properties is skipped.
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch
            && FcPatternGetString(fonts->fonts[i], FC_FOUNDRY, 0, &foundry) == FcResultMatch
            && FcPatternGetString(fonts->fonts[i], FC_FONTFORMAT, 0, &format) == FcResultMatch) {
            // operator[] inserts false on first sight; OR-ing then keeps true once any file of
            // that family and foundry is Type 1.
            bool &type1 = families[QString::fromUtf8(reinterpret_cast<char *>(family))]
                                  [QString::fromUtf8(reinterpret_cast<char *>(foundry))];
            type1 = type1 || qstrcmp(reinterpret_cast<char *>(format), "Type 1") == 0;
        }
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
    return families;
}

} // namespace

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
        // The launch style must wrap the application's style, and its icons must match that
        // style's at every size, including the non-square 8×16.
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
        // Qt may list a family as "Name [Foundry]"; section cuts the name off before " [".
        const QString first = families.constFirst().section(QStringLiteral(" ["), 0, 0);
        const QString last = families.constLast().section(QStringLiteral(" ["), 0, 0);
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("substitutes");
        QTest::addColumn<QString>("asked");
        QTest::newRow("installedFamily") << first << QStringList{} << first;
        // An installed family is asked for itself even when its substitutes come first in the
        // list.
        QTest::newRow("installedFamilyBeforeItsSubstitutes")
            << last << QStringList{QStringLiteral("Calderix None A"), first} << last;
        // An uninstalled family takes its first installed substitute: "last", skipping the
        // uninstalled C.
        QTest::newRow("firstInstalledSubstitute")
            << QStringLiteral("Calderix None B")
            << QStringList{QStringLiteral("Calderix None C"), last, first} << last;
        // When no substitute is installed, the family's own name is asked for.
        QTest::newRow("noSubstituteInstalled")
            << QStringLiteral("Calderix None D") << QStringList{QStringLiteral("Calderix None E")}
            << QStringLiteral("Calderix None D");
    }

    void fontsAskForAnInstalledFamily()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, substitutes);
        QFETCH(QString, asked);
        // Substitutions are process-wide, so they are removed after each row.
        QFont::insertSubstitutions(family, substitutes);
        // One family alone, named as Qt names substitutes (in lower case: Qt's matching ignores
        // case), perhaps with a foundry (fontsAvoidType1Files).
        for (const QFont &font : {Design::FontOf(family), Design::Font(13, false, family)}) {
            QCOMPARE(font.families().size(), 1);
            QCOMPARE(font.family().section(QStringLiteral(" ["), 0, 0).toLower(), asked.toLower());
        }
        QFont::removeSubstitutions(family);
    }

    void fontsAvoidType1Files_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("foundry");
        const QMap<QString, QMap<QString, bool>> families = FoundriesOffering();
        // Returns the first family, in map order, that some foundry offers outside Type 1 and,
        // with type1Too, that another foundry offers in Type 1; with false, no foundry may offer
        // it in Type 1.
        const auto find = [&](bool type1Too) {
            for (auto family = families.begin(); family != families.end(); ++family)
                if (family->values().contains(true) == type1Too && family->values().contains(false))
                    return family.key();
            return QString();
        };
        const QString both = find(true);
        const QString notType1 = find(false);
        if (both.isEmpty() || notType1.isEmpty())
            QSKIP("no family here in Type 1 and another format (fonts-urw-base35 has some)");
        // key(false) gives the first foundry offering the family outside Type 1, the one the font
        // should ask for.
        QTest::newRow("familyInType1AndOtherFormats") << both << families[both].key(false);
        QTest::newRow("familyInNoType1File") << notType1 << QString();
    }

    void fontsAvoidType1Files()
    {
        QFETCH(QString, family);
        QFETCH(QString, foundry);
        const QString asked = Design::FontOf(family).family();
        QCOMPARE(asked.section(QStringLiteral(" ["), 0, 0), family);
        // For "Name [Foo]", section 1 gives "Foo]" and chopped(1) drops the bracket; with no
        // foundry expected the section is empty and nothing is chopped.
        QCOMPARE(asked.section(QStringLiteral(" ["), 1).chopped(foundry.isEmpty() ? 0 : 1),
                 foundry);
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
        // Either way the font database must still list families afterwards.
        QVERIFY(!QFontDatabase::families().isEmpty());
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
