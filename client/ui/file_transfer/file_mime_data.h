#ifndef CLIENT_UI_FILE_TRANSFER_FILE_MIME_DATA_H
#define CLIENT_UI_FILE_TRANSFER_FILE_MIME_DATA_H

#include "client/file_transfer/file_transfer.h"

#include <QMimeData>
#include <QPointer>

class FileListModel;

// The payload of a drag between the two panels of one file-transfer window. The items stay in
// memory and are never serialised: the format is offered with an empty body, so only a drop in
// this process can read them, and the MIME type (one per window) keeps other windows out.
//
// GUI thread only; owned by the drag.
class FileMimeData final : public QMimeData
{
    Q_OBJECT

public:
    FileMimeData();
    ~FileMimeData() override;

    // "application/" followed by a new braced UUID.
    static QString createMimeType();

    void setMimeType(const QString& mime_type) { mime_type_ = mime_type; }
    QString mimeType() const { return mime_type_; }

    void setSource(const FileListModel* source);
    const FileListModel* source() const;

    void setFileList(const QList<FileTransfer::Item>& file_list);
    const QList<FileTransfer::Item>& fileList() const { return file_list_; }

private:
    // Not owned; a drag may outlive the panel it started from.
    QPointer<const FileListModel> source_;
    QString mime_type_;
    QList<FileTransfer::Item> file_list_;
};

#endif  // CLIENT_UI_FILE_TRANSFER_FILE_MIME_DATA_H
