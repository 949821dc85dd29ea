#include "tests/peers/test_authenticator.h"

TestAuthenticator::TestAuthenticator(QObject* parent) : Authenticator(parent)
{
    connect(this, &Authenticator::sig_keyChanged, this, [this]() { ++key_changes_; });
}

// static
QByteArray TestAuthenticator::labelFor(bool client_to_host)
{
    return client_to_host ? QByteArrayLiteral("client->host") : QByteArrayLiteral("host->client");
}

void TestAuthenticator::setPeerFacts(const QVersionNumber& version, const std::string& os_name,
                                     const std::string& computer_name)
{
    facts_version_ = version;
    facts_os_name_ = os_name;
    facts_computer_name_ = computer_name;
}

bool TestAuthenticator::onStarted()
{
    own_iv_ = QByteArray(12, '\0');
    for (int i = 0; i < own_iv_.size(); ++i) own_iv_[i] = static_cast<char>(0xA0 + i);

    const QByteArray hello = QByteArrayLiteral("HELLO") + own_iv_;
    appendTranscript(hello);
    step_ = Step::KEYS;
    Q_EMIT sig_outgoingMessage(hello, false);
    return true;
}

void TestAuthenticator::onReceived(const QByteArray& data)
{
    switch (step_)
    {
        case Step::KEYS:
            if (data.size() == 16 && data.startsWith("KEYS"))
            {
                peer_iv_ = data.mid(4);
                appendTranscript(data);
                step_ = Step::RESULT;
                setSessionKeyReady();
                Q_EMIT sig_outgoingMessage(QByteArrayLiteral("AUTH user:secret"), true);
                return;
            }
            break;

        case Step::RESULT:
            if (data == "REKEY")
            {
                appendTranscript(data);
                setSessionKeyReady();
                return;
            }
            if (data.size() == 7 && data.startsWith("RESULT"))
            {
                const auto code = static_cast<ErrorCode>(static_cast<uint8_t>(data[6]));
                if (code == SUCCESS)
                {
                    peer_facts_.version = facts_version_;
                    peer_facts_.os_name = facts_os_name_;
                    peer_facts_.computer_name = facts_computer_name_;
                    peer_facts_.session_type = 7;
                }
                finish(FROM_HERE, code);
                return;
            }
            break;

        default:
            break;
    }

    unexpected_.append(data);
}

QByteArray TestAuthenticator::keyLabel(Direction direction) const
{
    return labelFor(direction == ENCRYPT);
}
