#ifndef TESTS_PEERS_TEST_AUTHENTICATOR_H
#define TESTS_PEERS_TEST_AUTHENTICATOR_H

#include "base/net/authenticator.h"

#include <QByteArray>
#include <QList>

// A scriptable stand-in for the client side of the handshake, speaking the small test
// handshake that FramePeer answers:
//   client: "HELLO" + own IV (12 bytes)            in clear
//   peer:   "KEYS" + peer IV (12 bytes)            in clear; both sides derive the first keys
//   client: "AUTH" + credentials                   encrypted
//   peer:   ["REKEY"]                              encrypted; both sides derive new keys
//   peer:   "RESULT" + one byte error code         encrypted (under the new keys after REKEY)
// Keys are SHA-256(SHA-256(transcript) || label) as in the real authenticator.
class TestAuthenticator final : public Authenticator
{
    Q_OBJECT

public:
    explicit TestAuthenticator(QObject* parent = nullptr);

    static QByteArray labelFor(bool client_to_host);

    // Payloads the handshake did not expect (kept for the tests to look at).
    const QList<QByteArray>& unexpected() const { return unexpected_; }
    int keyChanges() const { return key_changes_; }

    // Emits one more outgoing handshake message of the test's choosing.
    void sendForTest(const QByteArray& data, bool encrypted)
    {
        Q_EMIT sig_outgoingMessage(data, encrypted);
    }

    // Peer facts the stand-in reports on success.
    void setPeerFacts(const QVersionNumber& version, const std::string& os_name,
                      const std::string& computer_name);

protected:
    bool onStarted() override;
    void onReceived(const QByteArray& data) override;
    QByteArray keyLabel(Direction direction) const override;

private:
    enum class Step
    {
        HELLO,
        KEYS,
        RESULT
    };

    Step step_ = Step::HELLO;
    QList<QByteArray> unexpected_;
    int key_changes_ = 0;
    QVersionNumber facts_version_;
    std::string facts_os_name_;
    std::string facts_computer_name_;
};

#endif  // TESTS_PEERS_TEST_AUTHENTICATOR_H
