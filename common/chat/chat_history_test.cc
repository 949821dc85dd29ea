/*
 * Exercises the chat history functions on a real file system, inside a temporary directory that
 * stands in for the user's data directory. The fixture redirects XDG_DATA_HOME before asking for
 * the data path, so paths, permissions and pruning are checked without touching the user's own
 * files. Most tests walk a table of cases, with SCOPED_TRACE or a streamed name telling which one
 * failed. Several expectations spell out exact limits, so changing a constant of ChatHistory can
 * require new numbers here.
 */
#include "common/chat/chat_history.h"

#include "base/base_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

#include <sys/stat.h>

namespace
{

// Returns the permission bits without the file type. A failed stat gives 0, which matches neither
// 0600 nor 0700, so a missing file fails the comparison.
unsigned modeOf(const QString& path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// GoogleTest builds a new fixture object for each test, so no test sees files left by another;
// QTemporaryDir deletes its directory when the object goes.
class ChatHistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        old_data_home_ = qgetenv("XDG_DATA_HOME");
        // Must precede appUserDataDir(), or data_dir_ would point into the real home directory.
        qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
        data_dir_ = BasePaths::appUserDataDir();
        // ChatHistory does not create the data directory for the empty id, so the tests that write
        // there need it made first.
        ASSERT_TRUE(QDir().mkpath(data_dir_));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", old_data_home_); }

    QTemporaryDir home_;
    QByteArray old_data_home_;
    QString data_dir_;
};

// Sixteen hexadecimal digits twice, which makes the 32 that isValidId() asks for.
const QString kId = QStringLiteral("0123456789abcdef0123456789abcdef");

TEST_F(ChatHistoryTest, OnlyADigestNamesAFile)
{
    struct Case
    {
        QString id;
        bool has_file;
    };
    // The refused ids cover path separators, upper case, and lengths of 31 and 33. The last one
    // has the right length and fails on its final character alone.
    const Case cases[] = {
        {kId, true},
        {QString(), true},  // The file of the empty id, in the data directory itself.
        {QStringLiteral("../x"), false},
        {QStringLiteral("ABC"), false},
        {QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), false},
        {kId.left(31), false},
        {kId + QLatin1Char('0'), false},
        {QStringLiteral("../../../../../../../../tmp/abcd"), false},
        {QStringLiteral("0123456789abcdef0123456789abcde/"), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id.toStdString());
        // The empty id is the one case where the two answers differ: it has a file but is not a
        // valid id.
        EXPECT_EQ(ChatHistory::isValidId(c.id), c.has_file && !c.id.isEmpty());
        const std::optional<QString> path = ChatHistory::filePath(c.id);
        // Fatal, because the path is dereferenced below.
        ASSERT_EQ(path.has_value(), c.has_file);
        if (!path)
            continue;
        const QString expected =
            c.id.isEmpty() ? data_dir_ + QStringLiteral("/host_chat.json")
                           : data_dir_ + QStringLiteral("/chat/") + c.id + QStringLiteral(".json");
        EXPECT_EQ(*path, expected);
    }
    // The folder exists by now because filePath() made it for kId.
    EXPECT_EQ(modeOf(data_dir_ + QStringLiteral("/chat")), 0700u);
}

TEST_F(ChatHistoryTest, WritesCompactJsonSortedByKeyPrivately)
{
    // Covers the characters JSON must escape (quotes, a line break), markup and non-ASCII text
    // that must pass through unescaped, and a status line with no source and a zero timestamp.
    const ChatHistory::Entries entries = {
        {1700000000, QStringLiteral("Bob"), QStringLiteral("hi \"there\"\n<b>x</b>"), false, false},
        {1700000005, QStringLiteral("me"), QString::fromUtf8("\xD0\xBF\xD1\x80\xD0\xB8"), true,
         false},
        {0, QString(), QStringLiteral("User Bob has left the chat (10:00:00)"), false, true},
    };
    // Pinned byte for byte, so a change of key names, key order or spacing shows up here. The
    // Cyrillic text sits in an ordinary literal because raw strings do not interpret \x escapes.
    const QByteArray expected =
        R"j([{"outgoing":false,"source":"Bob","status":false,"text":"hi \"there\"\n<b>x</b>",)j"
        R"j("timestamp":1700000000},{"outgoing":true,"source":"me","status":false,"text":")j"
        "\xD0\xBF\xD1\x80\xD0\xB8"
        R"j(","timestamp":1700000005},{"outgoing":false,"source":"","status":true,)j"
        R"j("text":"User Bob has left the chat (10:00:00)","timestamp":0}])j";
    EXPECT_EQ(ChatHistory::toJson(entries), expected);

    const QString path = *ChatHistory::filePath(kId);
    ASSERT_TRUE(ChatHistory::save(path, entries));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected);
    EXPECT_EQ(modeOf(path), 0600u);
    // The round trip relies on the entries being few and short, so neither trim() nor cutText()
    // alters them.
    EXPECT_EQ(ChatHistory::fromJson(expected), entries);

    // No entries: no file.
    ASSERT_TRUE(ChatHistory::save(path, {}));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(ChatHistory::save(path, {}));  // Already gone: no error.
}

TEST_F(ChatHistoryTest, ReadsLenientlyAndKeepsTheNewestThirty)
{
    struct Case
    {
        const char* name;
        QByteArray json;
        std::optional<ChatHistory::Entries> expected;
    };
    // A root that is not an array gives no value, while an empty array gives an empty list;
    // callers can tell the two apart. The wrongly typed members show that "yes" and 1 are not read
    // as true and that a numeric source becomes empty.
    const Case cases[] = {
        {"root object", R"j({"text":"x"})j", std::nullopt},
        {"broken", "[{", std::nullopt},
        {"empty array", "[]", ChatHistory::Entries{}},
        {"skips numbers and empty texts",
         R"j([5,{"text":""},{"text":"kept","timestamp":12.9,"outgoing":"yes","status":1}])j",
         ChatHistory::Entries{{12, QString(), QStringLiteral("kept"), false, false}}},
        {"no timestamp", R"j([{"text":"t","source":7,"outgoing":true}])j",
         ChatHistory::Entries{{0, QString(), QStringLiteral("t"), true, false}}},
        {"timestamps at and past the edges of the range",
         R"j([{"text":"a","timestamp":9223372036854775807},)j"
         R"j({"text":"b","timestamp":-9223372036854775808},{"text":"c","timestamp":1e300},)j"
         R"j({"text":"d","timestamp":-1e300},{"text":"e","timestamp":-12.9}])j",
         ChatHistory::Entries{
             {std::numeric_limits<qint64>::max(), QString(), QStringLiteral("a"), false, false},
             {std::numeric_limits<qint64>::min(), QString(), QStringLiteral("b"), false, false},
             {std::numeric_limits<qint64>::max(), QString(), QStringLiteral("c"), false, false},
             {std::numeric_limits<qint64>::min(), QString(), QStringLiteral("d"), false, false},
             {-12, QString(), QStringLiteral("e"), false, false}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChatHistory::fromJson(c.json), c.expected);
    }

    // What the writer keeps of a peer's timestamp comes back unchanged.
    const ChatHistory::Entries edges = {
        {std::numeric_limits<qint64>::max(), QStringLiteral("s"), QStringLiteral("x"), false,
         false},
        {std::numeric_limits<qint64>::min(), QString(), QStringLiteral("y"), true, false}};
    // Doubles have 53 bits of precision, so these values survive only if they are stored and read
    // as integers throughout.
    EXPECT_EQ(ChatHistory::fromJson(ChatHistory::toJson(edges)), edges);

    ChatHistory::Entries forty;
    // The text repeats the number, so the checks below show which entries were kept: 1 to 10 are
    // dropped and 11 to 40 remain.
    for (int i = 1; i <= 40; ++i) forty.append({i, QString(), QString::number(i), false, false});
    const std::optional<ChatHistory::Entries> loaded =
        ChatHistory::fromJson(ChatHistory::toJson(forty));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 30);
    EXPECT_EQ(loaded->first().text, QStringLiteral("11"));
    EXPECT_EQ(loaded->last().text, QStringLiteral("40"));
}

TEST_F(ChatHistoryTest, TextsLongerThanAClientSendsAreCutWithAMark)
{
    const QString mark(QChar(ChatHistory::kCutMark));
    constexpr int kMax = ChatHistory::kMaxTextLength;
    // Four bytes in UTF-8 and two UTF-16 units, so it counts twice against the limit.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // A surrogate pair.
    struct Case
    {
        const char* name;
        std::string utf8;
        QString expected;
    };
    // Inputs are given as UTF-8 because peerText() takes bytes, while the limit counts UTF-16
    // units; the cases differ in how many bytes a unit takes.
    const Case cases[] = {
        {"short", "hello", QStringLiteral("hello")},
        {"exactly the limit", std::string(kMax, 'x'), QString(kMax, QLatin1Char('x'))},
        {"one more", std::string(kMax + 1, 'x'), QString(kMax, QLatin1Char('x')) + mark},
        {"megabytes of control characters", std::string(5'200'000, '\x01'),
         QString(kMax, QChar(1)) + mark},
        {"two-byte characters",
         []
         {
             std::string s;
             for (int i = 0; i < 3000; ++i) s += "\xC3\xA9";
             return s;
         }(),
         QString(kMax, QChar(0xE9)) + mark},
        {"pairs that end at the limit",
         []
         {
             std::string s;
             // These are 3000 units. Unit 2048 is the second half of pair 1024, so the cut falls
             // between pairs and the full limit is used.
             for (int i = 0; i < 1500; ++i) s += "\xF0\x9F\x98\x80";
             return s;
         }(),
         smile.repeated(kMax / 2) + mark},
        {"a pair across the limit",
         []
         {
             std::string s = "a";
             // The leading letter shifts the pairs by one, so unit 2048 is the first half of a
             // pair. That half is dropped, leaving the letter and 1023 pairs, 2047 units in all,
             // before the mark.
             for (int i = 0; i < 1500; ++i) s += "\xF0\x9F\x98\x80";
             return s;
         }(),
         QStringLiteral("a") + smile.repeated(kMax / 2 - 1) + mark},
        {"three-byte characters, one split where decoding stops",
         []
         {
             std::string s;
             // 9000 bytes exceed the 8200 that peerText() decodes. 8200 is not a multiple of 3, so
             // the last character is split, and the expected text shows that its remains do not
             // get through.
             for (int i = 0; i < 3000; ++i) s += "\xE2\x82\xAC";
             return s;
         }(),
         QString(kMax, QChar(0x20AC)) + mark},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString text = ChatHistory::peerText(c.utf8);
        EXPECT_EQ(text, c.expected);
        // One unit above the limit is allowed for the mark.
        EXPECT_LE(text.size(), kMax + 1);
        // Cutting again keeps what was cut.
        EXPECT_EQ(ChatHistory::cutText(text), text);
    }

    // An old file that kept a peer's texts whole loads them cut.
    const ChatHistory::Entries whole = {
        {1, QString(5000, QLatin1Char('s')), QString(9000, QLatin1Char('t')), false, false}};
    // toJson() does not shorten texts, so it can stand in for an old file; the cutting seen below
    // comes from fromJson().
    const std::optional<ChatHistory::Entries> loaded =
        ChatHistory::fromJson(ChatHistory::toJson(whole));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 1);
    EXPECT_EQ(loaded->at(0).source, QString(kMax, QLatin1Char('s')) + mark);
    EXPECT_EQ(loaded->at(0).text, QString(kMax, QLatin1Char('t')) + mark);
}

TEST_F(ChatHistoryTest, PruningRemovesOnlyOldChatHistories)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // One day past kMaxAgeDays; the surviving recent file below is 29 days old, one day short of
    // it.
    const QDateTime old = now.addDays(-31);
    auto make = [&](const QString& path, const QDateTime& modified)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[]");
        file.flush();  // A later flush would set the time again.
        EXPECT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    ASSERT_TRUE(ChatHistory::filePath(kId));  // Makes the "chat" folder.

    struct Case
    {
        QString name;
        QDateTime modified;
        bool survives;
    };
    // Old files survive when their name is not a history name: another .json file, an upper-case
    // id, another extension. The file in the "chat" folder survives because pruning does not
    // descend into subfolders.
    const Case cases[] = {
        {QStringLiteral("host_chat.json"), old, false},
        {kId + QStringLiteral(".json"), old, false},
        {QStringLiteral("fedcba9876543210fedcba9876543210.json"), now.addDays(-29), true},
        {QStringLiteral("settings.json"), old, true},
        {QStringLiteral("ABCDEF0123456789ABCDEF0123456789.json"), old, true},
        {QStringLiteral("chat/") + kId + QStringLiteral(".json"), old, true},
        {QStringLiteral("old.txt"), old, true},
    };
    for (const Case& c : cases) make(data_dir_ + QLatin1Char('/') + c.name, c.modified);

    // Gets the same time the file ages were computed from, so the result does not depend on how
    // long the test takes.
    ChatHistory::removeOldFiles(now);
    for (const Case& c : cases)
        EXPECT_EQ(QFile::exists(data_dir_ + QLatin1Char('/') + c.name), c.survives)
            << c.name.toStdString();
}

}  // namespace
