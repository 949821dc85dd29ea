/*
 * Keeps the dragged items and their source panel in memory and offers them under the window's MIME
 * type.
 */
#include "client/ui/file_transfer/file_mime_data.h"

#include "client/ui/file_transfer/file_list_model.h"

#include <QUuid>

FileMimeData::FileMimeData() = default;

FileMimeData::~FileMimeData() = default;

// static
QString FileMimeData::createMimeType()
{
    return QStringLiteral("application/%1").arg(QUuid::createUuid().toString(QUuid::WithBraces));
}

void FileMimeData::setFileList(const QList<FileTransfer::Item>& file_list)
{
    file_list_ = file_list;
    // Call setMimeType first: the format is registered under the type held at this moment.
    setData(mime_type_, QByteArray());
}

void FileMimeData::setSource(const FileListModel* source)
{
    source_ = source;
}

const FileListModel* FileMimeData::source() const
{
    return source_.data();
}
