#include "client/file_transfer/file_error_text.h"

#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

namespace
{

const char* const kTexts[] = {
    "Unknown error code",
    "Successfully completed",
    "No logged in user",
    "Invalid request",
    "Invalid directory or file name",
    "Path not found",
    "Path already exists",
    "No drives found",
    "Disk full",
    "Access denied",
    "Could not open file for reading",
    "Could not create or replace file",
    "Could not write to file",
    "Could not read file",
    "Drive not ready",
};

TEST(FileErrorTextTest, EveryCodeHasItsText)
{
    for (int code = 0; code < 15; ++code)
    {
        EXPECT_EQ(fileErrorToString(static_cast<proto::file_transfer::ErrorCode>(code)),
                  QString::fromUtf8(kTexts[code]))
            << code;
    }
    for (int code : {-1, 15, 1000})
    {
        EXPECT_EQ(fileErrorToString(static_cast<proto::file_transfer::ErrorCode>(code)),
                  QStringLiteral("Unknown error code"))
            << code;
    }
}

const std::pair<FileWalk::Limit, qsizetype> kLimits[] = {
    {FileWalk::Limit::PATH_LENGTH, FileWalk::kMaxPathLength},
    {FileWalk::Limit::ENTRIES, FileWalk::kMaxEntries},
    {FileWalk::Limit::NAME_LENGTH, FileWalk::kMaxNameLength},
};

TEST(FileErrorTextTest, WalkLimitsNameTheirBound)
{
    EXPECT_TRUE(fileWalkLimitToString(FileWalk::Limit::NONE).isEmpty());
    EXPECT_EQ(fileWalkLimitToString(FileWalk::Limit::ENTRIES),
              QStringLiteral("The chosen folders hold more than %1 files and folders.")
                  .arg(QLocale().toString(FileWalk::kMaxEntries)));
    for (const auto& [limit, bound] : kLimits)
        EXPECT_TRUE(fileWalkLimitToString(limit).contains(QLocale().toString(bound)));
}

TEST(FileErrorTextTest, GermanAndRussianTranslateEveryText)
{
    for (const char* locale : {"de", "ru"})
    {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(test::builtTranslation(QString::fromLatin1(locale))));
        QCoreApplication::installTranslator(&translator);

        QStringList seen;
        for (int code = 0; code < 15; ++code)
        {
            const QString text =
                fileErrorToString(static_cast<proto::file_transfer::ErrorCode>(code));
            EXPECT_NE(text.toStdString(), kTexts[code]);
            EXPECT_FALSE(text.isEmpty());
            EXPECT_FALSE(seen.contains(text)) << text.toStdString();
            seen.append(text);
        }
        for (const auto& [limit, bound] : kLimits)
        {
            const QString text = fileWalkLimitToString(limit);
            EXPECT_FALSE(text.contains(QStringLiteral("chosen folders"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QLocale().toString(bound))) << text.toStdString();
            EXPECT_FALSE(seen.contains(text)) << text.toStdString();
            seen.append(text);
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace
