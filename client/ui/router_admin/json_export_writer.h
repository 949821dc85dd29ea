#ifndef CLIENT_UI_ROUTER_ADMIN_JSON_EXPORT_WRITER_H
#define CLIENT_UI_ROUTER_ADMIN_JSON_EXPORT_WRITER_H

#include <QByteArray>
#include <QJsonArray>
#include <QString>

#include <functional>
#include <string_view>
#include <vector>

class QIODevice;
class QJsonValue;
class QWidget;

// Writes JSON text to a device as it is produced, byte for byte what QJsonDocument::toJson gives
// in its indented layout for the same document, without building the document first. A large
// export then costs little more than its bytes.
//
// The caller walks the document: begin and end the containers, give an object's keys in the
// order the file shows them (a QJsonObject sorts its keys; an export passes them sorted), and a
// value after each key or as each array element. Strings are escaped as Qt escapes them: UTF-8
// text, control characters as escapes, unpaired surrogates as \u escapes.
//
// Text goes out in large chunks; once the device refuses a chunk, the rest is dropped and
// failed() is true.
class JsonStreamWriter
{
public:
    explicit JsonStreamWriter(QIODevice* device);
    ~JsonStreamWriter();

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    void key(QStringView key);

    void string(QStringView text);
    // The same text as string(QString::fromUtf8(utf8)), invalid sequences replaced as that does.
    void utf8String(std::string_view utf8);
    void integer(qint64 number);
    // Any value of Qt's JSON classes, objects and arrays included.
    void value(const QJsonValue& value);

    // Hands the text produced so far to the device; false when the device refused bytes now or
    // before.
    bool flush();
    bool failed() const { return failed_; }

private:
    void beginContainer(char open);
    void endContainer(char close);
    // Before a value: its separator and indent, unless it follows its key.
    void beginValue();
    // Before an element of the open container: the separator from the one before and the indent.
    void beginElement();
    void appendIndent();
    void appendEscaped(QStringView text);
    void appendAscii(std::string_view ascii);
    void flushIfFull();

    QIODevice* device_;
    QByteArray buffer_;
    // One entry an open container: whether it holds an element yet.
    std::vector<bool> filled_;
    bool after_key_ = false;
    bool failed_ = false;

    Q_DISABLE_COPY_MOVE(JsonStreamWriter)
};

// The one writer of the router pages' JSON exports: an object with a single array key, in Qt's
// indented layout (keys sorted), written through a save file that replaces the target only when
// every byte went out and the commit succeeded, so a failed export leaves an old file as it was.
// The file is private to the user (0600), also when it replaces one with wider rights. Values are
// written as the router sent them: these are typed JSON strings, not spreadsheet cells.
//
// GUI thread only (save runs the modal save dialog and message boxes); never instantiated.
class JsonExportWriter
{
public:
    enum class Result
    {
        OK,
        CANCELLED,
        OPEN_FAILED,
        WRITE_FAILED
    };

    // The page's own translations of what the export shows.
    struct Texts
    {
        QString caption;       // "Save File"
        QString filter;        // "JSON files (*.json)"
        QString open_failed;   // "Could not open file for writing."
        QString write_failed;  // "Unable to write file."
    };

    // Writes the elements of the array under |key| to |stream|, each as one value.
    using RowWriter = std::function<void(JsonStreamWriter& stream)>;

    // Writes {|key|: [rows]} to |path|, the rows streamed to the file as |rows| produces them;
    // |error_string| gets the file's error on failure.
    static Result write(const QString& path, const QString& key, const RowWriter& rows,
                        QString* error_string = nullptr);
    static Result write(const QString& path, const QString& key, const QJsonArray& rows,
                        QString* error_string = nullptr);

    // The whole export: asks for the path with the remembered save dialog, writes the rows and
    // reports a failure in a warning on |parent|. Logs as the pages do.
    static Result save(QWidget* parent, const QString& key, const RowWriter& rows,
                       const Texts& texts);
    static Result save(QWidget* parent, const QString& key, const std::function<QJsonArray()>& rows,
                       const Texts& texts);

private:
    JsonExportWriter() = delete;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_JSON_EXPORT_WRITER_H
