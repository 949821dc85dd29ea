#include "client/start/updater_input.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

namespace
{

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

// The password line as the updater reads it: from a stream over a pipe that the client wrote and
// closed, up to the first line feed, every byte of it (a NUL byte once cut the line short).
TEST(UpdaterInputTest, ReadsTheFirstLineOfThePipe)
{
    struct Case
    {
        QByteArray input;
        QString password;
    } const cases[] = {
        {"pässword 42\nrest\n", q("pässword 42")},
        {"secret", q("secret")},
        {"\n\n", QString()},
        {"", QString()},
        {"a\r\n", q("a\r")},
        {QByteArray("\0\0\0\0\0\0\0\0,\n", 10), QString(8, QChar(0)) + q(",")},
        {QByteArray("ab\0cd\nef", 9), q("ab") + QChar(0) + q("cd")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.input.toHex().toStdString());
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        ASSERT_EQ(::write(fds[1], c.input.constData(), static_cast<size_t>(c.input.size())),
                  c.input.size());
        ::close(fds[1]);
        FILE* stream = ::fdopen(fds[0], "r");
        ASSERT_NE(stream, nullptr);
        {
            QFile input;
            ASSERT_TRUE(input.open(stream, QIODevice::ReadOnly));
            const std::optional<SecureString> password = UpdaterInput::readPassword(&input);
            ASSERT_TRUE(password);
            EXPECT_EQ(password->toString(), c.password);
        }
        std::fclose(stream);
    }
    EXPECT_TRUE(UpdaterInput::readPassword(nullptr).value().isEmpty());
}

// The unprivileged side cannot make the updater hold more than the bound: a longer line is
// refused, one at the bound is read whole.
TEST(UpdaterInputTest, RefusesALineLongerThanTheBound)
{
    constexpr qsizetype kMax = UpdaterInput::kMaxPasswordBytes;
    struct Case
    {
        QByteArray input;
        bool read;
    } const cases[] = {
        {QByteArray(kMax, 'p'), true},
        {QByteArray(kMax, 'p') + "\nrest", true},
        {QByteArray(kMax + 1, 'p'), false},
        {QByteArray(kMax + 1, 'p') + "\n", false},
        {QByteArray(8 * kMax, '\0'), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.input.size());
        QBuffer input;
        input.setData(c.input);
        ASSERT_TRUE(input.open(QIODevice::ReadOnly));
        const std::optional<SecureString> password = UpdaterInput::readPassword(&input);
        ASSERT_EQ(password.has_value(), c.read);
        if (c.read)
            EXPECT_EQ(password->toString(), QString(kMax, u'p'));
        else
            EXPECT_LE(input.pos(), kMax + 1);  // Stopped at the bound, the rest left unread.
    }
}

}  // namespace
