#ifndef CLIENT_MEDIA_MEDIA_TEST_UTIL_H
#define CLIENT_MEDIA_MEDIA_TEST_UTIL_H

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "client/session/session_attempt.h"
#include "client/storage/storage_test_util.h"
#include "tests/peers/fake_host.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A desktop session with the fake host for the media workers' tests: the test adds its workers
// to a fresh attempt beside the network worker, connects to them, and starts the session. The
// log goes to a file the test reads, and is printed when the test failed.
class MediaSessionTest : public AddressBookTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString logText() const;

    // A fresh attempt for the host's desktop account, not started yet.
    SessionAttempt* newAttempt();
    // Starts the attempt and waits until the host accepted the session.
    void startSession();

    QTemporaryDir log_dir_;
    std::unique_ptr<FakeHost> host_;
    std::unique_ptr<SessionAttempt> attempt_;
};

#endif  // CLIENT_MEDIA_MEDIA_TEST_UTIL_H
