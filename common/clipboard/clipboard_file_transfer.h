#ifndef COMMON_CLIPBOARD_CLIPBOARD_FILE_TRANSFER_H
#define COMMON_CLIPBOARD_CLIPBOARD_FILE_TRANSFER_H

#include "base/serializer_impl.h"
#include "common/clipboard/local_file_entry.h"
#include "messages/desktop_file.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QFile;

// Moves the contents of clipboard files over a desktop session's clipboard file channel. As
// responder it serves the files of the local clipboard's list by index, in chunks with a window
// of unacknowledged chunks per file; as requester it asks for a file of the host's list and hands
// on the chunks that come back, acknowledging each.
//
// Lives on the GUI thread as a child of the desktop window, for one session.
class ClipboardFileTransfer : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kChunkSize = 262144;
    // Chunks sent and not yet acknowledged, per served file.
    static constexpr int kWindowSize = 8;
    // Files served at once; each holds an open file and up to a window of data in flight.
    static constexpr size_t kMaxServedTransfers = 16;

    explicit ClipboardFileTransfer(QObject* parent = nullptr);
    ~ClipboardFileTransfer() override;

public Q_SLOTS:
    // Drops every served transfer and keeps |files| as the list requests index into.
    void setLocalFileList(const QList<LocalFileEntry>& files);
    // Asks the host for the file at |file_index| of its list.
    void requestFileData(int file_index);
    // One message of the clipboard file channel.
    void onIncomingMessage(const QByteArray& buffer);

Q_SIGNALS:
    void sig_sendMessage(const QByteArray& buffer);
    // A chunk of a file of the host's list; an empty last chunk after an error.
    void sig_fileDataChunk(int file_index, const QByteArray& data, bool is_last);

private:
    struct OutgoingTransfer
    {
        uint64_t transfer_id = 0;
        int file_index = 0;
        std::unique_ptr<QFile> file;
        // Chunks sent, not the last one, and not acknowledged yet.
        int in_flight = 0;
        // The last chunk has been sent.
        bool finished = false;
    };

    void onFileDataRequest(const proto::file::Request& request);
    void onFileDataReceived(const proto::file::Data& data);
    void onFileDataCancel(const proto::file::Cancel& cancel);
    void onFileDataError(const proto::file::Error& error);
    void fillWindow(uint64_t transfer_id);
    bool sendNextChunk(uint64_t transfer_id);
    void sendError(uint64_t transfer_id, int file_index, const char* error_id);
    void sendMessage();
    uint64_t nextTransferId();

    QList<LocalFileEntry> local_files_;
    std::map<uint64_t, OutgoingTransfer> transfers_;
    uint64_t next_transfer_id_ = 1;
    std::vector<char> read_buffer_;
    proto::file::Message incoming_message_;
    SerializerImpl serializer_;
    proto::file::Message outgoing_message_;
};

#endif  // COMMON_CLIPBOARD_CLIPBOARD_FILE_TRANSFER_H
