/*
 * Builds indented JSON in a memory buffer that is drained to a device in chunks, and uses that
 * stream to export rows to a file. A save call asks for a path and passes it to write, which opens
 * the file, lays down the enclosing object and array, and lets the row callback add the elements.
 * In the stream, separators and indents are decided by two pieces of state: the stack of open
 * containers and the flag that a key awaits its value. A refused write is remembered rather than
 * reported at once, so write needs to check only the final flush.
 */
#include "client/ui/router_admin/json_export_writer.h"

#include "base/logging.h"
#include "base/save_file.h"
#include "client/ui/file_dialog.h"
#include "common/ui/msg_box.h"

#include <QCborValue>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QSaveFile>

#include <charconv>

namespace
{

// Text is handed to the device in pieces of about this size: large enough that the file sees few
// writes, small enough to stay in the cache while it is produced.
constexpr qsizetype kChunkSize = 256 * 1024;

// Source for indents; appendIndent copies from it repeatedly when an indent is longer than this.
constexpr std::string_view kSpaces =
    "                                                                ";

// Takes 0 to 15 and gives lower-case digits: 9 becomes '9' and 15 becomes 'f'.
char hexDigit(unsigned digit)
{
    return static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
}

// Whether an ASCII character goes out as an escape.
bool needsEscape(char16_t c)
{
    // The slash and DEL (0x7f) are not in this set and go out unchanged.
    return c < 0x20 || c == u'"' || c == u'\\';
}

// Writes the escape of an ASCII character for which needsEscape holds; returns the end.
char* writeEscape(char* out, char16_t c)
{
    *out++ = '\\';
    switch (c)
    {
        case u'"':
            *out++ = '"';
            break;
        case u'\\':
            *out++ = '\\';
            break;
        case u'\b':
            *out++ = 'b';
            break;
        case u'\f':
            *out++ = 'f';
            break;
        case u'\n':
            *out++ = 'n';
            break;
        case u'\r':
            *out++ = 'r';
            break;
        case u'\t':
            *out++ = 't';
            break;
        default:
            *out++ = 'u';
            *out++ = '0';
            *out++ = '0';
            *out++ = hexDigit(c >> 4);
            *out++ = hexDigit(c & 0xf);
            break;
    }
    return out;
}

void writeElements(JsonStreamWriter& stream, const QJsonArray& rows)
{
    for (const QJsonValue row : rows) stream.value(row);
}

}  // namespace

//--------------------------------------------------------------------------------------------------
// JsonStreamWriter.

JsonStreamWriter::JsonStreamWriter(QIODevice* device) : device_(device)
{
    // The extra quarter leaves room for the text that carries the buffer past kChunkSize, since
    // the size is checked only after a piece has been appended.
    buffer_.reserve(kChunkSize + kChunkSize / 4);
}

JsonStreamWriter::~JsonStreamWriter() = default;

void JsonStreamWriter::beginObject()
{
    beginContainer('{');
}

void JsonStreamWriter::endObject()
{
    endContainer('}');
}

void JsonStreamWriter::beginArray()
{
    beginContainer('[');
}

void JsonStreamWriter::endArray()
{
    endContainer(']');
}

void JsonStreamWriter::key(QStringView key)
{
    // Separator and indent belong to the key, not to its value. The flag set below makes the next
    // beginValue skip them, so exactly one value has to follow before another key or the end of
    // the object.
    beginElement();
    buffer_.append('"');
    appendEscaped(key);
    buffer_.append("\": ", 3);
    after_key_ = true;
}

void JsonStreamWriter::string(QStringView text)
{
    beginValue();
    buffer_.append('"');
    appendEscaped(text);
    buffer_.append('"');
    flushIfFull();
}

void JsonStreamWriter::utf8String(std::string_view utf8)
{
    // Pure ASCII is copied without a detour through UTF-16. The first byte with the high bit set
    // sends the whole text to string(); nothing has been appended by then, so no part appears
    // twice.
    for (const char c : utf8)
    {
        if (static_cast<unsigned char>(c) >= 0x80)
        {
            // Decoded as the page shows it, so that invalid bytes are replaced the same way.
            string(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
            return;
        }
    }
    beginValue();
    buffer_.append('"');
    appendAscii(utf8);
    buffer_.append('"');
    flushIfFull();
}

void JsonStreamWriter::integer(qint64 number)
{
    // The longest qint64, -9223372036854775808, has 20 characters, so the array below is large
    // enough and the conversion cannot run out of room. to_chars writes no terminator; the length
    // comes from the end pointer. There is no flush check here: the next string or container end
    // makes it.
    beginValue();
    char digits[24];
    const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), number);
    buffer_.append(digits, end.ptr - digits);
}

void JsonStreamWriter::value(const QJsonValue& value)
{
    switch (value.type())
    {
        case QJsonValue::Bool:
            beginValue();
            buffer_.append(value.toBool() ? "true" : "false");
            break;
        case QJsonValue::Double:
        {
            // A number Qt holds as an integer is written with all its digits.
            const QCborValue number = QCborValue::fromJsonValue(value);
            if (number.isInteger())
            {
                integer(number.toInteger());
                break;
            }
            beginValue();
            const double d = value.toDouble();
            // JSON has no notation for NaN or the infinities, so they become null.
            if (qIsFinite(d))
                buffer_.append(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
            else
                buffer_.append("null");
            break;
        }
        case QJsonValue::String:
            string(value.toString());
            break;
        case QJsonValue::Array:
            beginArray();
            writeElements(*this, value.toArray());
            endArray();
            break;
        case QJsonValue::Object:
        {
            beginObject();
            // The local copy keeps the object alive while its iterators are in use.
            const QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it)
            {
                key(it.key());
                // The parameter hides the method of the same name, hence the explicit this. Nested
                // values recurse, one level for each container.
                this->value(it.value());
            }
            endObject();
            break;
        }
        case QJsonValue::Null:
        case QJsonValue::Undefined:
            beginValue();
            buffer_.append("null");
            break;
    }
}

bool JsonStreamWriter::flush()
{
    // A failure is permanent: later calls skip the device, so no text can follow a gap. The buffer
    // is emptied in either case, which keeps memory bounded while a caller goes on writing after a
    // failure.
    if (!failed_ && !buffer_.isEmpty() && !writeWhole(device_, QByteArrayView(buffer_)))
        failed_ = true;
    buffer_.resize(0);
    return !failed_;
}

void JsonStreamWriter::beginContainer(char open)
{
    // Runs before the new entry is pushed, so that the separator and indent are those of the
    // enclosing container. The line break follows even if no element comes.
    beginValue();
    buffer_.append(open);
    buffer_.append('\n');
    filled_.push_back(false);
}

void JsonStreamWriter::endContainer(char close)
{
    Q_ASSERT(!filled_.empty() && !after_key_);
    // An element leaves its line open, so the break after the last one is added here. An empty
    // container already has the break from beginContainer. The entry is popped before the indent
    // is written, which lines the bracket up with the line that opened it. An object with an empty
    // array under k gives "{", then four spaces and "\"k\": [", then four spaces and "]", then
    // "}". Closing the outermost container adds the final line break.
    if (filled_.back())
        buffer_.append('\n');
    filled_.pop_back();
    appendIndent();
    buffer_.append(close);
    if (filled_.empty())
        buffer_.append('\n');
    flushIfFull();
}

void JsonStreamWriter::beginValue()
{
    // Three cases: a value after its key continues that line, an array element starts a new one,
    // and a top-level value gets neither separator nor indent.
    if (after_key_)
        after_key_ = false;
    else if (!filled_.empty())
        beginElement();
}

void JsonStreamWriter::beginElement()
{
    Q_ASSERT(!filled_.empty() && !after_key_);
    // The comma is written in front of the second and later elements, because a stream cannot know
    // at one element whether another will follow.
    if (filled_.back())
        buffer_.append(",\n", 2);
    else
        filled_.back() = true;
    appendIndent();
}

void JsonStreamWriter::appendIndent()
{
    // Four spaces for each open container, so an element two levels down starts at column 8.
    for (size_t spaces = filled_.size() * 4; spaces > 0;)
    {
        const size_t part = std::min(spaces, kSpaces.size());
        buffer_.append(kSpaces.data(), static_cast<qsizetype>(part));
        spaces -= part;
    }
}

void JsonStreamWriter::appendEscaped(QStringView text)
{
    // Every UTF-16 unit takes at most six bytes: three of UTF-8 or a \u escape.
    const qsizetype start = buffer_.size();
    // Grows to the worst case once, so the loop can write through a raw pointer without checking
    // for room. The pointer is taken after the resize, which may move the data; nothing in the
    // loop may touch buffer_'s size.
    buffer_.resize(start + text.size() * 6);
    char* out = buffer_.data() + start;

    const char16_t* src = text.utf16();
    const char16_t* const end = src + text.size();
    while (src != end)
    {
        const char16_t c = *src++;
        if (c < 0x80)
        {
            if (needsEscape(c))
                out = writeEscape(out, c);
            else
                *out++ = static_cast<char>(c);
        }
        else if (c < 0x800)
        {
            *out++ = static_cast<char>(0xc0 | (c >> 6));
            *out++ = static_cast<char>(0x80 | (c & 0x3f));
        }
        else if (!QChar::isSurrogate(c))
        {
            *out++ = static_cast<char>(0xe0 | (c >> 12));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            *out++ = static_cast<char>(0x80 | (c & 0x3f));
        }
        else if (QChar::isHighSurrogate(c) && src != end && QChar::isLowSurrogate(*src))
        {
            // Consumes the second unit too. The pair d83d de00 is U+1F600 and becomes the four
            // bytes f0 9f 98 80, well within the twelve reserved for two units.
            const char32_t code = QChar::surrogateToUcs4(c, *src++);
            *out++ = static_cast<char>(0xf0 | (code >> 18));
            *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3f));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            *out++ = static_cast<char>(0x80 | (code & 0x3f));
        }
        else
        {
            // A surrogate without its partner has no UTF-8 form.
            *out++ = '\\';
            *out++ = 'u';
            for (int shift = 12; shift >= 0; shift -= 4) *out++ = hexDigit((c >> shift) & 0xf);
        }
    }
    // Cuts off the part of the worst-case space that was not used.
    buffer_.resize(out - buffer_.constData());
}

void JsonStreamWriter::appendAscii(std::string_view ascii)
{
    const char* run = ascii.data();
    const char* const end = run + ascii.size();
    for (const char* c = run; c != end; ++c)
    {
        // Characters that need no escape are gathered into a run and copied in one go. For a"b the
        // run "a" goes out, then the escape, then the rest "b" after the loop.
        if (!needsEscape(static_cast<char16_t>(*c)))
            continue;
        buffer_.append(run, c - run);
        char escape[6];
        buffer_.append(escape, writeEscape(escape, static_cast<char16_t>(*c)) - escape);
        run = c + 1;
    }
    buffer_.append(run, end - run);
}

void JsonStreamWriter::flushIfFull()
{
    // The result is not needed here, as a failure stays in failed_ and the final flush reports it.
    if (buffer_.size() >= kChunkSize)
        flush();
}

//--------------------------------------------------------------------------------------------------
// JsonExportWriter.

// static
JsonExportWriter::Result JsonExportWriter::write(const QString& path, const QString& key,
                                                 const RowWriter& rows, QString* error_string)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        if (error_string)
            *error_string = file.errorString();
        return Result::OPEN_FAILED;
    }
    // The temporary file takes the rights of a file it replaces; an export stays private.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    JsonStreamWriter stream(&file);
    stream.beginObject();
    stream.key(key);
    stream.beginArray();
    // The callback must close each container it opens; otherwise endArray would end one of its
    // containers instead of the rows.
    rows(stream);
    stream.endArray();
    stream.endObject();

    if (!stream.flush())
    {
        if (error_string)
            *error_string = file.errorString();
        // Drops the temporary file, so the target keeps its old content.
        file.cancelWriting();
        return Result::WRITE_FAILED;
    }
    if (!commitSaveFile(&file, error_string))
        return Result::WRITE_FAILED;
    return Result::OK;
}

// static
JsonExportWriter::Result JsonExportWriter::write(const QString& path, const QString& key,
                                                 const QJsonArray& rows, QString* error_string)
{
    // Capturing by reference is enough because write runs the callback before it returns.
    return write(
        path, key, [&rows](JsonStreamWriter& stream) { writeElements(stream, rows); },
        error_string);
}

// static
JsonExportWriter::Result JsonExportWriter::save(QWidget* parent, const QString& key,
                                                const RowWriter& rows, const Texts& texts)
{
    QString selected_filter;
    const QString path =
        FileDialog::getSaveFileName(parent, texts.caption, texts.filter, &selected_filter);
    // An empty path or an empty filter both count as the user having cancelled; no file is
    // touched.
    if (path.isEmpty() || selected_filter.isEmpty())
    {
        LOG(LS_INFO) << "No selected path";
        return Result::CANCELLED;
    }

    QString error_string;
    const Result result = write(path, key, rows, &error_string);
    switch (result)
    {
        // write never returns CANCELLED; it is listed so that the switch names each result.
        case Result::OK:
        case Result::CANCELLED:
            break;
        case Result::OPEN_FAILED:
            // The file's own error goes to the log, while the user sees the page's translated
            // text.
            LOG(LS_ERROR) << "Unable to open file:" << error_string;
            MsgBox::warning(parent, texts.open_failed, MsgBox::Ok);
            break;
        case Result::WRITE_FAILED:
            LOG(LS_ERROR) << "Unable to write file:" << error_string;
            MsgBox::warning(parent, texts.write_failed, MsgBox::Ok);
            break;
    }
    return result;
}

// static
JsonExportWriter::Result JsonExportWriter::save(QWidget* parent, const QString& key,
                                                const std::function<QJsonArray()>& rows,
                                                const Texts& texts)
{
    // rows() is called only once the file is open, so a cancelled dialog does not build the array.
    return save(
        parent, key, [&rows](JsonStreamWriter& stream) { writeElements(stream, rows()); }, texts);
}
