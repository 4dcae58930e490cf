#include "UiSupport.h"
#include "ui/kit/SafeSave.h"
#include "ui/nozzle/ChartUnit.h"
#include "ui/nozzle/NozConUnit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

// The folder of a tmpfs of 8 KB, set when this program runs again in a namespace where a user
// without root may mount one.
constexpr char SmallDisk[] = "CALDERIX_SMALL_DISK";
// Set when /dev/null is a mount point of its own, which no rename can replace: as root, a save
// that failed to refuse the device would otherwise replace the machine's /dev/null.
constexpr char GuardedDevNull[] = "CALDERIX_GUARDED_DEV_NULL";
const QByteArray Older = "older results\n";

enum class Saver { Results, Image };

// The window's own save, as Ctrl+S or Save Image runs it once the path is chosen; an image is
// SVG by its suffix, else PNG.
bool SaveThrough(Saver saver, const QString &path)
{
    return saver == Saver::Results ? ActionsOf(NozConForm)->SaveTo(path)
                                   : NozConForm->Chart()->SaveImage(path);
}

RecordedMessage Refusal(Saver saver, const QString &path, const QString &reason)
{
    const QString what
        = saver == Saver::Results ? QStringLiteral("results") : QStringLiteral("image");
    return {QStringLiteral("Could not save the %1 to %2: %3").arg(what, path, reason).toStdString(),
            saver == Saver::Results ? "Save Results" : "Save Image"};
}

void FillDisk(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(512, 'x');
    while (filler.write(block) > 0) {
    }
}

// The type of what is at the path itself (a link is a link), 0 when nothing is there.
mode_t TypeAt(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

} // namespace

Q_DECLARE_METATYPE(Saver)

class SaveTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ToolWindowsFixture> m_forms;

private slots:
    void init()
    {
        m_forms = std::make_unique<ToolWindowsFixture>();
        CalculateNozzle(NozConForm, 1, {"1", "1", "0", "10", "0.1"});
        NozConForm->ShowChart();
        m_forms->rec.clear();
    }
    void cleanup()
    {
        SetByteWriter(nullptr);
        m_forms.reset();
    }

    // A save that cannot write every byte says why and leaves the old file whole, with nothing
    // of the new one beside it.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("realDisk"); // a full tmpfs, else a writer that stops half-way
        QTest::addColumn<Saver>("saver");
        QTest::addColumn<QString>("file");
        QTest::newRow("fullDiskResults") << true << Saver::Results << "results.csv";
        QTest::newRow("fullDiskSvg") << true << Saver::Image << "chart.svg";
        QTest::newRow("fullDiskPng") << true << Saver::Image << "chart.png";
        QTest::newRow("stoppedWriteResults") << false << Saver::Results << "results.csv";
        QTest::newRow("stoppedWriteSvg") << false << Saver::Image << "chart.svg";
        QTest::newRow("stoppedWritePng") << false << Saver::Image << "chart.png";
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(bool, realDisk);
        QFETCH(Saver, saver);
        QFETCH(QString, file);
        QTemporaryDir temporary;
        QString folder = temporary.path();
        if (realDisk) {
            folder = qEnvironmentVariable(SmallDisk);
            if (folder.isEmpty())
                return RunAgainUnder({QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                      QStringLiteral("--mount")},
                                     QStringLiteral("mount -t tmpfs -o size=8k tmpfs \"$%1\"")
                                         .arg(QString::fromLatin1(SmallDisk)),
                                     SmallDisk, temporary.path());
        }
        const QString path = folder + QLatin1Char('/') + file;
        Write(path, Older);
        if (realDisk) {
            FillDisk(folder);
        } else {
            SetByteWriter([](QIODevice &device, const QByteArray &bytes) {
                device.write(bytes.left(bytes.size() / 2));
                return QStringLiteral("No space left on device");
            });
        }

        QVERIFY(!SaveThrough(saver, path));
        QCOMPARE(m_forms->rec.messages,
                 std::vector{Refusal(saver, path, QStringLiteral("No space left on device"))});
        QCOMPARE(Contents(path), Older);
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeOne(QStringLiteral("filler"));
        QCOMPARE(left, QStringList{file});
    }

    // A target that is not a regular file is refused and stays what it was; a link to a regular
    // file is saved through.
    void targetsThatAreNotFiles_data()
    {
        QTest::addColumn<QString>("target"); // what to make at the path, or an existing path
        QTest::addColumn<QString>("reason"); // empty: saved
        const QString device = QStringLiteral("it is a device, a pipe or a socket, not a file");
        QTest::newRow("fifo") << "fifo" << device;
        QTest::newRow("linkToFifo") << "linkToFifo" << device;
        QTest::newRow("folder") << "folder"
                                << "it is a folder";
        QTest::newRow("devNull") << "/dev/null" << device;
        QTest::newRow("linkToNothing") << "linkToNothing"
                                       << "it is a link to a file that does not exist";
        QTest::newRow("linkToFile") << "linkToFile"
                                    << "";
    }

    void targetsThatAreNotFiles()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        if (target.startsWith(QLatin1Char('/')) && ::geteuid() == 0
            && qEnvironmentVariableIsEmpty(GuardedDevNull))
            return RunAgainUnder({QStringLiteral("--mount")},
                                 QStringLiteral("mount --bind /dev/null /dev/null"), GuardedDevNull,
                                 QStringLiteral("1"));
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        const QString file = dir.filePath(QStringLiteral("file"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        Write(file, Older);
        QString path = target;
        if (target == QLatin1String("folder")) {
            path = dir.filePath(target);
            QVERIFY(QDir().mkdir(path));
        } else if (target.startsWith(QLatin1String("link"))) {
            path = dir.filePath(target);
            const QHash<QString, QString> to = {{"linkToFifo", fifo},
                                                {"linkToNothing", dir.filePath("missing")},
                                                {"linkToFile", file}};
            QVERIFY(QFile::link(to.value(target), path));
        } else if (target == QLatin1String("fifo")) {
            path = fifo;
        }
        const mode_t type = TypeAt(path);
        const mode_t fifoType = TypeAt(fifo);

        for (Saver saver : {Saver::Results, Saver::Image}) {
            m_forms->rec.clear();
            QCOMPARE(SaveThrough(saver, path), reason.isEmpty());
            if (!reason.isEmpty())
                QCOMPARE(m_forms->rec.messages, std::vector{Refusal(saver, path, reason)});
            QCOMPARE(TypeAt(path), type);
            QCOMPARE(TypeAt(fifo), fifoType);
        }
        QCOMPARE(Contents(file) != Older, reason.isEmpty()); // the link's file has the image
    }
};

QTEST_MAIN(SaveTest)
#include "SaveTest.moc"
