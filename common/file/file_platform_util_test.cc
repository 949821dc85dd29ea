#include "common/file/file_platform_util.h"

#include <QFile>
#include <QMimeDatabase>

#include <gtest/gtest.h>

namespace
{

TEST(FilePlatformUtilTest, FileNameRules)
{
    const struct
    {
        QString name;
        bool valid;
    } cases[] = {
        {QString(255, QLatin1Char('a')), true},
        {QString(256, QLatin1Char('a')), false},
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("..."), true},
        {QStringLiteral("a b.c"), true},
        {QStringLiteral("Grüße ☃"), true},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("c:d"), false},
        {QStringLiteral("a|b"), false},
        {QStringLiteral("a*"), false},
        {QStringLiteral("a?"), false},
        {QStringLiteral("\"a\""), false},
        {QStringLiteral("<a>"), false},
        // The system would read "..\0" as "..".
        {QString::fromUtf8("..\0", 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilePlatformUtil::isValidFileName(c.name), c.valid) << qPrintable(c.name);

    EXPECT_EQ(FilePlatformUtil::invalidFileNameCharacters().size(), 9);
    EXPECT_EQ(FilePlatformUtil::invalidPathCharacters().size(), 6);
}

TEST(FilePlatformUtilTest, PathRules)
{
    const struct
    {
        QString path;
        bool valid;
    } cases[] = {
        {QStringLiteral("/") + QString(259, QLatin1Char('a')), true},
        {QStringLiteral("/") + QString(260, QLatin1Char('a')), false},
        {QString(), false},
        {QStringLiteral("C:/Users/a b"), true},
        {QStringLiteral("/home/x?"), false},
        {QStringLiteral("/home/|"), false},
        {QString::fromUtf8("/a\0b", 4), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilePlatformUtil::isValidPath(c.path), c.valid) << qPrintable(c.path);
}

TEST(FilePlatformUtilTest, IconsByLastLowerCaseSuffixAndDriveType)
{
    const struct
    {
        const char* name;
        const char* icon;
    } files[] = {
        {"REPORT.PDF", ":/img/file-pdf.svg"},    {"a.tar.gz", ":/img/file.svg"},
        {"Makefile", ":/img/file.svg"},          {"notes.yaml", ":/img/file-document.svg"},
        {"x.7z", ":/img/file-7zip.svg"},         {"clip.MPEG", ":/img/file-mpg.svg"},
        {"short.lnk", ":/img/file-symlink.svg"}, {"trailing.", ":/img/file.svg"},
    };
    for (const auto& f : files)
        EXPECT_EQ(FilePlatformUtil::fileIconPath(QString::fromUtf8(f.name)),
                  QString::fromUtf8(f.icon))
            << f.name;

    using Item = proto::file_transfer::DriveList::Item;
    const std::pair<int, const char*> drives[] = {
        {Item::TYPE_FIXED_DRIVE, ":/img/hdd.svg"},
        {Item::TYPE_FOLDER, ":/img/folder.svg"},
        {Item::TYPE_HOME_FOLDER, ":/img/home.svg"},
        {Item::TYPE_SD_CARD, ":/img/sd.svg"},
        {Item::TYPE_INTERNAL_STORAGE, ":/img/hdd.svg"},
        {0, ":/img/hdd.svg"},
        {99, ":/img/hdd.svg"},
    };
    for (const auto& [type, icon] : drives)
        EXPECT_EQ(FilePlatformUtil::driveIconPath(
                      static_cast<proto::file_transfer::DriveList_Item_Type>(type)),
                  QString::fromUtf8(icon))
            << type;
}

TEST(FilePlatformUtilTest, EveryIconIsABuiltInImage)
{
    QStringList paths = {FilePlatformUtil::fileIconPath(QStringLiteral("none"))};
    for (const char* suffix :
         {"txt",  "log", "ini",  "cfg", "conf", "md",  "csv",  "xml", "json", "yml", "yaml", "doc",
          "docx", "xls", "xlsx", "ppt", "pptx", "jpg", "jpeg", "png", "gif",  "pdf", "zip",  "rar",
          "7z",   "apk", "avi",  "dll", "dmg",  "exe", "mov",  "mpg", "mpeg", "mkv", "mp3",  "lnk"})
        paths.append(
            FilePlatformUtil::fileIconPath(QStringLiteral("a.") + QString::fromLatin1(suffix)));
    for (int type = 0; type <= 16; ++type)
        paths.append(FilePlatformUtil::driveIconPath(
            static_cast<proto::file_transfer::DriveList_Item_Type>(type)));
    paths.removeDuplicates();
    EXPECT_EQ(paths.size(), 31);

    for (const QString& path : paths)
    {
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        EXPECT_FALSE(QIcon(path).pixmap(16, 16).isNull()) << path.toStdString();
    }
    EXPECT_FALSE(FilePlatformUtil::directoryIcon().pixmap(16, 16).isNull());
    EXPECT_FALSE(
        FilePlatformUtil::fileTypeInfo(QStringLiteral("a.pdf")).first.pixmap(16, 16).isNull());
}

TEST(FilePlatformUtilTest, OnePictureIsOneSharedIcon)
{
    const auto key = [](const char* name)
    {
        return FilePlatformUtil::fileTypeInfo(QString::fromLatin1(name)).first.cacheKey();
    };
    EXPECT_EQ(key("a.txt"), key("other.TXT"));
    // Different suffixes of one picture share it too; different pictures do not.
    EXPECT_EQ(key("a.txt"), key("b.log"));
    EXPECT_NE(key("a.txt"), key("a.pdf"));
    EXPECT_EQ(key("noext"), key("x.unknownsuffix"));

    EXPECT_EQ(FilePlatformUtil::directoryIcon().cacheKey(),
              FilePlatformUtil::directoryIcon().cacheKey());
    const auto drive = [](proto::file_transfer::DriveList_Item_Type type)
    {
        return FilePlatformUtil::driveIcon(type).cacheKey();
    };
    EXPECT_EQ(drive(proto::file_transfer::DriveList::Item::TYPE_HOME_FOLDER),
              drive(proto::file_transfer::DriveList::Item::TYPE_HOME_FOLDER));
    EXPECT_NE(drive(proto::file_transfer::DriveList::Item::TYPE_HOME_FOLDER),
              drive(proto::file_transfer::DriveList::Item::TYPE_SD_CARD));
}

TEST(FilePlatformUtilTest, TypeTextComesFromTheExtensionAlone)
{
    const QMimeDatabase db;
    // No such file exists; the extension decides, whatever its case.
    EXPECT_EQ(FilePlatformUtil::fileTypeInfo(QStringLiteral("/nowhere/Report.PDF")).second,
              db.mimeTypeForName(QStringLiteral("application/pdf")).comment());
    EXPECT_EQ(FilePlatformUtil::fileTypeInfo(QStringLiteral("blob.qqqzzz")).second,
              db.mimeTypeForName(QStringLiteral("application/octet-stream")).comment());

    // The name itself plays no part, the last two suffixes do; without a suffix the type is
    // the generic one.
    struct Case
    {
        const char* name;
        const char* type;
    };
    for (const Case& c :
         {Case{"README.txt", "text/plain"}, Case{"a.b.tar.gz", "application/x-compressed-tar"},
          Case{"archive.gz", "application/gzip"}, Case{"Makefile", "application/octet-stream"},
          Case{"2024.01.05.pdf", "application/pdf"}})
    {
        EXPECT_EQ(FilePlatformUtil::fileTypeInfo(QString::fromLatin1(c.name)).second,
                  db.mimeTypeForName(QString::fromLatin1(c.type)).comment())
            << c.name;
    }
}

}  // namespace
