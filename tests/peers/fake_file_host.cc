/*
 * Serves file transfer requests from the real file system for tests. answer() parses a payload,
 * lets handle() count it and offer it to the hook, and falls back to doHandle(), which does the
 * work and maps failures to error codes. Transfers are stateful: a download or upload request
 * opens a descriptor, and later packet requests or packets move it forward until the last packet,
 * a cancel or an error closes it. At most one reader and one writer are open at a time, and both
 * are guarded by mutex_.
 */
#include "tests/peers/fake_file_host.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{

namespace ft = proto::file_transfer;

constexpr uint64_t kMaxPacket = 0x40000;

bool pathExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool isDirectory(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// pwrite may store fewer bytes than asked, so the loop goes on from the first unwritten byte. The
// offset is explicit, so the descriptor's own position plays no part.
bool writeAll(int fd, const std::string& data, uint64_t offset)
{
    size_t done = 0;
    while (done < data.size())
    {
        const ssize_t n =
            ::pwrite(fd, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FakeFileHost::FakeFileHost() = default;

FakeFileHost::~FakeFileHost()
{
    // An upload that never finished leaves no partial file behind, as dropWriter() unlinks it.
    std::lock_guard lock(mutex_);
    closeReader();
    dropWriter();
}

void FakeFileHost::setHook(Hook hook)
{
    std::lock_guard lock(mutex_);
    hook_ = std::move(hook);
}

void FakeFileHost::setDrive(const std::string& path)
{
    std::lock_guard lock(mutex_);
    drive_ = path;
}

void FakeFileHost::setAnswerLimit(int count)
{
    // With 2, the next two answers go out and later ones are withheld; a negative count sets no
    // limit.
    std::lock_guard lock(mutex_);
    answer_limit_ = count;
}

int FakeFileHost::requestCount() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

std::optional<QByteArray> FakeFileHost::answer(uint8_t channel_id, const QByteArray& payload)
{
    if (channel_id != 0)
        return std::nullopt;

    ft::Request request;
    ft::Reply reply;
    // A payload that fails to parse skips handle(), so it is not counted and the hook never sees
    // it.
    if (request.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
        reply = handle(request);
    else
        reply.set_error_code(ft::ERROR_CODE_INVALID_REQUEST);

    // The answer's bytes and the packet's buffer are kept for the next answer, so that a stream
    // of packets does not allocate and fault in fresh memory for every one.
    std::lock_guard lock(mutex_);
    // A parsed request has been handled by now, so withholding the answer undoes neither its
    // effect on disk nor its place in requestCount().
    if (answer_limit_ == 0)
        return std::nullopt;
    if (answer_limit_ > 0)
        --answer_limit_;
    answer_.resize(static_cast<qsizetype>(reply.ByteSizeLong()));
    // This call relies on the sizes that ByteSizeLong() cached just above, so the reply must not
    // change between the two.
    reply.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(answer_.data()));
    if (reply.has_packet())
        spare_data_ = std::move(*reply.mutable_packet()->mutable_data());
    return answer_;
}

ft::Reply FakeFileHost::handle(const ft::Request& request)
{
    std::lock_guard lock(mutex_);
    ++requests_;
    if (hook_)
    {
        // The hook runs with mutex_ held, and its reply goes out as it stands, without the request
        // id being filled in.
        if (std::optional<ft::Reply> reply = hook_(request))
            return *reply;
    }
    ft::Reply reply = doHandle(request);
    reply.set_request_id(request.request_id());
    return reply;
}

void FakeFileHost::closeReader()
{
    if (reader_fd_ >= 0)
        ::close(reader_fd_);
    reader_fd_ = -1;
}

void FakeFileHost::dropWriter()
{
    // A finished upload has already set writer_fd_ to -1, which is what keeps its file from being
    // unlinked here.
    if (writer_fd_ < 0)
        return;
    ::close(writer_fd_);
    writer_fd_ = -1;
    ::unlink(writer_path_.c_str());
}

ft::Reply FakeFileHost::doHandle(const ft::Request& request)
{
    ft::Reply reply;

    if (request.has_drive_list_request())
    {
        ft::DriveList::Item* item = reply.mutable_drive_list()->add_item();
        item->set_type(ft::DriveList::Item::TYPE_FOLDER);
        item->set_path(drive_);
        reply.set_error_code(ft::ERROR_CODE_SUCCESS);
    }
    else if (request.has_file_list_request())
    {
        const std::string& path = request.file_list_request().path();
        if (!pathExists(path))
        {
            reply.set_error_code(ft::ERROR_CODE_PATH_NOT_FOUND);
            return reply;
        }
        // Opening fails for a path that exists but is not a directory, for instance. The
        // unique_ptr closes the handle on each way out.
        std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.c_str()), &::closedir);
        if (!dir)
        {
            reply.set_error_code(ft::ERROR_CODE_INVALID_PATH_NAME);
            return reply;
        }
        ft::List* list = reply.mutable_file_list();
        while (const dirent* entry = ::readdir(dir.get()))
        {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            struct stat st;
            const std::string full = path + (path.ends_with('/') ? "" : "/") + name;
            // lstat looks at the entry itself, so links are left out, as are entries that vanished
            // since readdir.
            if (::lstat(full.c_str(), &st) != 0 || S_ISLNK(st.st_mode))
                continue;
            ft::List::Item* item = list->add_item();
            item->set_name(name);
            item->set_size(static_cast<uint64_t>(st.st_size));
            item->set_modification_time(st.st_mtime);
            item->set_is_directory(S_ISDIR(st.st_mode));
        }
        reply.set_error_code(ft::ERROR_CODE_SUCCESS);
    }
    else if (request.has_create_directory_request())
    {
        const std::string& path = request.create_directory_request().path();
        if (pathExists(path))
            reply.set_error_code(ft::ERROR_CODE_PATH_ALREADY_EXISTS);
        else if (::mkdir(path.c_str(), 0755) != 0)
            reply.set_error_code(ft::ERROR_CODE_ACCESS_DENIED);
        else
            reply.set_error_code(ft::ERROR_CODE_SUCCESS);
    }
    else if (request.has_rename_request())
    {
        const std::string& from = request.rename_request().old_name();
        const std::string& to = request.rename_request().new_name();
        // Equal names succeed before the existence checks; otherwise an existing file would be
        // reported as blocking its own rename.
        if (from == to)
            reply.set_error_code(ft::ERROR_CODE_SUCCESS);
        else if (!pathExists(from))
            reply.set_error_code(ft::ERROR_CODE_PATH_NOT_FOUND);
        else if (pathExists(to))
            reply.set_error_code(ft::ERROR_CODE_PATH_ALREADY_EXISTS);
        else if (std::rename(from.c_str(), to.c_str()) != 0)
            reply.set_error_code(ft::ERROR_CODE_ACCESS_DENIED);
        else
            reply.set_error_code(ft::ERROR_CODE_SUCCESS);
    }
    else if (request.has_remove_request())
    {
        const std::string& path = request.remove_request().path();
        // rmdir takes only an empty directory, so one with entries yields
        // ERROR_CODE_ACCESS_DENIED.
        if (!pathExists(path))
            reply.set_error_code(ft::ERROR_CODE_PATH_NOT_FOUND);
        else if ((isDirectory(path) ? ::rmdir(path.c_str()) : ::unlink(path.c_str())) != 0)
            reply.set_error_code(ft::ERROR_CODE_ACCESS_DENIED);
        else
            reply.set_error_code(ft::ERROR_CODE_SUCCESS);
    }
    else if (request.has_download_request())
    {
        // A new download ends the one in progress even if the new path then fails to open.
        closeReader();
        const std::string& path = request.download_request().path();
        struct stat st;
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            (reader_fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC)) < 0)
        {
            reader_fd_ = -1;
            reply.set_error_code(ft::ERROR_CODE_FILE_OPEN_ERROR);
            return reply;
        }
        reader_size_ = static_cast<uint64_t>(st.st_size);
        reader_offset_ = 0;
        reply.set_error_code(ft::ERROR_CODE_SUCCESS);
    }
    else if (request.has_upload_request())
    {
        const std::string& path = request.upload_request().path();
        const bool overwrite = request.upload_request().overwrite();
        // This refusal comes before dropWriter(), so it leaves an upload in progress untouched.
        if (!overwrite && pathExists(path))
        {
            reply.set_error_code(ft::ERROR_CODE_PATH_ALREADY_EXISTS);
            return reply;
        }
        // Must come before open: if the unfinished upload used the same path, dropping it
        // afterwards would unlink the new file.
        dropWriter();
        // O_EXCL makes open fail if the path appeared after the check above.
        const int flags = O_WRONLY | O_CLOEXEC | O_CREAT | (overwrite ? O_TRUNC : O_EXCL);
        writer_fd_ = ::open(path.c_str(), flags, 0644);
        if (writer_fd_ < 0)
        {
            reply.set_error_code(ft::ERROR_CODE_FILE_CREATE_ERROR);
            return reply;
        }
        writer_path_ = path;
        writer_started_ = false;
        writer_size_ = 0;
        writer_offset_ = 0;
        reply.set_error_code(ft::ERROR_CODE_SUCCESS);
    }
    else if (request.has_packet_request())
    {
        if (reader_fd_ < 0)
        {
            reply.set_error_code(ft::ERROR_CODE_UNKNOWN);
            return reply;
        }
        ft::Packet* packet = reply.mutable_packet();
        if (request.packet_request().flags() & ft::PacketRequest::CANCEL)
        {
            packet->set_flags(ft::Packet::LAST_PACKET);
            closeReader();
            reply.set_error_code(ft::ERROR_CODE_SUCCESS);
            return reply;
        }
        // kMaxPacket is 262144 bytes, so a file of 600000 goes out as 262144, 262144 and 75712,
        // with the last flag on the third. An empty file gives one packet of no bytes with both
        // flags.
        const uint64_t size = std::min(reader_size_ - reader_offset_, kMaxPacket);
        std::string data = std::move(spare_data_);
        data.resize(size);
        // A short read counts as a failure, which covers a file that shrank since the download
        // began.
        if (size > 0 && ::pread(reader_fd_, data.data(), size,
                                static_cast<off_t>(reader_offset_)) != static_cast<ssize_t>(size))
        {
            closeReader();
            reply.clear_packet();
            reply.set_error_code(ft::ERROR_CODE_FILE_READ_ERROR);
            return reply;
        }
        uint32_t flags = 0;
        if (reader_offset_ == 0)
        {
            flags |= ft::Packet::FIRST_PACKET;
            packet->set_file_size(reader_size_);
        }
        reader_offset_ += size;
        if (reader_offset_ == reader_size_)
        {
            flags |= ft::Packet::LAST_PACKET;
            closeReader();
        }
        packet->set_flags(flags);
        packet->set_data(std::move(data));
        reply.set_error_code(ft::ERROR_CODE_SUCCESS);
    }
    else if (request.has_packet())
    {
        if (writer_fd_ < 0)
        {
            reply.set_error_code(ft::ERROR_CODE_UNKNOWN);
            return reply;
        }
        const ft::Packet& packet = request.packet();
        const bool first = packet.flags() & ft::Packet::FIRST_PACKET;
        const bool last = packet.flags() & ft::Packet::LAST_PACKET;
        const uint64_t n = packet.data().size();
        // Each use ends the upload and removes the partial file, so packets that follow get
        // ERROR_CODE_UNKNOWN.
        auto refuse = [&]
        {
            dropWriter();
            reply.set_error_code(ft::ERROR_CODE_FILE_WRITE_ERROR);
            return reply;
        };

        if (first && writer_started_)
            return refuse();
        // Data without a first packet finds size and offset still 0, and the size check below
        // refuses it.
        if (first && n > 0)
        {
            writer_started_ = true;
            writer_size_ = packet.file_size();
            writer_offset_ = 0;
        }
        if (n == 0)
        {
            if (!last)
                return refuse();
            // An empty packet with both flags and a file size of 0 completes an empty file, which
            // is kept.
            if (first && packet.file_size() == 0)
            {
                ::close(writer_fd_);
                writer_fd_ = -1;
            }
            else
            {
                dropWriter();  // the answer to a cancel
            }
            reply.set_error_code(ft::ERROR_CODE_SUCCESS);
            return reply;
        }
        // The offset never exceeds the size, so the subtraction cannot wrap. With size 10 and
        // offset 6, 4 bytes fit and 5 are refused.
        if (n > writer_size_ - writer_offset_ ||
            !writeAll(writer_fd_, packet.data(), writer_offset_))
            return refuse();
        writer_offset_ += n;
        if (last)
        {
            // The last packet must bring the total to exactly the announced size; too few bytes
            // discard the file.
            if (writer_offset_ != writer_size_)
                return refuse();
            ::close(writer_fd_);
            writer_fd_ = -1;
        }
        reply.set_error_code(ft::ERROR_CODE_SUCCESS);
    }
    else
    {
        reply.set_error_code(ft::ERROR_CODE_INVALID_REQUEST);
    }
    return reply;
}
