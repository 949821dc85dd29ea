#include "client/ui/router_admin/json_export_writer.h"

#include "base/logging.h"
#include "client/ui/file_dialog.h"
#include "common/ui/msg_box.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

JsonExportWriter::Result JsonExportWriter::write(const QString& path, const QString& key,
                                                 const QJsonArray& rows, QString* error_string)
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

    QJsonObject root;
    root.insert(key, rows);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);

    if (file.write(bytes) != bytes.size() || !file.commit())
    {
        if (error_string)
            *error_string = file.errorString();
        file.cancelWriting();
        return Result::WRITE_FAILED;
    }
    return Result::OK;
}

JsonExportWriter::Result JsonExportWriter::save(QWidget* parent, const QString& key,
                                                const std::function<QJsonArray()>& rows,
                                                const Texts& texts)
{
    QString selected_filter;
    const QString path =
        FileDialog::getSaveFileName(parent, texts.caption, texts.filter, &selected_filter);
    if (path.isEmpty() || selected_filter.isEmpty())
    {
        LOG(LS_INFO) << "No selected path";
        return Result::CANCELLED;
    }

    QString error_string;
    const Result result = write(path, key, rows(), &error_string);
    switch (result)
    {
        case Result::OK:
        case Result::CANCELLED:
            break;
        case Result::OPEN_FAILED:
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
