/*
 * Compares the stream's output byte for byte with the text QJsonDocument produces for the same
 * data, so Qt itself supplies the expected results. The helpers run a stream over a memory buffer
 * and render the reference text. The tests cover whole values, UTF-8 input, calls made by hand,
 * output of many chunks and a device that refuses to be written.
 */
#include "client/ui/router_admin/json_export_writer.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// What the stream writes to memory when |walk| leads it.
template <typename Walk>
QByteArray streamedBy(Walk walk)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    JsonStreamWriter stream(&buffer);
    walk(stream);
    // The flush has to come before the return: short output is still in the stream's buffer, and
    // the stream's destructor does not write it.
    EXPECT_TRUE(stream.flush());
    return bytes;
}

QByteArray streamed(const QJsonValue& top)
{
    return streamedBy([&](JsonStreamWriter& stream) { stream.value(top); });
}

QByteArray qtText(const QJsonValue& top)
{
    // A document has an array or an object at its top, so a bare value must be wrapped before it
    // is passed here.
    return top.isArray() ? QJsonDocument(top.toArray()).toJson(QJsonDocument::Indented)
                         : QJsonDocument(top.toObject()).toJson(QJsonDocument::Indented);
}

QString units(std::initializer_list<char16_t> text)
{
    // Builds text from raw UTF-16 units, which allows lone surrogates that a string literal cannot
    // spell. The length is explicit, so a zero unit does not end the text.
    return QString(reinterpret_cast<const QChar*>(std::data(text)), qsizetype(text.size()));
}

TEST(JsonStreamWriterTest, WritesWhatQtWritesForEveryKindOfValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    QJsonValue deep = u"17 down"_s;
    // Arrays and objects alternate, starting with an array around the text. With the container
    // added in the loop below, the text sits 18 levels deep and is indented by 72 spaces.
    for (int level = 0; level < 17; ++level)
        deep = level % 2 ? QJsonValue(QJsonObject{{u"k"_s, deep}}) : QJsonValue(QJsonArray{deep});
    // The numbers sit at the edges of the conversions: 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, and 9223372036854775808.0 is 2^63, one above the largest qint64. The
    // surrogate cases place a unit without its partner at the start, in the middle and at the end
    // of a text.
    const struct
    {
        const char* name;
        QJsonValue value;
    } cases[] = {
        {"empty string", u""_s},
        {"quotes and backslashes", u"\"quoted\" \\ back/slash"_s},
        {"named escapes", u"\b\f\n\r\t"_s},
        {"other controls and DEL", units({0, 1, 0x1f, 0x7f, u' '})},
        {"two and three bytes", u"\u0080\u00e9\u07ff\u0800\u20ac\u6f22\ufffd"_s},
        {"a pair", u"\U0001F600 \U0010FFFF"_s},
        {"noncharacters", u"\ufdd0\ufffe\uffff"_s},
        {"lone high surrogate", units({u'a', 0xd800, u'b'})},
        {"lone low surrogate", units({u'a', 0xdc00, u'b'})},
        {"high surrogate at the end", units({u'a', 0xd83d})},
        {"pair in the wrong order", units({0xde00, 0xd83d})},
        {"two high surrogates then a low one", units({0xd83d, 0xd83d, 0xde00})},
        {"integers",
         QJsonArray{0, -1, qint64(9007199254740993LL), std::numeric_limits<qint64>::max(),
                    std::numeric_limits<qint64>::min()}},
        {"doubles", QJsonArray{0.1, -2.5, 1.0, 1e15, 1e20, 1.5e-7, 1e300, -0.0,
                               9223372036854775808.0, 4.9e-324}},
        {"not a number", QJsonArray{nan, infinity, -infinity}},
        {"literals", QJsonArray{true, false, QJsonValue::Null}},
        {"empty containers", QJsonArray{QJsonArray{}, QJsonObject{}}},
        {"nested",
         QJsonObject{{u"a"_s, QJsonArray{}},
                     {u"b"_s, QJsonObject{}},
                     {u"c"_s, QJsonArray{QJsonArray{}, QJsonArray{QJsonObject{{u"d"_s, 1}}}}}}},
        {"keys sorted and escaped",
         QJsonObject{
             {u"z"_s, 1}, {u"a\"b"_s, 2}, {u"\u00e9"_s, 3}, {u"A"_s, 4}, {u""_s, 5}, {u"\n"_s, 6}}},
        {"deep", deep},
    };
    for (const auto& c : cases)
    {
        // Under a key, and twice in an array for the separators.
        const QJsonObject object{{u"value"_s, c.value}};
        EXPECT_EQ(streamed(object), qtText(object)) << c.name;
        const QJsonArray array{c.value, c.value};
        EXPECT_EQ(streamed(array), qtText(array)) << c.name;
    }
}

TEST(JsonStreamWriterTest, Utf8TextIsWrittenAsItsDecodedString)
{
    // The text with a nul is given its length, as a plain literal would be cut at the first zero
    // byte. In the invalid cases the z ends the hex escape and shows that decoding resumes after
    // the bad bytes.
    const QByteArray cases[] = {
        "plain ASCII",
        "quote \" backslash \\ newline \n tab \t",
        QByteArray("nul \0 and \x01 \x1f \x7f", 16),
        "\xC3\xA9tage \xE2\x82\xAC \xF0\x9F\x98\x80",
        // Invalid: a lone continuation byte, an overlong form, a truncated sequence, an encoded
        // surrogate, a five-byte form, a code point above U+10FFFF, a cut end.
        "a\x80z",
        "a\xC0\x80z",
        "a\xE2\x82z",
        "a\xED\xA0\x80z",
        "a\xF8\x88\x80\x80\x80z",
        "a\xF4\x90\x80\x80z",
        "a\xF0\x9F\x98",
    };
    // Texts of ASCII bytes take the direct path of utf8String, the others its decoding path; both
    // must match the reference.
    for (const QByteArray& bytes : cases)
    {
        const QByteArray text = streamedBy(
            [&](JsonStreamWriter& stream)
            {
                stream.beginArray();
                stream.utf8String(std::string_view(bytes.constData(), size_t(bytes.size())));
                stream.endArray();
            });
        EXPECT_EQ(text, qtText(QJsonArray{QString::fromUtf8(bytes)})) << bytes.toHex().constData();
    }
}

TEST(JsonStreamWriterTest, AnObjectWrittenByHandIsQtsObject)
{
    const qint64 min = std::numeric_limits<qint64>::min();
    const qint64 max = std::numeric_limits<qint64>::max();
    const QByteArray text = streamedBy(
        [&](JsonStreamWriter& stream)
        {
            // The stream writes keys in the order given, so they are passed here in the sorted
            // order that QJsonObject uses: empty, max, min, name, rows.
            stream.beginObject();
            stream.key(u"empty");
            stream.beginArray();
            stream.endArray();
            stream.key(u"max");
            stream.integer(max);
            stream.key(u"min");
            stream.integer(min);
            stream.key(u"name");
            stream.string(u"\u00e9 \"x\"");
            stream.key(u"rows");
            // Mixes an empty object, a number and a string in one array, so the separator is
            // tested after a closing bracket as well as after a plain value.
            stream.beginArray();
            stream.beginObject();
            stream.endObject();
            stream.integer(0);
            stream.utf8String("1");
            stream.endArray();
            stream.endObject();
        });
    const QJsonObject object{{u"empty"_s, QJsonArray{}},
                             {u"max"_s, max},
                             {u"min"_s, min},
                             {u"name"_s, u"\u00e9 \"x\""_s},
                             {u"rows"_s, QJsonArray{QJsonObject{}, 0, u"1"_s}}};
    EXPECT_EQ(text, qtText(object));
}

// Text of many chunks, and one string larger than a chunk, comes out whole and in order.
TEST(JsonStreamWriterTest, TextOfManyChunksComesOutWhole)
{
    QJsonArray rows;
    // The names vary from 0 to 96 filler characters, so chunks end at differing places within a
    // row.
    for (int i = 0; i < 20000; ++i)
    {
        rows.append(
            QJsonObject{{u"id"_s, i}, {u"name"_s, u"row \u00e9 %1"_s.arg(QString(i % 97, u'x'))}});
    }
    // 3 Mi units of three bytes each make 9 MiB in a single string, which is appended whole before
    // the size is checked.
    rows.append(QString(3 * 1024 * 1024, u'\u20ac'));
    const QByteArray text = streamed(QJsonValue(rows));
    // Guards the test itself: with less text it would not cover many chunks.
    ASSERT_GT(text.size(), 10 * 1024 * 1024);
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of text.
    EXPECT_TRUE(text == qtText(rows));
}

TEST(JsonStreamWriterTest, ADeviceThatRefusesBytesFailsTheStream)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A buffer opened only for reading refuses each write.
    buffer.open(QIODevice::ReadOnly);
    JsonStreamWriter stream(&buffer);
    stream.beginArray();
    // The opening bracket is still in memory, so the device has not been tried yet.
    EXPECT_FALSE(stream.failed());
    // Each string adds 36 bytes with its quotes, separator and indent, so the first chunk of
    // 262144 bytes is full after about 7300 of them, long before the loop ends.
    for (int i = 0; i < 100000; ++i) stream.string(u"some text that fills a chunk");
    // A full chunk went to the device before the end.
    EXPECT_TRUE(stream.failed());
    // The container calls still have to balance after a failure, since the stack is kept up to
    // date regardless.
    stream.endArray();
    EXPECT_FALSE(stream.flush());
    EXPECT_TRUE(bytes.isEmpty());
}

}  // namespace
