#ifndef CLIENT_FILE_TRANSFER_FILE_TEST_SESSION_H
#define CLIENT_FILE_TRANSFER_FILE_TEST_SESSION_H

#include "base/threading/thread_checker.h"
#include "client/file_transfer/file_transfer.h"
#include "tests/peers/fake_file_host.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class FakeHost;
class FileWorker;
class SessionAttempt;

// A file-transfer session on loopback for the worker's tests and the copy benchmark: the fake
// host serves this machine's files through its own file side, and the client runs its network
// and file workers as a window would. Needs a selected, unlocked address book. Used on the
// test's thread.
class FileTestSession
{
public:
    struct Outcome
    {
        bool finished = false;
        std::vector<FileTransfer::Error> errors;
    };

    // |record_payloads| off for copies too large to keep.
    explicit FileTestSession(bool record_payloads = true);
    ~FileTestSession();

    // Connects and waits until the host has taken the session; false when it did not.
    bool connect();
    // Ends the session as a closed window does: the workers stop and are deleted.
    void disconnect();

    FakeFileHost& files();
    FakeHost& host();
    FileWorker* worker() const;
    // A context object on the test's thread for the connections of the window's side.
    QObject* receiver() const;

    // Runs |function| on the worker's thread, as the window's queued calls do.
    void onWorker(std::function<void()> function);

    // Hands a copy to the worker as the window does and waits for its end; every error is
    // answered with |answer|.
    std::shared_ptr<Outcome> copy(
        FileTransfer::Type type, const QString& from, const QString& to,
        const QList<FileTransfer::Item>& items, bool replace_all = false,
        FileTransfer::Error::Action answer = FileTransfer::Error::ACTION_SKIP,
        std::chrono::milliseconds timeout = std::chrono::seconds(30));

private:
    FakeFileHost files_;
    std::unique_ptr<FakeHost> host_;
    std::unique_ptr<SessionAttempt> attempt_;
    FileWorker* worker_ = nullptr;  // Not owned: the attempt's manager owns it.
    ThreadChecker thread_checker_;
};

#endif  // CLIENT_FILE_TRANSFER_FILE_TEST_SESSION_H
