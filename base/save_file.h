#ifndef BASE_SAVE_FILE_H
#define BASE_SAVE_FILE_H

#include <QByteArrayView>
#include <QString>

class QIODevice;
class QSaveFile;

// Writes all of |data| to |device|, going on after a short write so that a failure leaves its
// reason in the device's error text. False when the device took less than all of it.
bool writeWhole(QIODevice* device, QByteArrayView data);

// Commits |file|, a QSaveFile open for writing, so that true means every byte reached the disk.
// The save file alone does not promise that: the bytes it still buffers are written when it
// closes, and a failure there (a full disk), like a failed fsync, still lets the commit replace
// the target with a short or empty file. So the buffer is flushed and the file synced first; when
// either fails the temporary file is discarded and the target keeps what it had. |error_string|
// (may be null) gets the reason of a failure.
bool commitSaveFile(QSaveFile* file, QString* error_string);

#endif  // BASE_SAVE_FILE_H
