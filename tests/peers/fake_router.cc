/*
 * Plays a router to a client over loopback: it accepts connections, answers requests from an
 * in-memory directory and breaks its answers on demand. Sessions run on the server's thread. Each
 * user payload goes to Impl::onReceived, which records it, picks a handler by channel and passes
 * the answer through reply(), where one queued misbehaviour may alter it before write() sends it.
 * A session first completes the handshake, then the second factor if its account has one. The
 * public methods run on the caller's thread: they either lock the mutex that guards the shared
 * state or post work to the server's thread, which owns the session list.
 */
#include "tests/peers/fake_router.h"

#include "messages/router_constants.h"
#include "tests/peers/fake_router_spaces.h"
#include "tests/peers/fake_router_users.h"
#include "tests/peers/loopback_server.h"
#include "tests/peers/totp.h"

#include <openssl/rand.h>

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace
{

// Serializes a message to its wire bytes. A message with no field set gives an empty array, which
// onReceived() takes as "send nothing".
QByteArray bytesOf(const google::protobuf::MessageLite& message)
{
    return QByteArray::fromStdString(message.SerializeAsString());
}

// Reads a base-128 varint, lowest seven bits first, and moves |pos| past it. For example AC 02
// gives 0x2c + (2 << 7) = 44 + 256 = 300. The shift limit allows ten bytes. On false, |pos| and
// |value| may already have changed.
bool readVarint(const QByteArray& bytes, qsizetype* pos, uint64_t* value)
{
    *value = 0;
    for (int shift = 0; shift < 64 && *pos < bytes.size(); shift += 7)
    {
        const uint8_t byte = static_cast<uint8_t>(bytes[(*pos)++]);
        *value |= uint64_t(byte & 0x7f) << shift;
        // A clear top bit marks the last byte of the number.
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

// The inverse of readVarint(): 300 is written as AC (300 & 0x7f = 44, with the top bit set) and
// then 02 (300 >> 7). Zero still takes one byte, because the last append is outside the loop.
void writeVarint(QByteArray* out, uint64_t value)
{
    while (value >= 0x80)
    {
        out->append(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out->append(static_cast<char>(value));
}

// The envelope's one member: its field number and its bytes.
bool splitEnvelope(const QByteArray& envelope, int* field, QByteArray* member)
{
    qsizetype pos = 0;
    uint64_t tag = 0;
    uint64_t length = 0;
    // A tag is the field number shifted left by three, plus the wire type; type 2 is
    // length-delimited, the form of an embedded message. 0x3a is 58, so field 7 with type 2. Any
    // other type returns false and leaves both outputs untouched.
    if (!readVarint(envelope, &pos, &tag) || (tag & 7) != 2 || !readVarint(envelope, &pos, &length))
        return false;
    *field = static_cast<int>(tag >> 3);
    *member = envelope.mid(pos, static_cast<qsizetype>(length));
    // Only the first member is taken; bytes after it are ignored.
    return true;
}

// The member moved to |field| and, when |request_id| is set, given that id. Edits the wire form
// so it works on every envelope alike: request_id is field 1 of every reply.
QByteArray rewriteEnvelope(const QByteArray& envelope, int field, std::optional<int64_t> request_id)
{
    int old_field = 0;
    QByteArray member;
    if (!splitEnvelope(envelope, &old_field, &member))
        return envelope;

    // Without an id the member's bytes stay exactly as they were and just the field number around
    // them changes.
    if (request_id)
    {
        qsizetype pos = 0;
        uint64_t value = 0;
        // 0x08 is the tag of field 1 as a varint. If it is there, the old id is skipped; if not,
        // pos stays 0 and the new id goes in front of the whole member. With id 300, the member 08
        // 05 10 01 becomes 08 AC 02 10 01.
        if (!member.isEmpty() && member[0] == 0x08)
        {
            pos = 1;
            readVarint(member, &pos, &value);
        }
        QByteArray edited;
        edited.append(char(0x08));
        writeVarint(&edited, static_cast<uint64_t>(*request_id));
        member = edited + member.mid(pos);
    }

    QByteArray out;
    // The outer tag and length are written anew, since a different id can take a different number
    // of bytes. A five-byte member moved to field 4 starts with 22 05, as (4 << 3) | 2 is 0x22.
    writeVarint(&out, (uint64_t(field) << 3) | 2);
    writeVarint(&out, static_cast<uint64_t>(member.size()));
    return out + member;
}

// Picks a field number for the same channel that differs from |field|: each case has a usual
// choice and a second one for when the usual choice is the right member. On channel 2, field 6
// gives 4 and field 4 gives 6.
int wrongMemberFor(uint8_t channel_id, int field)
{
    switch (channel_id)
    {
        case 2:
            return field == 4 ? 6 : 4;
        case 3:
            return field == 1 ? 2 : 1;
        default:
            return field == 7 ? 2 : 7;
    }
}

// Case-insensitive substring test. An empty needle matches everything, so a filter field the
// client left unset does not narrow a list, and an empty search finds all hosts.
bool containsText(const std::string& haystack, const std::string& needle)
{
    if (needle.empty())
        return true;
    return QString::fromStdString(haystack).contains(QString::fromStdString(needle),
                                                     Qt::CaseInsensitive);
}

// Cuts one page out of the full match list. A count of zero or less means no limit, a negative
// offset starts at the first item, and an offset past the end gives an empty page.
template <class T>
std::vector<T> page(const std::vector<T>& items, int64_t offset, int64_t count, int64_t overrun)
{
    // |overrun| makes the router return more rows than were asked for. With ten items, offset 4,
    // count 3 and overrun 1, the page holds items 4 to 7. An unlimited request is left unlimited.
    if (count > 0)
        count += overrun;
    std::vector<T> result;
    for (int64_t i = std::max<int64_t>(offset, 0);
         i < static_cast<int64_t>(items.size()) && (count <= 0 || int64_t(result.size()) < count);
         ++i)
        result.push_back(items[static_cast<size_t>(i)]);
    return result;
}

// Ordering for std::stable_sort, so each case must stay a strict "less": using <= would break the
// sort's contract. An unlisted field falls back to the host id.
bool lessBy(proto::router::HostSort_Field field, const proto::router::Host& a,
            const proto::router::Host& b)
{
    using S = proto::router::HostSort;
    switch (field)
    {
        case S::FIELD_NAME:
            return a.display_name() < b.display_name();
        case S::FIELD_COMPUTER_NAME:
            return a.computer_name() < b.computer_name();
        case S::FIELD_ADDRESS:
            return a.address() < b.address();
        case S::FIELD_OS_NAME:
            return a.os_name() < b.os_name();
        case S::FIELD_VERSION:
            return a.version() < b.version();
        case S::FIELD_LAST_CONNECT:
            return a.last_connect() < b.last_connect();
        // false sorts before true, so offline hosts come first in ascending order.
        case S::FIELD_STATUS:
            return a.online() < b.online();
        default:
            return a.host_id() < b.host_id();
    }
}

}  // namespace

FakeRouter::Options::Options()
{
    computer_name = "fake-router";
    display_name = "Fake Router";
}

// The router's state and its request handlers. Two rules keep the threads apart: data that public
// methods also touch is guarded by mutex_, while the sessions and the held reply belong to the
// peer thread and have no lock.
class FakeRouter::Impl
{
public:
    // What the router keeps of an account's second factor.
    struct TwoFactorState
    {
        // The mode in here changes at run time: the first accepted code turns an enrolling account
        // into an active one.
        TwoFactor config;
        std::vector<DeviceToken> tokens;
        // Wrong codes since the last accepted code or the last block; both set it back to zero.
        int failures = 0;
        // Starts at the clock's epoch, which reads as "not blocked".
        std::chrono::steady_clock::time_point blocked_until;
    };

    // The directory and the host command codes are copied out of the options because they change
    // at run time, while options_ is const. options_ must stay declared before them, since members
    // are initialized in declaration order.
    Impl(Options options, FakeRouter* owner)
        : owner_(owner),
          options_(std::move(options)),
          directory_(options_.directory),
          host_command_codes_(options_.host_command_codes)
    {
        for (const auto& [name, config] : options_.two_factor)
        {
            TwoFactorState state;
            state.config = config;
            // An account configured without a secret gets a random one of 20 bytes; tests read it
            // back with totpSecret().
            if (state.config.secret.isEmpty())
                state.config.secret = randomBytes(20);
            // Names are stored in lower case, and every lookup in this map lowers its key too. A
            // lookup with the name as typed would miss.
            two_factor_.emplace(name.toLower(), std::move(state));
        }
        // Started last, because an accepted connection reads the state filled in above.
        server_.start([this](asio::ip::tcp::socket socket) { onAccepted(std::move(socket)); });
    }

    // Sessions hold raw pointers to this object, its options and its journal, so the list lets go
    // of them while the server stops, before any member is destroyed.
    ~Impl()
    {
        server_.stop([this]() { sessions_.clear(); }, true);
    }

    uint16_t port() const { return server_.port(); }
    asio::io_context& context() { return server_.context(); }

    // Peer thread.
    void onReceived(Session* session, uint8_t channel_id, const QByteArray& payload);
    // Must be called on the peer thread, since it can touch held_ without a lock.
    void reply(const std::shared_ptr<Session>& session, uint8_t channel_id, QByteArray envelope);
    void forEachAuthenticated(const std::function<void(Session&)>& function);
    void callSyncPeerHook(Session* session, const QByteArray& payload);

    // Peer thread.
    void onSignedIn(const std::shared_ptr<Session>& session);
    bool storedVerifier(const QString& name, QByteArray* salt, QByteArray* verifier) const;
    QString uriOf(const QString& name, const TwoFactorState& state) const;

    static QByteArray randomBytes(int size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), size);
        return bytes;
    }

    // Handed to the users helper with each admin request, so that it can call the router's public
    // methods.
    FakeRouter* const owner_;
    // Const after construction, so it is read on both sides without mutex_.
    const Options options_;
    // Filled by the connections through the pointer each one gets. It has a mutex of its own,
    // which the counting methods lock instead of mutex_.
    HostConnection::Journal journal_;

    // Guards the members from directory_ to next_token_id_. It is not recursive: a handler that
    // locks it must not call another one that does, and a callback run under it must not call a
    // public method that locks it.
    mutable std::mutex mutex_;
    // Signalled after each recorded payload; waitForReceived() waits on it.
    mutable std::condition_variable received_changed_;
    Directory directory_;
    // Salt and verifier by lower-case account name, once a password was changed.
    std::map<QString, std::pair<QByteArray, QByteArray>> verifiers_;
    // Keyed by lower-case account name. An account without an entry is logged in as soon as the
    // handshake is done.
    std::map<QString, TwoFactorState> two_factor_;
    // Works together with the counter below: once that has run down to zero, sign-ins get a login
    // result in place of a challenge.
    bool login_without_challenge_ = false;
    int challenged_before_skipping_ = 0;
    bool close_on_response_ = false;
    // The code returned for each password change. The new verifier is stored only while this is
    // kErrorOk.
    std::string password_change_answer_ = proto::router::kErrorOk;
    std::vector<Received> received_;
    // First in, first out; each call of reply() takes one entry.
    std::deque<Misbehaviour> misbehaviours_;
    std::chrono::milliseconds late_delay_{300};
    std::map<uint64_t, std::string> host_command_codes_;
    // Starts at 1 because 0 stands for "no token" in Session::token_id and "choose an id" in
    // addDeviceToken().
    int64_t next_token_id_ = 1;

    // Peer thread: |close| decides which sessions end once their pending replies are written.
    void endSessionsIf(const std::function<bool(const Session&)>& close);

private:
    void onAccepted(asio::ip::tcp::socket socket);
    QByteArray answerClient(const proto::router::ClientToRouter& request);
    QByteArray answerManager(const proto::router::ManagerToRouter& request,
                             proto::router::Notification* changed);
    QByteArray answerAdmin(const proto::router::AdminToRouter& request, uint32_t session_type,
                           proto::router::Notification* changed);
    QByteArray answerHostCommand(const proto::router::HostRequest& request,
                                 proto::router::Notification* changed);
    QByteArray answerTelemetry(const proto::router::HostTelemetryRequest& request);
    void onTwoFactorResponse(Session* session, const proto::router::TwoFactorResponse& response);
    QByteArray challengeFor(const QString& name, const TwoFactorState& state, bool token_rejected,
                            bool code_rejected) const;
    QByteArray answerPasswordChange(Session* session,
                                    const proto::router::ChangePasswordRequest& request);
    void write(const std::shared_ptr<Session>& session, uint8_t channel_id,
               const QByteArray& bytes);

    LoopbackServer server_;
    // Peer thread. A closed session stays in the list until the router stops, which is why write()
    // and endSessionsIf() check isOpen() first.
    std::vector<std::shared_ptr<Session>> sessions_;
    // A reply held back by REORDER.
    std::optional<std::pair<uint8_t, QByteArray>> held_;
};

// One client connection. The base class does the handshake and the channel traffic; this class
// passes its events on to the router and adds the state of the second sign-in stage.
class FakeRouter::Session : public HostConnection
{
public:
    Session(Impl* router, asio::ip::tcp::socket socket)
        : HostConnection(&router->options_, &router->journal_, std::move(socket)), router_(router)
    {
    }

    // The base class hands out a pointer to itself, so it is cast down. It needs a shared_ptr that
    // already owns the session, so it cannot be called from the constructor.
    std::shared_ptr<Session> self()
    {
        return std::static_pointer_cast<Session>(shared_from_this());
    }

protected:
    void onUserData(uint8_t channel_id, const QByteArray& payload) override
    {
        router_->onReceived(this, channel_id, payload);
    }

    // A client that asks for a level its account does not have is turned away.
    void onHandshakeDone() override
    {
        if (!isAuthenticated())
        {
            fail("session type not allowed");
            return;
        }
        router_->onSignedIn(self());
    }

    // Lets a changed password take effect on the next handshake: false means that no changed
    // verifier is on record for the account.
    bool storedVerifier(const Account& account, QByteArray* salt,
                        QByteArray* verifier) const override
    {
        return router_->storedVerifier(account.name, salt, verifier);
    }

    // When a users helper is configured, it alone decides which accounts exist; the accounts known
    // to the base class are then not consulted.
    std::optional<Account> findAccount(const QString& name) const override
    {
        if (router_->options_.users)
            return router_->options_.users->findAccount(name);
        return HostConnection::findAccount(name);
    }

    // Finishes what closeWhenWritten() began: the connection closes after the write that empties
    // the queue, so the last reply still goes out.
    void onWritten() override
    {
        if (close_when_written_ && writeQueueSize() == 0)
            close();
    }

public:
    // Closes once what is queued has been written.
    void closeWhenWritten()
    {
        // With nothing queued there is no write left to trigger onWritten(), so the close has to
        // happen here.
        if (writeQueueSize() == 0)
            close();
        else
            close_when_written_ = true;
    }

    // Past the second factor: requests are answered.
    bool logged_in = false;
    // The device token the session signed in with.
    int64_t token_id = 0;

private:
    bool close_when_written_ = false;

public:
private:
    // Not owned. The router outlives its sessions.
    Impl* const router_;
};

void FakeRouter::Impl::onAccepted(asio::ip::tcp::socket socket)
{
    auto session = std::make_shared<Session>(this, std::move(socket));
    // Listed before start(), so a callback that comes during the start already finds the session
    // in the list.
    sessions_.push_back(session);
    session->start();
}

// Gives the hook the payload, the sender's account name and two functions: one answers the sender,
// the other reaches the account's other sessions. Both send directly and not through reply(), so
// queued misbehaviours do not touch sync traffic.
void FakeRouter::Impl::callSyncPeerHook(Session* session, const QByteArray& payload)
{
    SyncCall call;
    if (session->account())
        call.account = session->account()->name;
    // A weak pointer, because the hook may keep the functions longer than the session lives; a
    // late call then finds nothing to send to and must not keep the connection alive.
    std::weak_ptr<Session> weak = session->self();
    call.reply = [weak](QByteArray bytes)
    {
        if (auto alive = weak.lock())
            alive->sendUserData(proto::router::CHANNEL_ID_SYNC, bytes);
    };
    // Walks sessions_ without a lock, so the hook has to call this on the peer thread. If the
    // sender is gone by then, sender.get() is null and every session of the account is notified.
    call.notify_others = [this, weak, account = call.account](QByteArray bytes)
    {
        auto sender = weak.lock();
        forEachAuthenticated(
            [&](Session& other)
            {
                if (&other != sender.get() && other.account() &&
                    other.account()->name.compare(account, Qt::CaseInsensitive) == 0)
                {
                    other.sendUserData(proto::router::CHANNEL_ID_SYNC, bytes);
                }
            });
    };
    options_.sync_peer_hook(payload, call);
}

// Peer thread. It asks only for a finished handshake, so a session still waiting at its second
// factor is included. |function| must not add or remove sessions, as the loop runs over the list
// itself.
void FakeRouter::Impl::forEachAuthenticated(const std::function<void(Session&)>& function)
{
    for (const auto& session : sessions_)
    {
        if (session->isAuthenticated())
            function(*session);
    }
}

void FakeRouter::Impl::onReceived(Session* session, uint8_t channel_id, const QByteArray& payload)
{
    {
        // Recorded before any check, so a test also sees messages that get no answer. The lock
        // ends with this block because the handlers below take the same mutex.
        std::lock_guard lock(mutex_);
        received_.push_back({channel_id, payload});
    }
    received_changed_.notify_all();

    // Only signed-in clients are answered; the access level is the client's own business here.
    if (!session->isAuthenticated())
        return;

    QByteArray answer;
    switch (channel_id)
    {
        case proto::router::CHANNEL_ID_CLIENT:
        {
            proto::router::ClientToRouter request;
            // A payload that does not parse is dropped without an answer, here and on the manager
            // and admin channels; it has still been recorded.
            if (!request.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
                return;
            // Until the second factor is passed, this channel reacts to the two-factor response
            // alone and silently drops the rest.
            if (!session->logged_in)
            {
                if (request.has_two_factor_response())
                    onTwoFactorResponse(session, request.two_factor_response());
                return;
            }
            if (request.has_change_password_request())
                answer = answerPasswordChange(session, request.change_password_request());
            else
                answer = answerClient(request);
            break;
        }
        case proto::router::CHANNEL_ID_MANAGER:
        {
            proto::router::ManagerToRouter request;
            if (!request.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
                return;
            proto::router::Notification changed;
            answer = answerManager(request, &changed);
            // The handler sets a flag in |changed| only when it changed something; with no flag
            // set the message has zero size and no notice goes out.
            if (changed.ByteSizeLong() > 0)
            {
                proto::router::RouterToClient notice;
                *notice.mutable_notification() = changed;
                const QByteArray bytes = bytesOf(notice);
                // The other sessions are told, not the one that made the change: it learns of it
                // from the reply sent at the end of this method.
                forEachAuthenticated(
                    [session, &bytes](Session& other)
                    {
                        if (&other != session)
                            other.sendUserData(proto::router::CHANNEL_ID_CLIENT, bytes);
                    });
            }
            break;
        }
        case proto::router::CHANNEL_ID_ADMIN:
        {
            proto::router::AdminToRouter request;
            if (!request.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
                return;
            // The users helper answers the requests it claims, but only for an admin session.
            // Anyone else falls through to answerAdmin() and is refused there.
            if (options_.users && options_.users->takes(request) &&
                session->sessionType() == proto::router::SESSION_TYPE_ADMIN)
            {
                // Called without mutex_ held, because the helper receives the router and can use
                // public methods that lock it.
                answer = options_.users->answer(
                    request, Caller{session->account()->name, session->token_id}, *owner_);
                break;
            }
            proto::router::Notification changed;
            answer = answerAdmin(request, session->sessionType(), &changed);
            if (changed.ByteSizeLong() > 0)
            {
                proto::router::RouterToClient notice;
                *notice.mutable_notification() = changed;
                const QByteArray bytes = bytesOf(notice);
                // The reply is sent before the notice, so the requester sees its result first
                // unless a misbehaviour delays it. Unlike on the manager channel, the notice goes
                // to the requester as well.
                if (!answer.isEmpty())
                    reply(session->self(), channel_id, answer);
                // Already sent above; left in place, it would go out again at the end of this
                // method.
                answer.clear();
                forEachAuthenticated(
                    [&bytes](Session& other)
                    { other.sendUserData(proto::router::CHANNEL_ID_CLIENT, bytes); });
            }
            break;
        }
        case proto::router::CHANNEL_ID_SYNC:
            // The peer hook takes precedence, and the plain hook below runs only without it. With
            // neither set, sync messages are recorded and not answered.
            if (options_.sync_peer_hook)
            {
                callSyncPeerHook(session, payload);
                return;
            }
            if (options_.sync_hook)
            {
                std::weak_ptr<Session> weak = session->self();
                options_.sync_hook(payload,
                                   [weak](QByteArray bytes)
                                   {
                                       if (auto alive = weak.lock())
                                           alive->sendUserData(proto::router::CHANNEL_ID_SYNC,
                                                               bytes);
                                   });
            }
            return;
        default:
            return;
    }

    // An empty answer means the handler did not know the request; the client then gets no reply at
    // all.
    if (!answer.isEmpty())
        reply(session->self(), channel_id, answer);
}

// Sends one answer and applies the oldest queued misbehaviour, if there is one. Notices, sync
// messages and the second-factor exchange do not come through here, so they neither suffer a
// misbehaviour nor use one up.
void FakeRouter::Impl::reply(const std::shared_ptr<Session>& session, uint8_t channel_id,
                             QByteArray envelope)
{
    std::optional<Misbehaviour> misbehaviour;
    {
        std::lock_guard lock(mutex_);
        if (!misbehaviours_.empty())
        {
            misbehaviour = misbehaviours_.front();
            misbehaviours_.pop_front();
        }
    }

    int field = 0;
    QByteArray member;
    splitEnvelope(envelope, &field, &member);

    // An ordinary reply enters the LATE case too, where the check on |misbehaviour| tells it from
    // a truly late one and lets it go on to the write at the end.
    switch (misbehaviour.value_or(Misbehaviour::LATE))
    {
        case Misbehaviour::LATE:
            if (misbehaviour)
            {
                // The handler holds the timer itself, since destroying a timer cancels its wait.
                auto timer = std::make_shared<asio::steady_timer>(context());
                std::chrono::milliseconds delay;
                {
                    std::lock_guard lock(mutex_);
                    // Read when the reply is made; a later setLateDelay() does not move a reply
                    // that is already waiting.
                    delay = late_delay_;
                }
                timer->expires_after(delay);
                timer->async_wait(
                    [this, timer, session, channel_id, envelope](const std::error_code& error)
                    {
                        // |error| is set when the wait was cancelled. Otherwise write() checks
                        // whether the session is still open, as it may have closed during the
                        // delay.
                        if (!error)
                            write(session, channel_id, envelope);
                    });
                return;
            }
            break;
        case Misbehaviour::REORDER:
            // Nothing is sent now; the next write() sends this reply right after its own.
            held_ = std::make_pair(channel_id, envelope);
            return;
        case Misbehaviour::DUPLICATE:
            // The first copy; the second is the ordinary write at the end.
            write(session, channel_id, envelope);
            break;
        case Misbehaviour::DROP:
            return;
        case Misbehaviour::UNKNOWN_ID:
            // Only the request id is replaced; the member and its other fields stay the same.
            envelope = rewriteEnvelope(envelope, field, 987654321);
            break;
        case Misbehaviour::WRONG_MEMBER:
            // The bytes of the right answer, request id included, under the field number of
            // another member.
            envelope = rewriteEnvelope(envelope, wrongMemberFor(channel_id, field), std::nullopt);
            break;
        case Misbehaviour::GARBAGE:
            // The low three bits of 0xff are 7, which is no protobuf wire type, so this payload
            // cannot be parsed. The proper reply follows it.
            session->sendUserData(channel_id, QByteArrayLiteral("\xff\xff\xff\xff garbage"));
            break;
        case Misbehaviour::TWO_MEMBERS:
            // Joining two serialized envelopes gives one payload with both members. On this
            // channel a notification goes in front of the answer; on the others a copy of the
            // answer under another field number comes after it.
            if (channel_id == proto::router::CHANNEL_ID_CLIENT)
            {
                proto::router::RouterToClient notice;
                notice.mutable_notification()->set_hosts_dirty(true);
                envelope = bytesOf(notice) + envelope;
            }
            else
            {
                envelope +=
                    rewriteEnvelope(envelope, wrongMemberFor(channel_id, field), std::nullopt);
            }
            break;
        case Misbehaviour::CLOSE:
            // The answer is lost with the connection.
            session->close();
            return;
    }

    write(session, channel_id, envelope);
}

// Sends the bytes, then any reply that REORDER held back. If A is held and B is answered next, the
// client sees B and then A. The held reply goes to the session being written now, and it stays
// held if that session is closed.
void FakeRouter::Impl::write(const std::shared_ptr<Session>& session, uint8_t channel_id,
                             const QByteArray& bytes)
{
    if (!session->isOpen())
        return;
    session->sendUserData(channel_id, bytes);
    if (held_)
    {
        const auto held = std::move(*held_);
        // Emptied before the send, so the held reply goes out once.
        held_.reset();
        session->sendUserData(held.first, held.second);
    }
}

QByteArray FakeRouter::Impl::answerClient(const proto::router::ClientToRouter& request)
{
    using namespace proto::router;
    // Held for the whole answer, so the list, its total and its page come from one state of the
    // directory.
    std::lock_guard lock(mutex_);
    RouterToClient reply;

    if (request.has_workspace_list_request())
    {
        WorkspaceList* list = reply.mutable_workspace_list();
        const int64_t wanted = request.workspace_list_request().workspace_id();
        list->set_request_id(request.workspace_list_request().request_id());
        list->set_error_code(kErrorOk);
        for (const Workspace& workspace : directory_.workspaces)
        {
            // An id of 0 asks for all workspaces. An unknown id gives an empty list with kErrorOk,
            // not an error.
            if (wanted == 0 || workspace.entry_id() == wanted)
                *list->add_workspace() = workspace;
        }
    }
    else if (request.has_group_list_request())
    {
        GroupList* list = reply.mutable_group_list();
        const int64_t workspace_id = request.group_list_request().workspace_id();
        list->set_request_id(request.group_list_request().request_id());
        list->set_error_code(kErrorOk);
        list->set_workspace_id(workspace_id);
        // operator[] adds an empty entry for an unknown workspace, so the client gets an empty
        // list and no error.
        for (const Group& group : directory_.groups[workspace_id]) *list->add_group() = group;
    }
    else if (request.has_host_list_request())
    {
        const HostListRequest& query = request.host_list_request();
        std::vector<Host> matches;
        for (const Host& host : directory_.hosts)
        {
            // In this mode the workspace and the group must match exactly, except that group -1
            // stands for every group of the workspace. Group 0 is not a wildcard: it selects hosts
            // that are in no group.
            if (query.mode() == HostListRequest::MODE_FILTERED)
            {
                if (host.workspace_id() != query.workspace_id() ||
                    (query.group_id() != -1 && host.group_id() != query.group_id()))
                    continue;
            }
            else
            {
                const HostFilter& filter = query.filter();
                // No workspace ids means all workspaces. The text fields below must all match,
                // each as a case-insensitive substring; the host id is compared as decimal text,
                // so "12" also finds 3124.
                if (filter.workspace_id_size() > 0 &&
                    std::find(filter.workspace_id().begin(), filter.workspace_id().end(),
                              host.workspace_id()) == filter.workspace_id().end())
                    continue;
                if (!containsText(host.address(), filter.address()) ||
                    !containsText(host.os_name(), filter.os_name()) ||
                    !containsText(host.version(), filter.version()) ||
                    !containsText(host.cpu_arch(), filter.cpu_arch()) ||
                    !containsText(host.display_name(), filter.display_name()) ||
                    !containsText(std::to_string(host.host_id()), filter.host_id()))
                    continue;
            }
            matches.push_back(host);
        }
        const HostSort_Field field = query.sort().field();
        // Stable, so hosts with equal keys keep their directory order and paging gives the same
        // rows each time. Descending order reverses the whole list, equal keys included, and is
        // the exact mirror of ascending.
        std::stable_sort(matches.begin(), matches.end(),
                         [field](const Host& a, const Host& b) { return lessBy(field, a, b); });
        if (query.sort().descending())
            std::reverse(matches.begin(), matches.end());

        HostList* list = reply.mutable_host_list();
        list->set_request_id(query.request_id());
        list->set_error_code(kErrorOk);
        list->set_workspace_id(query.workspace_id());
        list->set_group_id(query.group_id());
        // Counts all matches before paging, so the client can tell how many pages there are.
        list->set_total_count(static_cast<int64_t>(matches.size()));
        for (const Host& host :
             page(matches, query.offset(), query.count(), directory_.page_overrun))
            *list->add_host() = host;
    }
    else if (request.has_host_search_request())
    {
        const HostSearchRequest& query = request.host_search_request();
        std::vector<Host> matches;
        for (const Host& host : directory_.hosts)
        {
            // One matching field is enough here, while the filter above needs all of them.
            if (containsText(host.display_name(), query.query()) ||
                containsText(host.computer_name(), query.query()) ||
                containsText(host.address(), query.query()) ||
                containsText(std::to_string(host.host_id()), query.query()))
                matches.push_back(host);
        }
        HostSearchResult* result = reply.mutable_host_search_result();
        result->set_request_id(query.request_id());
        result->set_error_code(kErrorOk);
        // A claimed total of zero or more replaces the real one, so a test can make the count
        // disagree with the rows; a negative value reports the real count.
        result->set_total_count(directory_.claimed_search_total >= 0
                                    ? directory_.claimed_search_total
                                    : static_cast<int64_t>(matches.size()));
        for (const Host& host :
             page(matches, query.offset(), query.count(), directory_.page_overrun))
            *result->add_host() = host;
    }
    else if (request.has_temp_host_list_request())
    {
        const TempHostListRequest& query = request.temp_host_list_request();
        std::vector<TempHost> matches;
        for (const TempHost& host : directory_.temp_hosts)
        {
            if (host.portable() == query.portable())
                matches.push_back(host);
        }
        TempHostList* list = reply.mutable_temp_host_list();
        list->set_request_id(query.request_id());
        list->set_error_code(kErrorOk);
        list->set_total_count(static_cast<int64_t>(matches.size()));
        for (const TempHost& host :
             page(matches, query.offset(), query.count(), directory_.page_overrun))
            *list->add_host() = host;
    }
    else if (request.has_check_host_status() || request.has_connection_request())
    {
        // A status check and a connection request share the lookup and the code: not found,
        // offline or ok. Only the reply member differs.
        const bool status = request.has_check_host_status();
        const uint64_t host_id =
            status ? request.check_host_status().host_id() : request.connection_request().host_id();
        const auto it =
            std::find_if(directory_.hosts.begin(), directory_.hosts.end(),
                         [host_id](const Host& host) { return host.host_id() == host_id; });
        const char* code = it == directory_.hosts.end() ? kErrorNotFound
                           : it->online()               ? kErrorOk
                                                        : kErrorHostOffline;
        if (status)
        {
            HostStatus* answer = reply.mutable_host_status();
            answer->set_request_id(request.check_host_status().request_id());
            answer->set_error_code(code);
            if (it != directory_.hosts.end() && it->online())
                answer->mutable_version()->set_major(3);
        }
        else
        {
            ConnectionOffer* offer = reply.mutable_connection_offer();
            // |code| was assigned from these constants, so comparing the pointers is enough here.
            // The prepared offer is used only for a host that is online.
            if (code == kErrorOk && options_.connection_offer)
                *offer = *options_.connection_offer;
            // Set after the copy above, which would otherwise overwrite both the id and the code.
            offer->set_request_id(request.connection_request().request_id());
            offer->set_error_code(code);
        }
    }
    else
    {
        return QByteArray();
    }
    return bytesOf(reply);
}

QByteArray FakeRouter::Impl::answerManager(const proto::router::ManagerToRouter& request,
                                           proto::router::Notification* changed)
{
    using namespace proto::router;
    // Held while hosts and groups are looked up and changed, so the iterators and references below
    // stay valid against edits from a test's thread.
    std::lock_guard lock(mutex_);
    RouterToManager reply;

    if (request.has_host_request())
    {
        const HostRequest& edit = request.host_request();
        HostResult* result = reply.mutable_host_result();
        result->set_request_id(edit.request_id());
        result->set_command_name(edit.command_name());
        auto it = std::find_if(directory_.hosts.begin(), directory_.hosts.end(),
                               [&edit](const Host& host)
                               { return host.host_id() == edit.host().host_id(); });
        // The order of the checks decides which error wins: an unknown command first, then a
        // missing host, then a stale revision.
        if (edit.command_name() != kCommandHostModify)
            result->set_error_code(kErrorInvalidRequest);
        else if (it == directory_.hosts.end())
            result->set_error_code(kErrorNotFound);
        else if (it->revision() != edit.host().revision())
            result->set_error_code(kErrorConflict);
        else
        {
            it->set_display_name(edit.host().display_name());
            it->set_comment(edit.host().comment());
            it->set_workspace_id(edit.host().workspace_id());
            it->set_group_id(edit.host().group_id());
            // An edit must carry the current revision. If two clients both read revision 3, the
            // first edit is stored as revision 4 and the second, still carrying 3, gets
            // kErrorConflict.
            it->set_revision(it->revision() + 1);
            result->set_error_code(kErrorOk);
            changed->set_hosts_dirty(true);
        }
    }
    else if (request.has_group_request())
    {
        const GroupRequest& edit = request.group_request();
        GroupResult* result = reply.mutable_group_result();
        result->set_request_id(edit.request_id());
        result->set_command_name(edit.command_name());
        // As in the group list, an unknown workspace gets an empty entry here.
        std::vector<Group>& groups = directory_.groups[edit.workspace_id()];
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&edit](const Group& group)
                               { return group.entry_id() == edit.group().entry_id(); });

        // Checked before the lookup result, because a new group is normally not in the list yet.
        if (edit.command_name() == kCommandGroupAdd)
        {
            // One above the highest id in any workspace, so group ids are unique across the whole
            // directory. With ids 2 and 5 in one workspace and 9 in another, the new group gets
            // 10; with no groups it gets 1.
            int64_t next_id = 1;
            for (const auto& [workspace, list] : directory_.groups)
                for (const Group& group : list) next_id = std::max(next_id, group.entry_id() + 1);
            Group group = edit.group();
            // The id and the revision are the router's to give; what the client sent in these
            // fields is overwritten.
            group.set_entry_id(next_id);
            group.set_revision(1);
            groups.push_back(group);
            result->set_entry_id(next_id);
            result->set_error_code(kErrorOk);
        }
        else if (it == groups.end())
        {
            result->set_error_code(kErrorNotFound);
        }
        else if (edit.command_name() == kCommandGroupModify)
        {
            if (it->revision() != edit.group().revision())
            {
                result->set_error_code(kErrorConflict);
            }
            else
            {
                it->set_name(edit.group().name());
                it->set_comment(edit.group().comment());
                it->set_parent_id(edit.group().parent_id());
                it->set_revision(it->revision() + 1);
                result->set_entry_id(it->entry_id());
                result->set_error_code(kErrorOk);
            }
        }
        else if (edit.command_name() == kCommandGroupDelete)
        {
            // Saved first, because erase() invalidates the iterator.
            const int64_t gone = it->entry_id();
            groups.erase(it);
            // Its hosts fall back to the top of the workspace.
            for (Host& host : directory_.hosts)
            {
                if (host.workspace_id() == edit.workspace_id() && host.group_id() == gone)
                    host.set_group_id(0);
            }
            // Hosts may have moved, so clients must reload the hosts as well as the groups, which
            // are flagged below.
            changed->set_hosts_dirty(true);
            result->set_entry_id(gone);
            result->set_error_code(kErrorOk);
        }
        else
        {
            result->set_error_code(kErrorInvalidRequest);
        }
        // Every successful group command ends here; a refused one leaves |changed| empty and
        // causes no notice.
        if (result->error_code() == kErrorOk)
            changed->set_groups_dirty(true);
    }
    else
    {
        return QByteArray();
    }
    return bytesOf(reply);
}

namespace
{

// The reply member of the request's member, refused.
template <class Result, class Request>
void refuse(const Request& request, Result* result)
{
    // The id is echoed so that the client can match the refusal to its request. The templates need
    // only the accessor names that these messages share.
    result->set_request_id(request.request_id());
    result->set_error_code(proto::router::kErrorAccessDenied);
}

// As refuse(), for the results that also name the command they answer.
template <class Result, class Request>
void refuseCommand(const Request& request, Result* result)
{
    refuse(request, result);
    result->set_command_name(request.command_name());
}

// Refuses the first request member found, in the reply member that belongs to it. If none is set,
// |reply| stays empty and answerAdmin() sends nothing.
void refuseAll(const proto::router::AdminToRouter& r, proto::router::RouterToAdmin* reply)
{
    if (r.has_relay_list_request())
        refuse(r.relay_list_request(), reply->mutable_relay_list());
    else if (r.has_relay_request())
        refuseCommand(r.relay_request(), reply->mutable_relay_result());
    else if (r.has_host_request())
        refuseCommand(r.host_request(), reply->mutable_host_result());
    else if (r.has_client_list_request())
        refuse(r.client_list_request(), reply->mutable_client_list());
    else if (r.has_client_request())
        refuseCommand(r.client_request(), reply->mutable_client_result());
    else if (r.has_user_list_request())
        refuse(r.user_list_request(), reply->mutable_user_list());
    else if (r.has_user_request())
        refuseCommand(r.user_request(), reply->mutable_user_result());
    else if (r.has_user_token_list_request())
        refuse(r.user_token_list_request(), reply->mutable_user_token_list());
    else if (r.has_user_token_request())
        refuseCommand(r.user_token_request(), reply->mutable_user_token_result());
    else if (r.has_peer_request())
        refuseCommand(r.peer_request(), reply->mutable_peer_result());
    else if (r.has_workspace_request())
        refuseCommand(r.workspace_request(), reply->mutable_workspace_result());
    else if (r.has_host_telemetry_request())
        refuse(r.host_telemetry_request(), reply->mutable_host_telemetry_result());
    else if (r.has_access_log_list_request())
        refuse(r.access_log_list_request(), reply->mutable_access_log_list());
}

}  // namespace

// Answers one admin request. A session that is not an admin is refused; otherwise a hook
// registered for the request's field number goes first, then the built-in handlers. The result is
// empty if nothing handles the request.
QByteArray FakeRouter::Impl::answerAdmin(const proto::router::AdminToRouter& request,
                                         uint32_t session_type,
                                         proto::router::Notification* changed)
{
    if (session_type != proto::router::SESSION_TYPE_ADMIN)
    {
        proto::router::RouterToAdmin reply;
        refuseAll(request, &reply);
        return reply.ByteSizeLong() > 0 ? bytesOf(reply) : QByteArray();
    }

    // The position gives the field number: entry 0 is field 1. A new request has to be added at
    // its own place, and the loop's upper bound has to grow with the array.
    const bool present[] = {
        request.has_relay_list_request(),
        request.has_relay_request(),
        request.has_host_request(),
        request.has_client_list_request(),
        request.has_client_request(),
        request.has_user_list_request(),
        request.has_user_request(),
        request.has_user_token_list_request(),
        request.has_user_token_request(),
        request.has_peer_request(),
        request.has_workspace_request(),
        request.has_host_telemetry_request(),
        request.has_access_log_list_request(),
    };
    for (int field = 1; field <= 13; ++field)
    {
        if (!present[field - 1])
            continue;
        // Hooks are looked up by field number and replace the built-in answer.
        const auto hook = options_.admin_hooks.find(field);
        if (hook == options_.admin_hooks.end())
        {
            // Field 3 is the host request, 12 the telemetry request and 11 the workspace request,
            // by their places in the array. The first two handlers lock mutex_ themselves, so it
            // must not be held here.
            if (field == 3)
                return answerHostCommand(request.host_request(), changed);
            if (field == 12)
                return answerTelemetry(request.host_telemetry_request());
            if (field == 11 && options_.spaces)
            {
                // The spaces helper works on directory_ directly, so the lock is held during its
                // call; the helper must not call a public method that takes it.
                std::lock_guard lock(mutex_);
                return options_.spaces->answer(request.workspace_request(), &directory_, changed);
            }
            return QByteArray();
        }
        proto::router::RouterToAdmin reply;
        // Runs without the lock, so a hook may use the router's public methods. If it leaves the
        // reply empty, nothing is sent.
        hook->second(request, &reply);
        return bytesOf(reply);
    }
    return QByteArray();
}

QByteArray FakeRouter::Impl::answerTelemetry(const proto::router::HostTelemetryRequest& request)
{
    using namespace proto::router;
    std::lock_guard lock(mutex_);
    RouterToAdmin reply;
    HostTelemetryResult* result = reply.mutable_host_telemetry_result();
    result->set_request_id(request.request_id());
    result->set_host_id(request.host_id());
    // The directory decides whether the host exists; a telemetry document for a host that is not
    // listed still gives kErrorNotFound.
    const bool known =
        std::any_of(directory_.hosts.begin(), directory_.hosts.end(),
                    [&request](const Host& host) { return host.host_id() == request.host_id(); });
    if (!known)
    {
        result->set_error_code(kErrorNotFound);
        return bytesOf(reply);
    }
    result->set_error_code(kErrorOk);
    const auto document = options_.host_telemetry.find(request.host_id());
    // A known host without a document gets kErrorOk and no json.
    if (document != options_.host_telemetry.end())
        result->set_json(document->second);
    return bytesOf(reply);
}

QByteArray FakeRouter::Impl::answerHostCommand(const proto::router::HostRequest& request,
                                               proto::router::Notification* changed)
{
    using namespace proto::router;
    std::lock_guard lock(mutex_);
    RouterToAdmin reply;
    HostResult* result = reply.mutable_host_result();
    result->set_request_id(request.request_id());
    result->set_command_name(request.command_name());

    const uint64_t host_id = request.host().host_id();
    auto it = std::find_if(directory_.hosts.begin(), directory_.hosts.end(),
                           [host_id](const Host& host) { return host.host_id() == host_id; });
    // A scripted code makes commands for this host fail. kErrorOk has the same effect as no entry.
    const auto scripted = host_command_codes_.find(host_id);
    const std::string& command = request.command_name();

    // Handled on its own because it looks in another list: the request's host id is compared with
    // temp_id here, and the permanent hosts do not matter.
    if (command == kCommandHostApprove)
    {
        // The host gets a permanent entry elsewhere; here it only leaves the temporary list.
        auto temp =
            std::find_if(directory_.temp_hosts.begin(), directory_.temp_hosts.end(),
                         [host_id](const TempHost& host) { return host.temp_id() == host_id; });
        if (temp == directory_.temp_hosts.end())
            result->set_error_code(kErrorNotFound);
        else if (scripted != host_command_codes_.end() && scripted->second != kErrorOk)
            result->set_error_code(scripted->second);
        else
        {
            result->set_error_code(kErrorOk);
            directory_.temp_hosts.erase(temp);
            changed->set_temp_hosts_dirty(true);
        }
        return bytesOf(reply);
    }

    // A scripted code comes last, so it shows only for a known command on a listed host. Otherwise
    // the request gets the ordinary error.
    if (command != kCommandHostDisconnect && command != kCommandHostRemove &&
        command != kCommandHostUpdate)
        result->set_error_code(kErrorInvalidRequest);
    else if (it == directory_.hosts.end())
        result->set_error_code(kErrorNotFound);
    else if (scripted != host_command_codes_.end() && scripted->second != kErrorOk)
        result->set_error_code(scripted->second);
    else
    {
        result->set_error_code(kErrorOk);
        // Disconnecting leaves the host listed but offline, and removing erases it. An update
        // changes nothing in the directory, yet it still sends the hosts notice below.
        if (command == kCommandHostDisconnect)
            it->set_online(false);
        else if (command == kCommandHostRemove)
            directory_.hosts.erase(it);
        changed->set_hosts_dirty(true);
    }
    return bytesOf(reply);
}

//--------------------------------------------------------------------------------------------------
// The second sign-in stage and the password.

bool FakeRouter::Impl::storedVerifier(const QString& name, QByteArray* salt,
                                      QByteArray* verifier) const
{
    // With a users helper its answer is final, and verifiers_ is not read.
    if (options_.users)
        return options_.users->storedVerifier(name, salt, verifier);
    std::lock_guard lock(mutex_);
    const auto it = verifiers_.find(name.toLower());
    // No entry means that the password has not been changed since the router started.
    if (it == verifiers_.end())
        return false;
    *salt = it->second.first;
    *verifier = it->second.second;
    return true;
}

QString FakeRouter::Impl::uriOf(const QString& name, const TwoFactorState& state) const
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the name is not taken
    // for a placeholder. The secret is in base32, the form otpauth URIs use.
    return QStringLiteral("otpauth://totp/Fyrel:%1?secret=%2&issuer=Fyrel")
        .arg(name, Totp::base32(state.config.secret));
}

// Builds the message that asks for the second factor. The caller must hold mutex_, because |state|
// refers into two_factor_.
QByteArray FakeRouter::Impl::challengeFor(const QString& name, const TwoFactorState& state,
                                          bool token_rejected, bool code_rejected) const
{
    proto::router::RouterToClient message;
    proto::router::TwoFactorChallenge* challenge = message.mutable_two_factor_challenge();
    if (state.config.mode == TwoFactor::Mode::ACTIVE)
    {
        challenge->set_mode(proto::router::TWO_FACTOR_MODE_ACTIVE);
    }
    else
    {
        challenge->set_mode(proto::router::TWO_FACTOR_MODE_ENROLL);
        // Sent only while enrolling, because the URI contains the secret; an active account is
        // asked for a code or a token and is not shown it again.
        challenge->set_otpauth_uri(uriOf(name, state).toStdString());
    }
    challenge->set_token_rejected(token_rejected);
    challenge->set_code_rejected(code_rejected);
    const auto left = state.blocked_until - std::chrono::steady_clock::now();
    // Rounded up, so a block that is still running does not read as zero: 29.2 seconds left are
    // sent as 30, and 0.4 as 1. Without a block the field stays unset.
    if (left > std::chrono::steady_clock::duration::zero())
        challenge->set_blocked_seconds(std::chrono::ceil<std::chrono::seconds>(left).count());
    return bytesOf(message);
}

// Starts the second stage after a good handshake. An account without a second factor is logged in
// at once and gets no message; the others get a challenge or, if a test asked for it, a login
// result straight away.
void FakeRouter::Impl::onSignedIn(const std::shared_ptr<Session>& session)
{
    const QString name = session->account()->name.toLower();
    QByteArray message;
    {
        std::lock_guard lock(mutex_);
        const auto it = two_factor_.find(name);
        if (it == two_factor_.end())
        {
            session->logged_in = true;
            return;
        }
        // Counts down the sign-ins that still get a challenge. After
        // setLoginWithoutChallenge(true, 2) the first two are challenged and the third gets the
        // login result. The counter is shared by all accounts that have a second factor.
        if (login_without_challenge_ && challenged_before_skipping_ > 0)
        {
            --challenged_before_skipping_;
            message = challengeFor(name, it->second, false, false);
        }
        else if (login_without_challenge_)
        {
            // Only the message is sent; logged_in is not set here.
            proto::router::RouterToClient result;
            result.mutable_login_result()->set_user_id(it->second.config.user_id);
            result.mutable_login_result()->set_user_guid(it->second.config.user_guid);
            message = bytesOf(result);
        }
        else
        {
            message = challengeFor(name, it->second, false, false);
        }
    }
    session->sendUserData(proto::router::CHANNEL_ID_CLIENT, message);
}

// Checks a device token or a one-time code. Success logs the session in and sends a login result;
// failure sends a new challenge that says which of the two was rejected, and the client may try
// again on the same connection.
void FakeRouter::Impl::onTwoFactorResponse(Session* session,
                                           const proto::router::TwoFactorResponse& response)
{
    const QString name = session->account()->name.toLower();
    QByteArray message;
    {
        std::lock_guard lock(mutex_);
        const auto it = two_factor_.find(name);
        if (it == two_factor_.end())
            return;
        // Hangs up before anything is checked, so neither the failure count nor the tokens change.
        if (close_on_response_)
        {
            session->close();
            return;
        }
        TwoFactorState& state = it->second;

        bool accepted = false;
        QByteArray new_token;
        // A token goes first: if one is present, the code in the same response is not looked at.
        if (!response.token().empty())
        {
            const QByteArray token = QByteArray::fromStdString(response.token());
            const auto used =
                std::find_if(state.tokens.begin(), state.tokens.end(),
                             [&token](const DeviceToken& issued) { return issued.value == token; });
            // Tokens count only for an active account. While it is enrolling, even a listed token
            // is rejected, because a code has to confirm the new secret.
            accepted = state.config.mode == TwoFactor::Mode::ACTIVE && used != state.tokens.end();
            if (accepted)
            {
                used->last_used_at = QDateTime::currentSecsSinceEpoch();
                session->token_id = used->token_id;
            }
            else
            {
                // A rejected token does not count as a failure and cannot lead to a block.
                message = challengeFor(name, state, true, false);
            }
        }
        else
        {
            const bool blocked = state.blocked_until > std::chrono::steady_clock::now();
            const int64_t now = QDateTime::currentSecsSinceEpoch();
            const QString code = QString::fromStdString(response.totp_code());
            // The code of the previous, the current and the next time step is accepted, so a clock
            // that is off by up to one step still works. During a block even the right code is
            // rejected.
            for (int64_t step : {-Totp::kStep, int64_t(0), Totp::kStep})
                accepted =
                    accepted || (!blocked && code == Totp::code(state.config.secret, now + step));

            if (accepted)
            {
                state.failures = 0;
                // The first accepted code completes enrolment; from then on challenges no longer
                // carry the URI.
                state.config.mode = TwoFactor::Mode::ACTIVE;
                // This value is what the client stores and sends next time; token_id is only the
                // number by which the token is listed and revoked.
                new_token = randomBytes(32);
                DeviceToken issued;
                issued.token_id = next_token_id_++;
                issued.value = new_token;
                issued.created_at = issued.last_used_at = QDateTime::currentSecsSinceEpoch();
                issued.address = session->remoteAddress();
                state.tokens.push_back(issued);
                session->token_id = issued.token_id;
            }
            else
            {
                // The order of the tests matters: a wrong code during a block is neither counted
                // nor prolongs it, and max_failures of 0 turns blocking off. With a limit of 3,
                // the third wrong code starts the block and the count begins again at zero.
                if (!blocked && state.config.max_failures > 0 &&
                    ++state.failures >= state.config.max_failures)
                {
                    state.failures = 0;
                    state.blocked_until = std::chrono::steady_clock::now() +
                                          std::chrono::seconds(state.config.blocked_seconds);
                }
                // Built after the block is set, so the answer to the failure that caused it
                // already carries the remaining seconds.
                message = challengeFor(name, state, false, true);
            }
        }

        if (accepted)
        {
            session->logged_in = true;
            proto::router::RouterToClient result;
            proto::router::LoginResult* login = result.mutable_login_result();
            // Empty after a token sign-in: the client keeps the token it has, and only a code
            // brings a new one.
            login->set_new_token(new_token.toStdString());
            login->set_user_id(state.config.user_id);
            login->set_user_guid(state.config.user_guid);
            message = bytesOf(result);
        }
    }
    // Sent after the lock is released, and not through reply(), so queued misbehaviours stay
    // queued for later answers.
    session->sendUserData(proto::router::CHANNEL_ID_CLIENT, message);
}

QByteArray FakeRouter::Impl::answerPasswordChange(
    Session* session, const proto::router::ChangePasswordRequest& request)
{
    std::lock_guard lock(mutex_);
    proto::router::RouterToClient reply;
    proto::router::ChangePasswordResult* result = reply.mutable_change_password_result();
    result->set_request_id(request.request_id());
    // The scripted code is returned as it is. With any code but kErrorOk nothing is stored, and
    // the old password stays valid.
    result->set_error_code(password_change_answer_);
    if (password_change_answer_ == proto::router::kErrorOk && options_.users)
    {
        // mutex_ is held during this call, so the helper must not call back into a public method
        // that locks it.
        options_.users->storeVerifier(session->account()->name,
                                      QByteArray::fromStdString(request.salt()),
                                      QByteArray::fromStdString(request.verifier()));
    }
    else if (password_change_answer_ == proto::router::kErrorOk)
    {
        // The next handshake of this account gets these values through storedVerifier(). The
        // session that made the change stays open.
        verifiers_[session->account()->name.toLower()] = {
            QByteArray::fromStdString(request.salt()),
            QByteArray::fromStdString(request.verifier())};
    }
    return bytesOf(reply);
}

// Peer thread. account() is checked before |close| runs, so the predicates may use it without a
// test of their own.
void FakeRouter::Impl::endSessionsIf(const std::function<bool(const Session&)>& close)
{
    for (const auto& session : sessions_)
    {
        if (session->isOpen() && session->account() && close(*session))
            session->closeWhenWritten();
    }
}

// |this| is passed on before the object is complete, so Impl only stores it. The port is read once
// and kept.
FakeRouter::FakeRouter(Options options) : impl_(std::make_unique<Impl>(std::move(options), this))
{
    port_ = impl_->port();
}

// Defined here because Impl is an incomplete type in the header and unique_ptr needs the full type
// to delete it.
FakeRouter::~FakeRouter() = default;

// Each call spoils one reply. Two calls with DROP lose the next two answers, and the third goes
// out as usual.
void FakeRouter::misbehave(Misbehaviour misbehaviour)
{
    std::lock_guard lock(impl_->mutex_);
    impl_->misbehaviours_.push_back(misbehaviour);
}

void FakeRouter::setLateDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(impl_->mutex_);
    impl_->late_delay_ = delay;
}

// Like send(), it reaches every authenticated session and does not use up a queued misbehaviour.
void FakeRouter::notify(const proto::router::Notification& notification)
{
    proto::router::RouterToClient message;
    *message.mutable_notification() = notification;
    send(proto::router::CHANNEL_ID_CLIENT, bytesOf(message));
}

// Posted, because the session list belongs to the server's thread. The call returns before
// anything is sent, and the payload is copied into the handler for that reason.
void FakeRouter::send(uint8_t channel_id, const QByteArray& payload)
{
    Impl* impl = impl_.get();
    asio::post(impl->context(),
               [impl, channel_id, payload]()
               {
                   impl->forEachAuthenticated([&](Session& session)
                                              { session.sendUserData(channel_id, payload); });
               });
}

// Also posted, so connections may still be open when this returns. Sessions that have not finished
// the handshake are left alone.
void FakeRouter::closeConnections()
{
    Impl* impl = impl_.get();
    asio::post(impl->context(),
               [impl]() { impl->forEachAuthenticated([](Session& session) { session.close(); }); });
}

int FakeRouter::connectionCount() const
{
    // The journal's own mutex, the one the connections share; mutex_ does not guard these values.
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.connections;
}

int FakeRouter::authenticatedCount() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.authenticated;
}

std::string FakeRouter::lastUserName() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.user_name;
}

std::optional<proto::key_exchange::SessionResponse> FakeRouter::lastResponse() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.response;
}

std::vector<FakeRouter::Received> FakeRouter::received() const
{
    std::lock_guard lock(impl_->mutex_);
    // Returns a copy, so the caller can go through it while new payloads arrive.
    return impl_->received_;
}

FakeRouter::Directory FakeRouter::directory() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->directory_;
}

// Runs |edit| on the live directory under the lock, so no answer sees it half done. |edit| must
// not call other methods that lock, or it would deadlock. No client is told of the change; use
// notify() for that.
void FakeRouter::editDirectory(const std::function<void(Directory&)>& edit)
{
    std::lock_guard lock(impl_->mutex_);
    edit(impl_->directory_);
}

// Makes later commands for this host fail with the given code; kErrorOk lets them work again.
void FakeRouter::setHostCommandCode(uint64_t host_id, const std::string& error_code)
{
    std::lock_guard lock(impl_->mutex_);
    impl_->host_command_codes_[host_id] = error_code;
}

void FakeRouter::setTempHosts(std::vector<proto::router::TempHost> hosts)
{
    std::lock_guard lock(impl_->mutex_);
    impl_->directory_.temp_hosts = std::move(hosts);
}

// Changes the flag without a notice to the clients. An unknown id changes nothing.
void FakeRouter::setHostOnline(uint64_t host_id, bool online)
{
    std::lock_guard lock(impl_->mutex_);
    for (proto::router::Host& host : impl_->directory_.hosts)
    {
        if (host.host_id() == host_id)
            host.set_online(online);
    }
}

// |count| is the total since the router was created, not since this call: to wait for one more
// message, pass received().size() + 1. Returns at once if the total is already reached, and false
// when the time runs out first.
bool FakeRouter::waitForReceived(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(impl_->mutex_);
    return impl_->received_changed_.wait_for(lock, timeout,
                                             [&]() { return impl_->received_.size() >= count; });
}

void FakeRouter::setLoginWithoutChallenge(bool on, int after_sign_ins)
{
    std::lock_guard lock(impl_->mutex_);
    impl_->login_without_challenge_ = on;
    // The number of sign-ins that are still challenged before the switch takes effect; it has no
    // effect while the switch is off.
    impl_->challenged_before_skipping_ = after_sign_ins;
}

void FakeRouter::setCloseOnTwoFactorResponse(bool on)
{
    std::lock_guard lock(impl_->mutex_);
    impl_->close_on_response_ = on;
}

void FakeRouter::setPasswordChangeAnswer(const std::string& error_code)
{
    std::lock_guard lock(impl_->mutex_);
    impl_->password_change_answer_ = error_code;
}

// Removes the tokens only. Sessions that signed in with them stay open, unlike after
// revokeDeviceTokens().
void FakeRouter::revokeTokens(const QString& account)
{
    std::lock_guard lock(impl_->mutex_);
    const auto it = impl_->two_factor_.find(account.toLower());
    if (it != impl_->two_factor_.end())
        it->second.tokens.clear();
}

// Empty for an account without a second factor. The mode is the current one, so it changes from
// enrolling to active after the first accepted code.
std::optional<FakeRouter::TwoFactor::Mode> FakeRouter::twoFactorMode(const QString& account) const
{
    std::lock_guard lock(impl_->mutex_);
    const auto it = impl_->two_factor_.find(account.toLower());
    if (it == impl_->two_factor_.end())
        return std::nullopt;
    return it->second.config.mode;
}

QString FakeRouter::otpauthUri(const QString& account) const
{
    std::lock_guard lock(impl_->mutex_);
    const auto it = impl_->two_factor_.find(account.toLower());
    // The map is searched with the lower-case name, and the URI shows that form as well.
    return it == impl_->two_factor_.end() ? QString() : impl_->uriOf(account.toLower(), it->second);
}

QByteArray FakeRouter::totpSecret(const QString& account) const
{
    std::lock_guard lock(impl_->mutex_);
    const auto it = impl_->two_factor_.find(account.toLower());
    return it == impl_->two_factor_.end() ? QByteArray() : it->second.config.secret;
}

std::vector<QByteArray> FakeRouter::issuedTokens(const QString& account) const
{
    std::lock_guard lock(impl_->mutex_);
    std::vector<QByteArray> values;
    const auto it = impl_->two_factor_.find(account.toLower());
    if (it != impl_->two_factor_.end())
    {
        for (const DeviceToken& token : it->second.tokens) values.push_back(token.value);
    }
    return values;
}

// Replaces the whole state: issued tokens, counted failures and a running block are gone. Open
// sessions are not touched.
void FakeRouter::setTwoFactor(const QString& account, const TwoFactor& two_factor)
{
    std::lock_guard lock(impl_->mutex_);
    Impl::TwoFactorState state;
    state.config = two_factor;
    if (state.config.secret.isEmpty())
        state.config.secret = Impl::randomBytes(20);
    impl_->two_factor_[account.toLower()] = std::move(state);
}

// Puts a token on an account as if it had been issued. Returns its id, or 0 if the account has no
// second factor.
int64_t FakeRouter::addDeviceToken(const QString& account, DeviceToken token)
{
    std::lock_guard lock(impl_->mutex_);
    const auto it = impl_->two_factor_.find(account.toLower());
    if (it == impl_->two_factor_.end())
        return 0;
    if (token.token_id == 0)
        token.token_id = impl_->next_token_id_;
    // Keeps issued ids ahead of chosen ones. If the next id is 4, a token with id 10 moves it to
    // 11, and a token without an id takes 4 and moves it to 5.
    impl_->next_token_id_ = std::max(impl_->next_token_id_, token.token_id + 1);
    it->second.tokens.push_back(token);
    return token.token_id;
}

std::vector<FakeRouter::DeviceToken> FakeRouter::deviceTokens(const QString& account) const
{
    std::lock_guard lock(impl_->mutex_);
    const auto it = impl_->two_factor_.find(account.toLower());
    return it == impl_->two_factor_.end() ? std::vector<DeviceToken>() : it->second.tokens;
}

// Removes the tokens at once, then ends the sessions that signed in with them. In this order a
// client that is cut off and reconnects can no longer use its old token.
void FakeRouter::revokeDeviceTokens(const QString& account, const std::vector<int64_t>& token_ids)
{
    // Copies the ids, because the check runs again on the server's thread after this method has
    // returned.
    const auto listed = [token_ids](int64_t id)
    {
        return std::find(token_ids.begin(), token_ids.end(), id) != token_ids.end();
    };
    {
        std::lock_guard lock(impl_->mutex_);
        const auto it = impl_->two_factor_.find(account.toLower());
        if (it == impl_->two_factor_.end())
            return;
        std::erase_if(it->second.tokens,
                      [&](const DeviceToken& token) { return listed(token.token_id); });
    }
    Impl* impl = impl_.get();
    asio::post(impl->context(),
               [impl, account, listed]()
               {
                   impl->endSessionsIf(
                       [&](const Session& session)
                       {
                           // An id of 0 marks a session without a device token; it is kept even if
                           // the list contains 0.
                           return session.account()->name.compare(account, Qt::CaseInsensitive) ==
                                      0 &&
                                  session.token_id != 0 && listed(session.token_id);
                       });
               });
}

// Sends the account back to enrolment with a new secret, then ends its sessions so the client has
// to sign in again.
void FakeRouter::resetTwoFactor(const QString& account, int64_t user_id)
{
    TwoFactor enrol;
    {
        // Copies the old configuration to keep its limits. The lock must be released before
        // setTwoFactor(), which takes it again.
        std::lock_guard lock(impl_->mutex_);
        const auto it = impl_->two_factor_.find(account.toLower());
        if (it != impl_->two_factor_.end())
            enrol = it->second.config;
    }
    enrol.mode = TwoFactor::Mode::ENROLL;
    // An empty secret makes setTwoFactor() create a new one, so codes from the old secret stop
    // working.
    enrol.secret.clear();
    enrol.user_id = user_id;
    setTwoFactor(account, enrol);
    endSessions(account);
}

// Posted to the server's thread, so sessions may still be open on return; each closes after its
// queued replies are written. The name is compared without regard to case, like the lower-case
// keys elsewhere.
void FakeRouter::endSessions(const QString& account)
{
    Impl* impl = impl_.get();
    asio::post(
        impl->context(),
        [impl, account]()
        {
            impl->endSessionsIf(
                [&](const Session& session)
                { return session.account()->name.compare(account, Qt::CaseInsensitive) == 0; });
        });
}
