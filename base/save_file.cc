#include "base/save_file.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

bool writeWhole(QIODevice* device, QByteArrayView data)
{
    while (!data.isEmpty())
    {
        const qint64 written = device->write(data.data(), data.size());
        if (written <= 0)
            return false;
        data = data.sliced(written);
    }
    return true;
}

bool commitSaveFile(QSaveFile* file, QString* error_string)
{
    auto fail = [file, error_string](const QString& reason)
    {
        if (error_string)
            *error_string = reason;
        file->cancelWriting();
        return false;
    };

    // A flush that writes part of the buffer reports failure without a reason; the next one then
    // meets the error itself.
    while (file->bytesToWrite() > 0)
    {
        const qint64 pending = file->bytesToWrite();
        if (!file->flush() && file->bytesToWrite() == pending)
            return fail(file->errorString());
    }

    // File systems that cannot sync say EINVAL; their data is as safe as it gets already.
    if (fsync(file->handle()) != 0 && errno != EINVAL)
        return fail(QString::fromLocal8Bit(strerror(errno)));

    if (!file->commit())
    {
        if (error_string)
            *error_string = file->errorString();
        return false;
    }
    return true;
}
