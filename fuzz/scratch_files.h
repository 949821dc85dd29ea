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

#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>

// The process's one scratch folder, in /dev/shm when it is there, removed when the process ends
// however it ends: a clean exit, a crash report, libFuzzer's time limit or a kill. It holds Qt's
// runtime folder and the folder a target takes from memoryScratchDir.
inline const QString& processScratchFolder()
{
    static const QString folder = []()
    {
        QByteArray name = QByteArray(program_invocation_short_name) + "-XXXXXX";
        QByteArray path = "/dev/shm/" + name;
        if (!::mkdtemp(path.data()))
        {
            path = QFile::encodeName(QDir::tempPath()) + '/' + name;
            if (!::mkdtemp(path.data()))
                abort();
        }
        const QString made = QFile::decodeName(path);
        removeWhenProcessEnds(made);
        // Where XDG_RUNTIME_DIR is unset, the GUI application object makes (and leaves) a
        // folder of its own in the temporary folder, shared by every process of the user. Qt
        // takes only a folder that is the user's alone.
        const QByteArray runtime = path + "/runtime";
        if (::mkdir(runtime.constData(), 0700) != 0)
            abort();
        qputenv("XDG_RUNTIME_DIR", runtime);
        return made;
    }();
    return folder;
}

// Made before main: the widget targets make their application object before anything else, and
// Qt looks for its runtime folder as it does.
inline const bool kProcessScratchFolderMade = !processScratchFolder().isEmpty();

// A fresh folder for |target| in the process's scratch folder. Every target's files live in the
// one folder it takes from here, once per process.
inline std::unique_ptr<QTemporaryDir> memoryScratchDir(const char* target)
{
    auto dir = std::make_unique<QTemporaryDir>(processScratchFolder() + QLatin1Char('/') +
                                               QLatin1String(target) + QStringLiteral("-XXXXXX"));
    if (!dir->isValid())
        abort();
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
