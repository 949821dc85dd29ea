#include "common/file/file_platform_util.h"

#include <QHash>
#include <QMimeDatabase>
#include <QMutex>

#include <array>

namespace
{

struct IconEntry
{
    const char* suffix;
    const char* icon;
};

constexpr std::array<IconEntry, 36> kIcons = {{
    {"txt", ":/img/file-document.svg"},  {"log", ":/img/file-document.svg"},
    {"ini", ":/img/file-document.svg"},  {"cfg", ":/img/file-document.svg"},
    {"conf", ":/img/file-document.svg"}, {"md", ":/img/file-document.svg"},
    {"csv", ":/img/file-document.svg"},  {"xml", ":/img/file-document.svg"},
    {"json", ":/img/file-document.svg"}, {"yml", ":/img/file-document.svg"},
    {"yaml", ":/img/file-document.svg"}, {"doc", ":/img/file-word.svg"},
    {"docx", ":/img/file-word.svg"},     {"xls", ":/img/file-xls.svg"},
    {"xlsx", ":/img/file-xls.svg"},      {"ppt", ":/img/file-ppt.svg"},
    {"pptx", ":/img/file-ppt.svg"},      {"jpg", ":/img/file-jpg.svg"},
    {"jpeg", ":/img/file-jpg.svg"},      {"png", ":/img/file-png.svg"},
    {"gif", ":/img/file-gif.svg"},       {"pdf", ":/img/file-pdf.svg"},
    {"zip", ":/img/file-zip.svg"},       {"rar", ":/img/file-rar.svg"},
    {"7z", ":/img/file-7zip.svg"},       {"apk", ":/img/file-apk.svg"},
    {"avi", ":/img/file-avi.svg"},       {"dll", ":/img/file-dll.svg"},
    {"dmg", ":/img/file-dmg.svg"},       {"exe", ":/img/file-exe.svg"},
    {"mov", ":/img/file-mov.svg"},       {"mpg", ":/img/file-mpg.svg"},
    {"mpeg", ":/img/file-mpg.svg"},      {"mkv", ":/img/file-mkv.svg"},
    {"mp3", ":/img/file-mp3.svg"},       {"lnk", ":/img/file-symlink.svg"},
}};

constexpr qsizetype kMaxFileNameLength = 255;
constexpr qsizetype kMaxPathLength = 260;

// Building a QIcon from a file parses the SVG and keeps its own engine, while a folder listing
// has many rows of a few pictures: every caller gets the one icon made for a path.
QIcon sharedIcon(const QString& path)
{
    static QMutex mutex;
    // Never destroyed: the icons' engines must not be torn down after the application object.
    static QHash<QString, QIcon>* const icons = new QHash<QString, QIcon>();

    QMutexLocker locker(&mutex);
    auto it = icons->constFind(path);
    if (it == icons->constEnd())
        it = icons->insert(path, QIcon(path));
    return *it;
}

bool containsAny(const QString& text, const QList<QChar>& characters)
{
    for (const QChar character : characters)
    {
        if (text.contains(character))
            return true;
    }
    return false;
}

// The type text by the extension alone: at most the last two suffixes ("tar.gz" is a type of
// its own), as they are (the database knows types whose case matters). A database match costs
// microseconds and a listing has many names of few extensions, so each extension is matched
// once; a host may send any number of made-up extensions, so only so many are kept.
QString typeText(const QString& file_name)
{
    constexpr qsizetype kMaxCachedTypes = 4096;

    QString extension;
    const qsizetype last = file_name.lastIndexOf(QLatin1Char('.'));
    if (last >= 0)
    {
        const qsizetype before = last > 0 ? file_name.lastIndexOf(QLatin1Char('.'), last - 1) : -1;
        extension = file_name.mid((before >= 0 ? before : last) + 1);
    }

    static QMutex mutex;
    // Never destroyed, like the icons.
    static QHash<QString, QString>* const texts = new QHash<QString, QString>();
    {
        QMutexLocker locker(&mutex);
        const auto it = texts->constFind(extension);
        if (it != texts->constEnd())
            return *it;
    }

    // QMimeDatabase is safe to share between threads. A name without an extension gets the
    // generic type that the database falls back to.
    static const QMimeDatabase mime_database;
    const QString text =
        extension.isEmpty()
            ? mime_database.mimeTypeForName(QStringLiteral("application/octet-stream")).comment()
            : mime_database
                  .mimeTypeForFile(QStringLiteral("x.") + extension, QMimeDatabase::MatchExtension)
                  .comment();

    QMutexLocker locker(&mutex);
    if (texts->size() < kMaxCachedTypes)
        texts->insert(extension, text);
    return text;
}

}  // namespace

// static
QPair<QIcon, QString> FilePlatformUtil::fileTypeInfo(const QString& file_name)
{
    return {sharedIcon(fileIconPath(file_name)), typeText(file_name)};
}

// static
QString FilePlatformUtil::fileIconPath(const QString& file_name)
{
    const qsizetype dot = file_name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
    {
        const QString suffix = file_name.mid(dot + 1).toLower();
        for (const IconEntry& entry : kIcons)
        {
            if (suffix == QLatin1String(entry.suffix))
                return QString::fromLatin1(entry.icon);
        }
    }
    return QStringLiteral(":/img/file.svg");
}

// static
QIcon FilePlatformUtil::directoryIcon()
{
    return sharedIcon(QStringLiteral(":/img/folder.svg"));
}

// static
QIcon FilePlatformUtil::driveIcon(proto::file_transfer::DriveList_Item_Type type)
{
    return sharedIcon(driveIconPath(type));
}

// static
QString FilePlatformUtil::driveIconPath(proto::file_transfer::DriveList_Item_Type type)
{
    switch (type)
    {
        case proto::file_transfer::DriveList::Item::TYPE_HOME_FOLDER:
            return QStringLiteral(":/img/home.svg");
        case proto::file_transfer::DriveList::Item::TYPE_DESKTOP_FOLDER:
            return QStringLiteral(":/img/desktop.svg");
        case proto::file_transfer::DriveList::Item::TYPE_ROOT_DIRECTORY:
        case proto::file_transfer::DriveList::Item::TYPE_FOLDER:
            return QStringLiteral(":/img/folder.svg");
        case proto::file_transfer::DriveList::Item::TYPE_DOWNLOADS_FOLDER:
            return QStringLiteral(":/img/folder-downloads.svg");
        case proto::file_transfer::DriveList::Item::TYPE_PICTURES_FOLDER:
            return QStringLiteral(":/img/folder-pictures.svg");
        case proto::file_transfer::DriveList::Item::TYPE_DOCUMENTS_FOLDER:
            return QStringLiteral(":/img/folder-documents.svg");
        case proto::file_transfer::DriveList::Item::TYPE_CAMERA_FOLDER:
            return QStringLiteral(":/img/folder-camera.svg");
        case proto::file_transfer::DriveList::Item::TYPE_SD_CARD:
            return QStringLiteral(":/img/sd.svg");
        default:
            return QStringLiteral(":/img/hdd.svg");
    }
}

// static
const QList<QChar>& FilePlatformUtil::invalidFileNameCharacters()
{
    static const QList<QChar> kCharacters = {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':'),
                                             QLatin1Char('*'), QLatin1Char('?'),  QLatin1Char('"'),
                                             QLatin1Char('<'), QLatin1Char('>'),  QLatin1Char('|')};
    return kCharacters;
}

// static
const QList<QChar>& FilePlatformUtil::invalidPathCharacters()
{
    static const QList<QChar> kCharacters = {QLatin1Char('*'), QLatin1Char('?'), QLatin1Char('"'),
                                             QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('|')};
    return kCharacters;
}

// static
bool FilePlatformUtil::isValidFileName(const QString& file_name)
{
    if (file_name.isEmpty() || file_name.size() > kMaxFileNameLength)
        return false;
    if (file_name == QLatin1String(".") || file_name == QLatin1String(".."))
        return false;
    // The system cuts a path at a NUL: "..\0" would reach the file system as "..".
    if (file_name.contains(QChar(0)))
        return false;
    return !containsAny(file_name, invalidFileNameCharacters());
}

// static
bool FilePlatformUtil::isValidPath(const QString& path)
{
    if (path.isEmpty() || path.size() > kMaxPathLength || path.contains(QChar(0)))
        return false;
    return !containsAny(path, invalidPathCharacters());
}
