#ifndef COMMON_FILE_FILE_PLATFORM_UTIL_H
#define COMMON_FILE_FILE_PLATFORM_UTIL_H

#include "messages/file_transfer.pb.h"

#include <QIcon>
#include <QList>
#include <QPair>
#include <QString>

// The file rules and pictures that depend on the platform: icons and type texts of files, icons
// of folders and drives, the characters forbidden in names and paths and the checks built on
// them. The same rules hold for names on either side of a session. Static functions only; the
// tables are built once on first use and may be read from any thread.
class FilePlatformUtil
{
public:
    FilePlatformUtil() = delete;

    // The icon of a file by its name's last suffix, and the description of the MIME type its
    // extension suggests (no file is opened). Icons are shared: every file of one picture gets
    // the same QIcon, and so do folders and drives of one kind.
    static QPair<QIcon, QString> fileTypeInfo(const QString& file_name);
    static QString fileIconPath(const QString& file_name);

    static QIcon directoryIcon();
    static QIcon driveIcon(proto::file_transfer::DriveList_Item_Type type);
    static QString driveIconPath(proto::file_transfer::DriveList_Item_Type type);

    static const QList<QChar>& invalidFileNameCharacters();
    static const QList<QChar>& invalidPathCharacters();

    // 1 to 255 UTF-16 code units, no forbidden character and no NUL, neither "." nor "..".
    static bool isValidFileName(const QString& file_name);
    // 1 to 260 UTF-16 code units, no forbidden path character and no NUL.
    static bool isValidPath(const QString& path);
};

#endif  // COMMON_FILE_FILE_PLATFORM_UTIL_H
