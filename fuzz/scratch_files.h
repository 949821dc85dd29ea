#ifndef FUZZ_SCRATCH_FILES_H
#define FUZZ_SCRATCH_FILES_H

// The scratch folder and files of the targets that read files: a folder in memory where the
// system has one (SQLite syncs every commit, which a disk makes the slowest step of an input),
// and whole-file reads and writes that stop the target when the harness itself cannot write.

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdlib>

// The template of a QTemporaryDir named after |target|.
inline QString scratchFolderTemplate(const char* target)
{
    const QString root =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return root + QLatin1Char('/') + QLatin1String(target) + QStringLiteral("-XXXXXX");
}

// The file's bytes; empty when it cannot be read.
inline QByteArray readScratchFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline void writeScratchFile(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
    {
        abort();
    }
}

#endif  // FUZZ_SCRATCH_FILES_H
