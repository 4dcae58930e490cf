#include "RememberInputs.h"
#include "UiSupport.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <sys/stat.h>

#include <random>

namespace {

// What a user leaves in the windows: each radio choice, the text of each field one can type into,
// and each window's place, by name. Found the way a person sees them, window by window.
using Snapshot = QMap<QString, QString>;

QList<QWidget *> ToolWindows()
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::Window && !w->objectName().isEmpty())
            windows << w;
    return windows;
}

Snapshot Take()
{
    Snapshot shot;
    for (QWidget *w : ToolWindows()) {
        const QString name = w->objectName() + QLatin1Char('/');
        shot[name + QStringLiteral("place")] = QDebug::toString(w->pos());
        for (const RadioGroup *group : w->findChildren<RadioGroup *>())
            shot[name + group->objectName()] = QString::number(group->ItemIndex());
        for (const QLineEdit *field : w->findChildren<QLineEdit *>())
            if (!field->isReadOnly() && !field->objectName().isEmpty())
                shot[name + field->objectName()] = field->text();
    }
    return shot;
}

// Changes everything a user could: the last item of every group, a number in every field and a
// place of its own for every window, each on the screen.
void ChangeEverything()
{
    int k = 0;
    const QPoint corner = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    for (QWidget *w : ToolWindows()) {
        for (RadioGroup *group : w->findChildren<RadioGroup *>()) {
            int last = 0;
            while (group->Item(last + 1))
                ++last;
            group->Item(last)->click();
        }
        for (QLineEdit *field : w->findChildren<QLineEdit *>())
            if (!field->isReadOnly() && !field->objectName().isEmpty())
                field->setText(QStringLiteral("%1.5").arg(++k));
        w->move(corner + QPoint(10 + 7 * k, 20 + 3 * k));
    }
}

QAction *RememberItem()
{
    auto *item = MainForm->findChild<QAction *>(QStringLiteral("smnRemember"));
    Q_ASSERT(item);
    return item;
}

// Whether each action a menu gains is checkable at the moment it joins: what a screen reader is
// told of its role.
class JoinWatcher : public QObject
{
public:
    QList<bool> checkableOnJoining;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ActionAdded)
            checkableOnJoining << static_cast<QActionEvent *>(event)->action()->isCheckable();
        return QObject::eventFilter(watched, event);
    }
};

QString SettingsFolder;

QString SettingsFile()
{
    return SettingsFolder + QStringLiteral("/org.calderix.Calderix.conf");
}

enum class InPlace { File, Folder, Fifo };

// Set in the second run of a row, where the settings folder is a read-only mount.
constexpr char ReadOnlyFolder[] = "CALDERIX_READ_ONLY_SETTINGS";

const QByteArray GoodFile = "[General]\nRememberInputs=true\n[StTabForm]\nValue=42\n";

QByteArray RandomBytes(int size)
{
    std::mt19937 bits(36); // the same bytes every run
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = char(bits() & 0xff);
    return bytes;
}

RecordedMessage Replaced()
{
    return {QStringLiteral("The settings file %1 could not be read as Calderix settings; it has "
                           "been replaced so that the inputs can be remembered.")
                .arg(SettingsFile())
                .toStdString(),
            "Remember Inputs"};
}

RecordedMessage CannotRemember(const QString &why)
{
    return {QStringLiteral("Inputs cannot be remembered: could not write %1: %2")
                .arg(SettingsFile(), why)
                .toStdString(),
            "Remember Inputs"};
}

} // namespace

Q_DECLARE_METATYPE(InPlace)

class RememberInputsTest : public QObject
{
    Q_OBJECT

    static void FilesNotOurs()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("byteOrderMark") << "\xEF\xBB\xBF" + GoodFile;
        QTest::newRow("randomBytesAfterGoodLine") << GoodFile + RandomBytes(4096);
        QTest::newRow("randomBytes") << RandomBytes(4096);
    }

    std::unique_ptr<QTemporaryDir> m_settings;
    UiRecorder m_rec;

    void recreate()
    {
        SaveWindows();
        DestroyForms();
        CreateForms();
    }

private slots:
    // Each test starts with no settings file at all.
    void init()
    {
        m_settings = std::make_unique<QTemporaryDir>();
        SettingsFolder = m_settings->path();
        SetSettingsFolder(SettingsFolder);
        CreateForms();
        m_rec.clear();
    }
    void cleanup()
    {
        DestroyForms();
        m_settings.reset();
    }

    void itemUnderOptionsIsOffByDefault()
    {
        auto *options = MainForm->findChild<QMenu *>(QStringLiteral("mnOptions"));
        QVERIFY(options->actions().contains(RememberItem()));
        QCOMPARE(RememberItem()->text(), QStringLiteral("Remember &Inputs"));
        QVERIFY(RememberItem()->isCheckable());
        QVERIFY(!RememberItem()->isChecked());
        const Snapshot before = Take();
        ChangeEverything();
        recreate();
        QCOMPARE(Take(), before);
        // A user who never chose to remember finds no settings file written for them.
        QVERIFY(
            QDir(SettingsFolder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    // Off, the item sends no later change: it must be a toggle from the moment it is added.
    void itemJoinsTheMenuAsAToggleWhileOff()
    {
        QMenu menu;
        JoinWatcher watcher;
        menu.installEventFilter(&watcher);
        AddRememberInputsItem(&menu);
        QCOMPARE(watcher.checkableOnJoining, QList<bool>{true});
        QVERIFY(!menu.actions().constFirst()->isChecked());
    }

    void inputsChoicesAndPlacesComeBack()
    {
        RememberItem()->trigger();
        ChangeEverything();
        const Snapshot changed = Take();
        QVERIFY(changed.size() > 20);
        recreate();
        QCOMPARE(Take(), changed);
        QVERIFY(RememberItem()->isChecked());
    }

    void turnedOffForgetsThem()
    {
        const Snapshot before = Take();
        RememberItem()->trigger();
        ChangeEverything();
        recreate();
        RememberItem()->trigger();
        recreate();
        QVERIFY(!RememberItem()->isChecked());
        QCOMPARE(Take(), before);
        QSettings kept(SettingsFile(), QSettings::IniFormat);
        QCOMPARE(kept.allKeys(), QStringList{QStringLiteral("RememberInputs")});
    }

    // Each file asks for remembering; only the sound one is trusted with anything.
    void foreignOrDamagedSettingsAreIgnored_data()
    {
        QTest::addColumn<InPlace>("inPlace");
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<bool>("read"); // the file read at all, its choice with it
        QTest::addColumn<bool>("restored");
        const QByteArray sound = "Value=42\nRadioGroup2=1\nplace=@Point(30 40)\n";
        QTest::newRow("sound") << InPlace::File << sound << true << true;
        QTest::newRow("textTooLong")
            << InPlace::File << "Value=" + QByteArray(101, '4') << true << false;
        QTest::newRow("controlCharacter")
            << InPlace::File << QByteArray("Value=4\\t2") << true << false;
        QTest::newRow("listNotText") << InPlace::File << QByteArray("Value=4, 2") << true << false;
        QTest::newRow("choiceOutOfRange")
            << InPlace::File << QByteArray("RadioGroup2=2") << true << false;
        QTest::newRow("choiceNegative")
            << InPlace::File << QByteArray("RadioGroup2=-1") << true << false;
        QTest::newRow("choiceNotANumber")
            << InPlace::File << QByteArray("RadioGroup2=one") << true << false;
        QTest::newRow("placeOffEveryScreen")
            << InPlace::File << QByteArray("place=@Point(-3000 -3000)") << true << false;
        QTest::newRow("placeNotAPoint")
            << InPlace::File << QByteArray("place=30 40") << true << false;
        QTest::newRow("tooLargeToBeOurs")
            << InPlace::File << sound + ";" + QByteArray(70000, 'x') << false << false;
        QTest::newRow("folderInItsPlace") << InPlace::Folder << sound << false << false;
        QTest::newRow("fifoInItsPlace") << InPlace::Fifo << sound << false << false;
    }

    void foreignOrDamagedSettingsAreIgnored()
    {
        QFETCH(InPlace, inPlace);
        QFETCH(QByteArray, window);
        QFETCH(bool, read);
        QFETCH(bool, restored);
        const Snapshot defaults = Take();
        DestroyForms();
        const QString path = SettingsFile();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (inPlace == InPlace::Folder) {
            QVERIFY(QDir().mkdir(path));
        } else if (inPlace == InPlace::Fifo) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\nRememberInputs=true\n[StTabForm]\n" + window + "\n");
        }
        CreateForms();
        Snapshot expected = defaults;
        if (restored) {
            expected[QStringLiteral("StTabForm/Value")] = QStringLiteral("42");
            expected[QStringLiteral("StTabForm/RadioGroup2")] = QStringLiteral("1");
            expected[QStringLiteral("StTabForm/place")] = QDebug::toString(QPoint(30, 40));
            QVERIFY(expected != defaults);
        }
        QCOMPARE(Take(), expected);
        QCOMPARE(RememberItem()->isChecked(), read);
        SaveWindows();
        QCOMPARE(QFileInfo(path).isFile(), inPlace == InPlace::File);
    }

    // Files that QSettings reads without complaint after its first reader: each is seen as not
    // ours however often the windows are made, and is neither read nor written.
    void notOursIsLeftAlone_data() { FilesNotOurs(); }
    void notOursIsLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        const Snapshot defaults = Take();
        DestroyForms();
        Write(SettingsFile(), bytes);
        for (int run = 0; run < 2; ++run) {
            CreateForms();
            QVERIFY(!RememberItem()->isChecked());
            QCOMPARE(Take(), defaults);
            SaveWindows();
            DestroyForms();
            QCOMPARE(Contents(SettingsFile()), bytes);
        }
        CreateForms();
        QVERIFY(m_rec.messages.empty());
    }

    // Turning remembering on replaces such a file with one of ours, and says so once.
    void turningOnReplacesWhatIsNotOurs_data() { FilesNotOurs(); }
    void turningOnReplacesWhatIsNotOurs()
    {
        QFETCH(QByteArray, bytes);
        DestroyForms();
        Write(SettingsFile(), bytes);
        CreateForms();
        RememberItem()->trigger();
        QVERIFY(RememberItem()->isChecked());
        QCOMPARE(m_rec.messages, std::vector{Replaced()});
        ChangeEverything();
        const Snapshot changed = Take();
        recreate();
        QVERIFY(RememberItem()->isChecked());
        QCOMPARE(Take(), changed);
        QCOMPARE(m_rec.messages, std::vector{Replaced()});
        QSettings kept(SettingsFile(), QSettings::IniFormat);
        QCOMPARE(kept.value(QStringLiteral("RememberInputs")).toString(), QStringLiteral("true"));
    }

    // A folder where nothing can be written: the user hears once why the inputs are not kept,
    // and the item shows that they are not.
    void readOnlyFolderIsSaid_data()
    {
        QTest::addColumn<QByteArray>("before"); // the file in the folder; empty: none
        QTest::addColumn<bool>("turnOn");       // else remembering is on from the file
        QTest::newRow("turnedOnInReadOnlyFolder") << QByteArray() << true;
        QTest::newRow("keptOnInReadOnlyFolder") << GoodFile << false;
    }
    void readOnlyFolderIsSaid()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, turnOn);
        const QString folder = qEnvironmentVariable(ReadOnlyFolder);
        if (folder.isEmpty()) {
            const QTemporaryDir readOnly;
            if (!before.isEmpty())
                Write(readOnly.filePath(QStringLiteral("org.calderix.Calderix.conf")), before);
            return RunAgainUnder({QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                  QStringLiteral("--mount")},
                                 QStringLiteral("mount --bind \"$%1\" \"$%1\" && "
                                                "mount -o remount,bind,ro \"$%1\"")
                                     .arg(QString::fromLatin1(ReadOnlyFolder)),
                                 ReadOnlyFolder, readOnly.path());
        }
        DestroyForms();
        SettingsFolder = folder;
        SetSettingsFolder(folder);
        CreateForms();
        const auto told = std::vector{CannotRemember(QStringLiteral("Read-only file system"))};
        QCOMPARE(RememberItem()->isChecked(), !turnOn);
        if (turnOn) {
            RememberItem()->trigger();
            QVERIFY(!RememberItem()->isChecked());
            QCOMPARE(m_rec.messages, told);
        }
        ChangeEverything();
        SaveWindows();
        SaveWindows();
        QCOMPARE(m_rec.messages, told);
        QCOMPARE(Contents(SettingsFile()), before);
    }
};

QTEST_MAIN(RememberInputsTest)
#include "RememberInputsTest.moc"
