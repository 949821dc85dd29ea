#ifndef CLIENT_UI_ROUTER_ADMIN_JSON_EXPORT_WRITER_H
#define CLIENT_UI_ROUTER_ADMIN_JSON_EXPORT_WRITER_H

#include <QJsonArray>
#include <QString>

#include <functional>

class QWidget;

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

    // Writes {|key|: |rows|} to |path|; |error_string| gets the file's error on failure.
    static Result write(const QString& path, const QString& key, const QJsonArray& rows,
                        QString* error_string = nullptr);

    // The whole export: asks for the path with the remembered save dialog, builds the rows, writes
    // them and reports a failure in a warning on |parent|. Logs as the pages do.
    static Result save(QWidget* parent, const QString& key, const std::function<QJsonArray()>& rows,
                       const Texts& texts);

private:
    JsonExportWriter() = delete;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_JSON_EXPORT_WRITER_H
