#ifndef BASE_SQL_SQL_TEST_UTIL_H
#define BASE_SQL_SQL_TEST_UTIL_H

#include "base/sql/sql_database.h"
#include "base/sql/sql_query.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace sql_test
{

// Runs |action| and returns what it wrote to standard error, where ERROR lines go when the
// test has not set up a log file.
inline QString capturedErrors(const std::function<void()>& action)
{
    testing::internal::CaptureStderr();
    action();
    return QString::fromStdString(testing::internal::GetCapturedStderr());
}

// A fresh database file in a private directory, opened read-write.
class SqlFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(db_.open(path(), SqlDatabase::READ_WRITE, std::chrono::milliseconds(1000)));
    }

    QString path(const QString& name = QStringLiteral("test.db")) const
    {
        return dir_.path() + QLatin1Char('/') + name;
    }

    // The single value of a one-row query, as text; "<null>" for NULL, "<error>" on failure.
    QString scalarText(std::string_view sql)
    {
        SqlQuery query(db_, sql);
        if (query.next() != SqlQuery::ROW)
            return QStringLiteral("<error>");
        return query.columnIsNull(0) ? QStringLiteral("<null>") : query.columnText(0);
    }

    int64_t scalarInt(std::string_view sql)
    {
        SqlQuery query(db_, sql);
        EXPECT_EQ(query.next(), SqlQuery::ROW) << sql;
        return query.columnInt64(0);
    }

    QTemporaryDir dir_;
    SqlDatabase db_;
};

}  // namespace sql_test

#endif  // BASE_SQL_SQL_TEST_UTIL_H
