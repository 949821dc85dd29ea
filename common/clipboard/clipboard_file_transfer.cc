/*
 * Copies clipboard files in chunks over a message channel and plays both roles, requesting remote
 * files and serving local ones. requestFileData() opens a transfer under a new id; arriving chunks
 * are emitted and acknowledged by another request with the same id. The serving side takes a
 * request with a known id as such an acknowledgement, and lets at most kWindowSize unacknowledged
 * chunks travel per transfer. Sending emits a signal whose receiver may call back into this
 * object, so the state in transfers_ is brought up to date before a message goes out.
 */
#include "common/clipboard/clipboard_file_transfer.h"

#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"

#include <QFile>

#include <limits>

namespace
{

constexpr char kInvalidFileIndex[] = "invalid_file_index";
constexpr char kOpenFailed[] = "open_failed";
// A failed read is not the end of the file: the requester must not take a truncated file for
// a whole one.
constexpr char kReadFailed[] = "read_failed";

}  // namespace

ClipboardFileTransfer::ClipboardFileTransfer(QObject* parent)
    : QObject(parent), read_buffer_(kChunkSize)
{
    LOG(LS_INFO) << "Ctor";
}

ClipboardFileTransfer::~ClipboardFileTransfer()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Dtor";
}

void ClipboardFileTransfer::setLocalFileList(const QList<LocalFileEntry>& files)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Running transfers belong to the old list, whose indexes mean other files in the new one.
    // Erasing them also closes their files.
    transfers_.clear();
    local_files_ = files;
}

void ClipboardFileTransfer::requestFileData(int file_index)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // The message object is reused, so it is cleared to keep fields of the previous message out of
    // this one.
    outgoing_message_.Clear();
    proto::file::Request* request = outgoing_message_.mutable_request();
    request->set_transfer_id(nextTransferId());
    request->set_file_index(file_index);
    request->set_offset(0);
    sendMessage();
}

void ClipboardFileTransfer::onIncomingMessage(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!parseMessage(buffer, &incoming_message_, "Unable to parse file message"))
        return;

    // Handlers get copies: a receiver of what they emit may hand us the next message at once.
    if (incoming_message_.has_request())
        onFileDataRequest(proto::file::Request(incoming_message_.request()));
    else if (incoming_message_.has_data())
        onFileDataReceived(proto::file::Data(incoming_message_.data()));
    else if (incoming_message_.has_cancel())
        onFileDataCancel(proto::file::Cancel(incoming_message_.cancel()));
    else if (incoming_message_.has_error())
        onFileDataError(proto::file::Error(incoming_message_.error()));
}

void ClipboardFileTransfer::onFileDataRequest(const proto::file::Request& request)
{
    const uint64_t transfer_id = request.transfer_id();
    const int file_index = request.file_index();

    // A known id acknowledges one chunk.
    if (auto known = transfers_.find(transfer_id); known != transfers_.end())
    {
        // One chunk has arrived, which frees one place in the window. A finished transfer stays
        // listed until its outstanding chunks are acknowledged, so that those requests are not
        // taken for new ones.
        --known->second.in_flight;
        if (known->second.finished && known->second.in_flight <= 0)
            transfers_.erase(known);
        else
            fillWindow(transfer_id);
        return;
    }

    // The index comes from the other side and must be checked before it is used on the list.
    if (file_index < 0 || file_index >= local_files_.size())
    {
        LOG(LS_ERROR) << "Invalid file_index:" << file_index;
        sendError(transfer_id, file_index, kInvalidFileIndex);
        return;
    }

    const LocalFileEntry& entry = local_files_[file_index];
    // A directory has no content, so the answer is a single empty last chunk and no entry is kept,
    // as last chunks are not acknowledged.
    if (entry.is_dir)
    {
        outgoing_message_.Clear();
        proto::file::Data* data = outgoing_message_.mutable_data();
        data->set_transfer_id(transfer_id);
        data->set_file_index(file_index);
        data->set_is_last(true);
        sendMessage();
        return;
    }

    // Checked before opening, which bounds the number of files held open at once.
    if (transfers_.size() >= kMaxServedTransfers)
    {
        LOG(LS_ERROR) << "Too many clipboard files served at once, refusing" << entry.path;
        sendError(transfer_id, file_index, kOpenFailed);
        return;
    }

    auto file = std::make_unique<QFile>(entry.path);
    if (!file->open(QIODevice::ReadOnly))
    {
        LOG(LS_ERROR) << "Failed to open file:" << entry.path;
        sendError(transfer_id, file_index, kOpenFailed);
        return;
    }
    if (const uint64_t offset = request.offset(); offset != 0)
    {
        // An offset past the end gives an empty last chunk.
        const qint64 size = file->size();
        // Compared as unsigned before the cast, so a huge offset does not turn negative. For a
        // file of 100 bytes, offset 150 seeks to 100, and the first read returns 0.
        file->seek(offset > static_cast<uint64_t>(size) ? size : static_cast<qint64>(offset));
    }

    OutgoingTransfer& transfer = transfers_[transfer_id];
    transfer.transfer_id = transfer_id;
    transfer.file_index = file_index;
    transfer.file = std::move(file);
    // The reference above must not be used after this call, which may erase the entry: a small
    // file is finished within it.
    fillWindow(transfer_id);
}

void ClipboardFileTransfer::onFileDataReceived(const proto::file::Data& data)
{
    const bool is_last = data.is_last();
    // The chunk is handed over before it is acknowledged, since the acknowledgement asks for more
    // data.
    Q_EMIT sig_fileDataChunk(data.file_index(), QByteArray::fromStdString(data.data()), is_last);
    // The last chunk must not be acknowledged: the serving side may have dropped the id already
    // and would take the request for a new transfer.
    if (is_last)
        return;

    outgoing_message_.Clear();
    proto::file::Request* ack = outgoing_message_.mutable_request();
    ack->set_transfer_id(data.transfer_id());
    ack->set_file_index(data.file_index());
    sendMessage();
}

void ClipboardFileTransfer::onFileDataCancel(const proto::file::Cancel& cancel)
{
    LOG(LS_INFO) << "Transfer cancelled:" << cancel;
    transfers_.erase(cancel.transfer_id());
}

void ClipboardFileTransfer::onFileDataError(const proto::file::Error& error)
{
    LOG(LS_ERROR) << "File transfer error:" << error;
    transfers_.erase(error.transfer_id());
    Q_EMIT sig_fileDataChunk(error.file_index(), QByteArray(), true);
}

void ClipboardFileTransfer::fillWindow(uint64_t transfer_id)
{
    while (true)
    {
        // Looked up anew in each round, because sending may re-enter this object and erase the
        // transfer.
        auto transfer = transfers_.find(transfer_id);
        if (transfer == transfers_.end() || transfer->second.in_flight >= kWindowSize ||
            transfer->second.finished)
        {
            return;
        }
        if (!sendNextChunk(transfer_id))
            return;
    }
}

bool ClipboardFileTransfer::sendNextChunk(uint64_t transfer_id)
{
    auto found = transfers_.find(transfer_id);
    if (found == transfers_.end())
        return false;
    OutgoingTransfer& transfer = found->second;
    // Copied because the entry may be erased before the message is built.
    const int file_index = transfer.file_index;

    // One buffer serves every transfer; this works because set_data() copies the bytes before the
    // next read.
    const qint64 read = transfer.file->read(read_buffer_.data(), kChunkSize);
    if (read < 0)
    {
        LOG(LS_ERROR) << "Failed to read file:" << transfer.file->fileName()
                      << transfer.file->errorString();
        transfers_.erase(found);
        sendError(transfer_id, file_index, kReadFailed);
        return false;
    }
    // atEnd() marks the final piece at once, so a file of two and a half chunks takes three
    // messages with no empty one after them. A read of 0 covers an empty file.
    const bool is_last = read == 0 || transfer.file->atEnd();

    if (is_last)
    {
        transfer.finished = true;
        // Nothing left to acknowledge: done now, before the message can re-enter us.
        if (transfer.in_flight <= 0)
            transfers_.erase(found);
    }
    else
    {
        // Counted before sending, as the acknowledgement may arrive while sendMessage() is still
        // running. The last chunk is not counted because none will come for it.
        ++transfer.in_flight;
    }

    outgoing_message_.Clear();
    proto::file::Data* data = outgoing_message_.mutable_data();
    data->set_transfer_id(transfer_id);
    data->set_file_index(file_index);
    if (read > 0)
        data->set_data(read_buffer_.data(), static_cast<size_t>(read));
    data->set_is_last(is_last);
    sendMessage();
    return !is_last;
}

void ClipboardFileTransfer::sendError(uint64_t transfer_id, int file_index, const char* error_id)
{
    outgoing_message_.Clear();
    proto::file::Error* error = outgoing_message_.mutable_error();
    error->set_transfer_id(transfer_id);
    error->set_file_index(file_index);
    error->set_error_id(error_id);
    sendMessage();
}

void ClipboardFileTransfer::sendMessage()
{
    // Serialised before the signal is emitted, so a receiver that calls back may overwrite
    // outgoing_message_.
    Q_EMIT sig_sendMessage(serializer_.serialize(outgoing_message_));
}

uint64_t ClipboardFileTransfer::nextTransferId()
{
    // Ids must not repeat within a session: the serving side would read a request with an id it
    // still knows as an acknowledgement.
    return next_transfer_id_++;
}
