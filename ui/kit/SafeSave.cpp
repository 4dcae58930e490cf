#include "ui/kit/SafeSave.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// A short write is not an error to Qt: it returns what was written and keeps quiet about the
// rest, so the loop asks again until the device says why it stopped.
QString WriteAll(QIODevice &file, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.errorString();
        done += written;
    }
    return {};
}

ByteWriter &CurrentWriter()
{
    static ByteWriter writer;
    return writer;
}

// Why the target may not be replaced; empty for a regular file, a link to one, or a new name.
QString RefusedTarget(const QString &path)
{
    const QFileInfo target(path); // follows links
    if (!target.exists())
        return target.isSymLink() ? QStringLiteral("it is a link to a file that does not exist")
                                  : QString();
    if (target.isDir())
        return QStringLiteral("it is a folder");
    if (!target.isFile())
        return QStringLiteral("it is a device, a pipe or a socket, not a file");
    return {};
}

// QSaveFile refuses an existing file it may not write without saying why ("Existing file ... is
// not writable"); opening the file itself gives the system's reason (a read-only file system).
QString WhyNotOpened(const QString &path, const QString &saveError)
{
    QFile existing(path);
    if (!existing.exists() || existing.open(QIODevice::WriteOnly | QIODevice::Append))
        return saveError;
    return existing.errorString();
}

} // namespace

void SetByteWriter(ByteWriter writer)
{
    CurrentWriter() = std::move(writer);
}

QString SaveBytes(const QString &path, const QByteArray &bytes)
{
    if (const QString refused = RefusedTarget(path); !refused.isEmpty())
        return refused;
    QSaveFile file(path);
    // Unbuffered, so that a full disk fails the write here and not in a flush that commit()
    // does not report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WhyNotOpened(path, file.errorString());
    const QString failed = CurrentWriter() ? CurrentWriter()(file, bytes) : WriteAll(file, bytes);
    if (!failed.isEmpty()) {
        file.cancelWriting(); // the temporary file goes, the old file stays
        return failed;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
