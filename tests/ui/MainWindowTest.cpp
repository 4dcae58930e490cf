/*
 * Tests the launcher and the tool windows it opens. It covers the start-up state, opening tools by
 * menu, picture button or Alt mnemonic, modal About and References, the icon, button placement for
 * more tools, menu and window texts, and error-text punctuation. The end-to-end tests re-run this
 * same executable with "--child" and a mode. main then hands control to RunChild, which queues its
 * actions on a zero-delay timer and enters the real start-up through RunCalderix. The parent
 * checks the child's exit code and stderr. In-process slots each get a fresh FormsFixture with
 * MainForm shown.
 */
#include "AboutUnit.h"
#include "PropUnit.h"
#include "RefUnit.h"
#include "StTabUnit.h"
#include "StartUp.h"
#include "ToolWindows.h"
#include "UiSupport.h"
#include "pipe/PipeUnit.h"
#include "ui/kit/Design.h"
#include "ui/kit/Pictures.h"
#include "ui/nozzle/NozConUnit.h"
#include "ui/nozzle/NozDivUnit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

// QHash::value gives nullptr for a name not in the table, RefForm included; callers look up
// RefForm only by the recorded modal name.
QWidget *FormNamed(const QString &name)
{
    const QHash<QString, QWidget *> forms = {{"StTabForm", StTabForm},
                                             {"NozConForm", NozConForm},
                                             {"NozDivForm", NozDivForm},
                                             {"PipeForm", PipeForm},
                                             {"PropForm", PropForm}};
    return forms.value(name);
}

// Child process modes: the real start-up, driven from a timer.
int RunChild(const QString &mode)
{
    // A zero-delay timer runs once the event loop that RunCalderix starts is running, so the
    // actions happen inside the real start-up.
    if (mode == QLatin1String("close-main")) {
        QTimer::singleShot(0, [] {
            MainForm->OpenTool(ToolOf("smnStTab"));
            MainForm->OpenTool(ToolOf("ssmnCon"));
            // Closing the launcher must end the whole process; the parent expects status 0 even
            // with tool windows open.
            MainForm->close();
        });
    } else if (mode == QLatin1String("missing-file")) {
        QTimer::singleShot(0, [] {
            // Messages go to stderr as "[caption|text]", the form the parent searches for.
            SetMessageService([](const std::string &text, const std::string &caption) {
                std::fprintf(stderr, "[%s|%s]", caption.c_str(), text.c_str());
            });
            MainForm->OpenTool(ToolOf("smnStTab"));
            // These are the same group choices as the locale mode; only the table directory
            // differs, and there it holds no steam file.
            Choose(StTabForm, "RadioGroup1", 1);
            Choose(StTabForm, "RadioGroup2", 0);
            EditOf(StTabForm, "Value")->setText(QStringLiteral("100"));
            ButtonOf(StTabForm, "btGetProp")->click();
        });
    } else if (mode == QLatin1String("locale")) {
        QTimer::singleShot(0, [] {
            MainForm->OpenTool(ToolOf("smnStTab"));
            Choose(StTabForm, "RadioGroup1", 1);
            Choose(StTabForm, "RadioGroup2", 0);
            // The comma is a decimal separator only under the de_DE locale the parent sets, so the
            // result depends on the locale being honoured.
            EditOf(StTabForm, "Value")->setText(QStringLiteral("99,5"));
            ButtonOf(StTabForm, "btGetProp")->click();
            // Square brackets mark the label text so the parent can find it among other stderr
            // output.
            std::fprintf(stderr, "[%s]", qPrintable(Text(StTabForm, "lblTemp")));
            MainForm->close();
        });
    }
    // The child's exit status is whatever the real start-up returns.
    return RunCalderix();
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormsFixture> m_forms;

    // Starts this executable in child mode with the offscreen platform and LC_ALL set to locale
    // ("C" unless given). It waits up to 20 seconds and returns the exit code, or -1 after a
    // crash.
    int runChild(const QString &mode, const QString &dir, QByteArray *err = nullptr,
                 const QString &locale = QStringLiteral("C"))
    {
        QProcess child;
        child.setWorkingDirectory(dir);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LC_ALL"), locale);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode});
        // QVERIFY returns from the enclosing function, which must return void; wrapping it in a
        // lambda lets runChild, which returns int, record a timeout and go on.
        [&] {
            QVERIFY(child.waitForFinished(20000));
        }();
        // Channels are kept separate, so err holds only stderr.
        if (err)
            *err = child.readAllStandardError();
        // A crash maps to -1, which can never equal the expected 0 or 1.
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    }

private slots:
    void init()
    {
        m_forms = std::make_unique<FormsFixture>();
        // Every slot starts with the launcher visible; startsWithLauncherAlone checks that nothing
        // else is.
        MainForm->show();
    }
    void cleanup() { m_forms.reset(); }

    void startsWithLauncherAlone()
    {
        QCOMPARE(MainForm->windowTitle(), QStringLiteral("Calderix"));
        for (QWidget *form :
             {static_cast<QWidget *>(StTabForm), static_cast<QWidget *>(PipeForm),
              static_cast<QWidget *>(NozConForm), static_cast<QWidget *>(RefForm),
              static_cast<QWidget *>(AboutForm), static_cast<QWidget *>(NozDivForm)})
            QVERIFY(!form->isVisible());
        QVERIFY(MainForm->isVisible());
        QCOMPARE(MainForm->focusWidget(), ButtonOf(MainForm, "ExitBtn"));
    }

    void opensModeless_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("form");
        QTest::newRow("menuSteamTables") << "smnStTab"
                                         << "StTabForm";
        QTest::newRow("buttonSteamTables") << "StmTabBtn"
                                           << "StTabForm";
        QTest::newRow("menuConvergent") << "ssmnCon"
                                        << "NozConForm";
        QTest::newRow("buttonConvergent") << "SpeedButton1"
                                          << "NozConForm";
        QTest::newRow("menuDivergent") << "ssmnDiv"
                                       << "NozDivForm";
        QTest::newRow("buttonDivergent") << "SpeedButton2"
                                         << "NozDivForm";
        QTest::newRow("menuPipe") << "smnPipe"
                                  << "PipeForm";
        QTest::newRow("buttonPipe") << "SpeedButton3"
                                    << "PipeForm";
        QTest::newRow("menuProperties") << "smnProp"
                                        << "PropForm";
        QTest::newRow("buttonProperties") << "SpeedButton4"
                                          << "PropForm";
    }

    void opensModeless()
    {
        QFETCH(QString, control);
        QFETCH(QString, form);
        // The control name may be a menu action or a picture button; an action is tried first.
        auto activate = [&] {
            if (auto *action = MainForm->findChild<QAction *>(control))
                action->trigger();
            else
                MainForm->findChild<QPushButton *>(control)->click();
        };
        activate();
        activate(); // a second time only brings it to the front
        QWidget *window = FormNamed(form);
        QVERIFY(window->isVisible());
        QVERIFY(window->isEnabled());
        QVERIFY(!window->isModal());
        int shown = 0;
        // Counting visible top-level widgets by name shows that the second activation reused the
        // window rather than opening another.
        for (QWidget *w : QApplication::topLevelWidgets())
            shown += w->isVisible() && w->objectName() == form;
        QCOMPARE(shown, 1);
    }

    void mnemonicsOpenWindows_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("form");
        QTest::newRow("altOS") << QList<int>{Qt::Key_O, Qt::Key_S} << "StTabForm";
        QTest::newRow("altOND") << QList<int>{Qt::Key_O, Qt::Key_N, Qt::Key_D} << "NozDivForm";
        QTest::newRow("altOR") << QList<int>{Qt::Key_O, Qt::Key_R} << "PropForm";
        QTest::newRow("altHR") << QList<int>{Qt::Key_H, Qt::Key_R} << "RefForm";
    }

    void mnemonicsOpenWindows()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, form);
        // Alt keys reach the menu bar only while the launcher is the active window.
        MainForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(MainForm));
        QTest::keyClick(MainForm, Qt::Key(keys.first()), Qt::AltModifier);
        QString modal;
        for (int i = 1; i < keys.size(); ++i) {
            // Each further key goes to the open popup, so the test waits until one appears.
            QTRY_VERIFY(QApplication::activePopupWidget());
            // For References the last key opens a modal window whose event loop blocks keyClick.
            // The timer fires inside that loop, records the window's name and closes it, which
            // lets keyClick return.
            QTimer::singleShot(0, [&] { // a modal window is closed from its own event loop
                if (QWidget *w = QApplication::activeModalWidget()) {
                    modal = w->objectName();
                    w->close();
                }
            });
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(keys[i]));
        }
        // References is modal and closed at once, so it is checked by the recorded name; the other
        // windows stay visible.
        if (form == QLatin1String("RefForm"))
            QTRY_COMPARE(modal, form);
        else
            QTRY_VERIFY(FormNamed(form)->isVisible());
    }

    // Desktops ask for the window icon from 16 to 256 pixels; each size is drawn, not scaled.
    void windowIconAtEverySize()
    {
        // The pixel tested sits at mid-width, height/16 above the bottom edge. For 16 that is (8,
        // 14); for 256 it is (128, 239).
        const QIcon icon = Pictures::AppIcon();
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(256, 256)));
        for (const QSize &size : sizes) {
            const QImage image = icon.pixmap(size).toImage();
            // Each available size must come back at exactly that size, not smaller.
            QCOMPARE(image.size(), size);
            QCOMPARE(image.pixelColor(size.width() / 2, size.height() - 1 - size.height() / 16),
                     QColor(Qt::black)); // the drawing's base bar, not a blank
        }
    }

    void pictureButtonsTakeNoFocus()
    {
        for (const char *name :
             {"StmTabBtn", "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4"}) {
            auto *button = MainForm->findChild<QPushButton *>(QString::fromLatin1(name));
            // With NoFocus, clicking a picture button leaves keyboard focus where it was.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(button->text().isEmpty());
            // The buttons carry no text, so the accessible name is their only spoken label.
            QVERIFY(!button->accessibleName().isEmpty());
        }
    }

    // One row of the tool table gives a tool its button, with its picture and tooltip, its menu
    // item and its window.
    void everyToolHasAButtonAMenuItemAndAWindow()
    {
        NeedForms();
        for (const ToolWindow &tool : ToolWindows()) {
            // Every field checked comes from one ToolWindows entry: button name, title, place
            // index, menu name and window.
            auto *button = qobject_cast<QPushButton *>(ButtonOf(MainForm, tool.buttonName));
            QCOMPARE(button->toolTip(), QString::fromUtf8(tool.title));
            QVERIFY(!button->icon().isNull());
            const QRect place = TMainForm::ButtonPlace(tool.button);
            // The button's geometry must be what Design::Rect makes of the logical rectangle
            // ButtonPlace gives for the tool's index.
            QCOMPARE(button->geometry(),
                     Design::Rect(place.x(), place.y(), place.width(), place.height()));
            auto *item = MainForm->findChild<QAction *>(QString::fromLatin1(tool.menuName));
            QVERIFY2(item, tool.menuName);
            item->trigger();
            // The window is checked for null before its visibility is read.
            QVERIFY(tool.window() && tool.window()->isVisible());
        }
    }

    // Tools beyond a row of five start a second row: the first row stays where it is, Exit moves
    // down with the rows, and nine tools still fit a 1280 x 1024 screen at scale 2.
    void theLauncherMakesRoomForMoreTools()
    {
        // From these rows: buttons step 88 across (24 to 376 over four steps) and rows step 88
        // down (80 to 168). The sixth tool, index 5, starts row two under the first. Client height
        // grows by the same 88, from 217 to 305.
        QCOMPARE(TMainForm::ButtonPlace(0), QRect(24, 80, 65, 65));
        QCOMPARE(TMainForm::ButtonPlace(4), QRect(376, 80, 65, 65));
        QCOMPARE(TMainForm::ButtonPlace(5), QRect(24, 168, 65, 65));
        QCOMPARE(TMainForm::ButtonPlace(8), QRect(288, 168, 65, 65));
        QCOMPARE(TMainForm::ClientSize(5), QSize(467, 217));
        QCOMPARE(TMainForm::ClientSize(9), QSize(467, 305));
        // Whatever the launcher adds to its five-tool client height, menu bar and frame, is kept
        // and added to the nine-tool height. Doubling stands for scale 2 on a 1024-pixel screen
        // less 64 for a panel.
        const int menuAndFrame = MainForm->height() - Design::Px(217);
        QVERIFY(2 * (Design::Px(305) + menuAndFrame) < 1024 - 64); // a panel may take 64
    }

    void aboutAndReferencesAreModal_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("form");
        QTest::newRow("about") << "smAbout"
                               << "AboutForm";
        QTest::newRow("references") << "smnRef"
                                    << "RefForm";
    }

    void aboutAndReferencesAreModal()
    {
        QFETCH(QString, action);
        QFETCH(QString, form);
        QString modal;
        // The modal window's event loop blocks trigger, so this timer fires inside it. If the
        // window opened non-modal, trigger would return first, modal would stay empty and the
        // compare would fail.
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            modal = w ? w->objectName() : QString();
            if (w)
                w->close();
        });
        MainForm->findChild<QAction *>(action)->trigger();
        QCOMPARE(modal, form);
    }

    // What the window manager shows at every opening, not only the first: blank, not the
    // application's name (which an empty native title would get).
    void referencesTitleBlankAtEveryOpening()
    {
        QStringList titles;
        for (int opening = 0; opening < 3; ++opening) {
            // RefForm is the timer's context; windowHandle gives the native title the window
            // manager receives. One timer is queued per opening and runs inside that opening's
            // modal loop.
            QTimer::singleShot(0, RefForm, [&] {
                titles << RefForm->windowHandle()->title();
                RefForm->close();
            });
            MainForm->findChild<QAction *>(QStringLiteral("smnRef"))->trigger();
        }
        // Three titles show that every opening was modal and was closed by its own timer.
        QCOMPARE(titles.size(), 3);
        for (const QString &title : std::as_const(titles)) {
            // The title must be non-empty but only whitespace: blank to the user, yet not empty.
            QVERIFY2(!title.isEmpty() && title.trimmed().isEmpty(), qPrintable(title));
        }
        // The widget's own title stays empty; only the native title is padded.
        QCOMPARE(RefForm->windowTitle(), QString());
    }

    void menuTexts()
    {
        const QList<QPair<QString, QString>> items
            = {{"smnStTab", "&Steam Tables"}, {"smnProp", "Steam P&roperties"},
               {"ssmnCon", "&Convergent"},    {"ssmnDiv", "Convergent-&Divergent"},
               {"smnPipe", "&Pipe Flow"},     {"smAbout", "&About"},
               {"smnRef", "&References"}};
        for (const auto &[name, text] : items)
            QCOMPARE(MainForm->findChild<QAction *>(name)->text(), text);
        QCOMPARE(MainForm->findChild<QMenu *>(QStringLiteral("mnOptions"))->title(),
                 QStringLiteral("&Options"));
        QCOMPARE(MainForm->findChild<QMenu *>(QStringLiteral("mnHelp"))->title(),
                 QStringLiteral("&Help"));
    }

    void windowTitles()
    {
        QCOMPARE(PipeForm->windowTitle(),
                 QStringLiteral("Compressible Flow through Pipes  (Isothermal)"));
        QCOMPARE(NozConForm->windowTitle(), QStringLiteral("Steam Flow through Convergent Nozzle"));
        QCOMPARE(NozDivForm->windowTitle(),
                 QStringLiteral("Flow through Convergent - Divergent Nozzle"));
        // AboutForm's title is its object name.
        QCOMPARE(AboutForm->windowTitle(), QStringLiteral("AboutForm"));
        QCOMPARE(RefForm->windowTitle(), QString());
        QCOMPARE(ButtonOf(PipeForm, "CalcBtn")->text(), QStringLiteral("CALCULATE"));
        QCOMPARE(LabelOf(RefForm, "Label2")->text(), QStringLiteral("U.K. Steam Tables, 1970"));
    }

    void errorText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // From these rows, ErrorText adds a full stop unless the message ends in '.', ')' or ',';
        // a letter, a digit or '/' gets one, and an empty message stays empty.
        QTest::newRow("letter") << "'abc' is not a valid floating point value"
                                << "'abc' is not a valid floating point value.";
        QTest::newRow("digit") << "error 1"
                               << "error 1.";
        QTest::newRow("fullStop") << "done."
                                  << "done.";
        QTest::newRow("bracket") << "(done)"
                                 << "(done)";
        QTest::newRow("comma") << "a,"
                               << "a,";
        QTest::newRow("slash") << "a/"
                               << "a/.";
        QTest::newRow("empty") << ""
                               << "";
    }

    void errorText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorText(message), shown);
    }

    void closingLauncherEndsWithStatusZero()
    {
        // The child runs in a directory the fixture fills with the real steam table.
        RealTableDir dir;
        QCOMPARE(runChild(QStringLiteral("close-main"), QString::fromStdString(dir.path())), 0);
    }

    void decimalSeparatorComesFromTheLocale()
    {
        RealTableDir dir;
        QByteArray err;
        // LC_ALL de_DE.UTF-8 makes the child parse and show numbers with a decimal comma.
        QCOMPARE(runChild(QStringLiteral("locale"), QString::fromStdString(dir.path()), &err,
                          QStringLiteral("de_DE.UTF-8")),
                 0);
        QVERIFY2(err.contains("[99,5]"), err.constData());
    }

    void missingTableEndsWithStatusOne()
    {
        // A directory without the steam file, so the real start-up must report the failure and
        // exit with status 1.
        ScopedTableDir empty;
        QByteArray err;
        QCOMPARE(
            runChild(QStringLiteral("missing-file"), QString::fromStdString(empty.path()), &err),
            1);
        // Only the start of the message is compared, because the searched path after "Looked in: "
        // depends on the temporary directory.
        QVERIFY2(err.contains("[Message|Failed to open steam file, 'binpstm.bin'\nLooked in: "),
                 err.constData());
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Child mode needs exactly two arguments; any other command line runs the test suite. The
    // QApplication exists in both cases.
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return RunChild(QString::fromLocal8Bit(argv[2]));
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
