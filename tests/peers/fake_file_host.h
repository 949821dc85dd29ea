#ifndef TESTS_PEERS_FAKE_FILE_HOST_H
#define TESTS_PEERS_FAKE_FILE_HOST_H

#include "messages/file_transfer.pb.h"

#include <QByteArray>

#include <functional>
#include <mutex>
#include <optional>
#include <string>

// The file side of a host: answers file requests on this machine's file system with a reader
// and a writer of its own, written from the wire rules of the file-transfer channel on plain
// POSIX calls (not the client's request handler), so the client's engines are checked against
// a second implementation. Keeps at most one file open for reading and one for writing.
//
// Plug it into FakeHost::Options::responder to serve channel 0. A hook can answer any request
// in its place (hostile listings, broken packets, refusals). Safe to call from any thread; one
// request is handled at a time.
class FakeFileHost
{
public:
    // Returns a reply to send instead of the host's own, or nothing to let the host answer.
    using Hook = std::function<std::optional<proto::file_transfer::Reply>(
        const proto::file_transfer::Request&)>;

    FakeFileHost();
    ~FakeFileHost();

    void setHook(Hook hook);
    // The folder the host lists as its one drive.
    void setDrive(const std::string& path);

    proto::file_transfer::Reply handle(const proto::file_transfer::Request& request);

    // For FakeHost::Options::responder: a channel-0 payload in, the serialised reply out;
    // nothing for other channels. A payload that does not parse gets an invalid-request reply.
    std::optional<QByteArray> answer(uint8_t channel_id, const QByteArray& payload);

    int requestCount() const;
    // Answers only the first |count| requests from now on and stays silent after, as a host
    // that hangs or goes away does; negative answers every request.
    void setAnswerLimit(int count);

private:
    proto::file_transfer::Reply doHandle(const proto::file_transfer::Request& request);
    void closeReader();
    void dropWriter();

    mutable std::mutex mutex_;
    Hook hook_;
    std::string drive_ = "/";
    int requests_ = 0;
    int answer_limit_ = -1;

    int reader_fd_ = -1;
    uint64_t reader_size_ = 0;
    uint64_t reader_offset_ = 0;

    QByteArray answer_;       // The last answer; a caller's copy keeps it from being reused.
    std::string spare_data_;  // The last packet's buffer.

    int writer_fd_ = -1;
    std::string writer_path_;
    bool writer_started_ = false;
    uint64_t writer_size_ = 0;
    uint64_t writer_offset_ = 0;
};

#endif  // TESTS_PEERS_FAKE_FILE_HOST_H
