#ifndef FUZZ_SCRATCH_FILES_H
#define FUZZ_SCRATCH_FILES_H

// The scratch folder of every target and the files of those that read files: a folder in memory
// where the system has one (SQLite syncs every commit, which a disk makes the slowest step of an
// input), and whole-file reads and writes that stop the target when the harness itself cannot
// write.

#include "fuzz/scratch_cleanup.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

// A fresh folder for |target|, in /dev/shm when it is there, removed when the process ends
// however it ends: a clean exit, a crash report, libFuzzer's time limit or a kill. Every target's
// files live in the one folder it takes from here, once per process.
inline std::unique_ptr<QTemporaryDir> memoryScratchDir(const char* target)
{
    auto dir = std::make_unique<QTemporaryDir>(
        QStringLiteral("/dev/shm/%1-XXXXXX").arg(QLatin1String(target)));
    if (!dir->isValid())
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') +
                                              QLatin1String(target) + QStringLiteral("-XXXXXX"));
    if (!dir->isValid())
        abort();
    removeWhenProcessEnds(dir->path());
    return dir;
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
