#pragma once

// The one way the program writes a file the user chose. The new bytes go to a temporary file
// beside the target, and only a complete, flushed file replaces the old one; whatever fails
// leaves the old file as it was.

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Empty when saved; otherwise why not, for the message box ("No space left on device").
// A target that exists and is not a regular file (a folder, a device, a FIFO) is refused: the
// rename would put a file where the device or the pipe was.
QString SaveBytes(const QString &path, const QByteArray &bytes);

// Moves the bytes into the open temporary file: empty when all arrived, else why not. Tests
// install one that fails part-way, as a full disk does; nullptr restores the real one.
using ByteWriter = std::function<QString(QIODevice &file, const QByteArray &bytes)>;
void SetByteWriter(ByteWriter writer);
