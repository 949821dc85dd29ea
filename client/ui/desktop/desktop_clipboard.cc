#include "client/ui/desktop/desktop_clipboard.h"

#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"
#include "common/clipboard/clipboard.h"
#include "common/clipboard/clipboard_file_transfer.h"

DesktopClipboard::DesktopClipboard(std::function<bool()> enabled, Factory factory, QObject* parent)
    : QObject(parent), enabled_(std::move(enabled)), factory_(std::move(factory))
{
}

DesktopClipboard::~DesktopClipboard() = default;

void DesktopClipboard::onRegisterWorkers()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!enabled_())
    {
        if (clipboard_)
            clipboard_->deleteLater();
        clipboard_ = nullptr;
        return;
    }

    Clipboard* clipboard = factory_ ? factory_(this) : nullptr;
    if (clipboard_ && clipboard_ != clipboard)
        clipboard_->deleteLater();
    clipboard_ = clipboard;
    if (!clipboard)
    {
        LOG(LS_WARNING) << "No local clipboard: the session runs without one";
        return;
    }

    connect(clipboard, &Clipboard::sig_clipboardEvent, this, &DesktopClipboard::onClipboardEvent);
    connect(clipboard, &Clipboard::sig_localFileListChanged, this,
            &DesktopClipboard::onLocalFileListChanged);
    connect(clipboard, &Clipboard::sig_fileDataRequest, this, &DesktopClipboard::onFileDataRequest);
    clipboard->start();
}

void DesktopClipboard::onSessionStarted()
{
    DCHECK_ON_OBJECT_THREAD(this);
    delete file_transfer_;
    file_transfer_ = new ClipboardFileTransfer(this);
    connect(file_transfer_, &ClipboardFileTransfer::sig_sendMessage, this,
            [this](const QByteArray& buffer) { Q_EMIT sig_sendMessage(kFileChannel, buffer); });
    if (clipboard_)
    {
        connect(file_transfer_, &ClipboardFileTransfer::sig_fileDataChunk, clipboard_.data(),
                &Clipboard::addFileData);
    }
}

void DesktopClipboard::onClipboardMessage(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::clipboard::HostToClient message;
    if (!parseMessage(buffer, &message, "Unable to parse clipboard message"))
        return;
    if (!message.has_event())
    {
        LOG(LS_ERROR) << "Unhandled clipboard message from host";
        return;
    }
    readClipboardEvent(message.event());
}

void DesktopClipboard::onFileMessage(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (file_transfer_)
        file_transfer_->onIncomingMessage(buffer);
}

void DesktopClipboard::readClipboardEvent(const proto::clipboard::Event& event)
{
    if (!host_file_clipboard_ && Clipboard::findFormat(event, Clipboard::kMimeTypeFileList))
    {
        LOG(LS_WARNING) << "File clipboard is not supported by remote side, ignoring file list";
        return;
    }
    if (!enabled_())
        return;

    ++events_read_;
    if (clipboard_)
        clipboard_->injectClipboardEvent(event);
}

void DesktopClipboard::onClipboardEvent(const proto::clipboard::Event& event)
{
    if (!enabled_())
        return;

    ++events_sent_;
    if (!host_file_clipboard_ && Clipboard::findFormat(event, Clipboard::kMimeTypeFileList))
    {
        LOG(LS_WARNING) << "File clipboard is not supported by remote side, skipping file list";
        return;
    }

    proto::clipboard::ClientToHost message;
    *message.mutable_event() = event;
    Q_EMIT sig_sendMessage(kClipboardChannel, serialize(message));
}

void DesktopClipboard::onLocalFileListChanged(const QList<LocalFileEntry>& files)
{
    if (file_transfer_)
        file_transfer_->setLocalFileList(files);
}

void DesktopClipboard::onFileDataRequest(int file_index)
{
    if (file_transfer_)
        file_transfer_->requestFileData(file_index);
}
