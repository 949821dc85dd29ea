/*
 * Answers the router's second-factor challenges and turns its login result into an updated router
 * record. Messages arrive through onMessageReceived, which hands a challenge or a login result to
 * its reader; a challenge ends in a stored token being sent, in a prompt, or in a logged error.
 * Both the stored token and a typed code leave through sendTwoFactorResponse, which sets
 * response_sent_, the flag readLoginResult demands. onStart has to run for each connection before
 * its messages, since it clears that flag and records the version reported at the end. config_ is
 * shared, so changes to it are visible to its other holders even when saving is skipped or fails.
 */
#include "client/router/router_2fa.h"

#include "base/crypto/os_crypt.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/worker.h"
#include "client/router/router_controller.h"
#include "client/router/router_worker.h"
#include "client/router/two_factor_prompt.h"
#include "client/storage/address_book_busy.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "messages/router_client.h"
#include "messages/router_constants.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace
{

constexpr char kUriPrefix[] = "otpauth://";

void addEvent(RouterEvent::Severity severity, const QString& text)
{
    RouterController::instance()->addEvent(severity, text);
}

}  // namespace

Router2FA::Router2FA(SharedPointer<RouterConfig> config, QObject* parent)
    : QObject(parent), config_(std::move(config))
{
    LOG(LS_INFO) << "Ctor";
    WorkerManager* manager = WorkerManager::applicationWide();
    // Held in a QPointer, which turns null if the worker is destroyed first. With no manager or no
    // worker the object still exists, but its responses are dropped.
    router_worker_ = manager ? manager->findWorker<RouterWorker>() : nullptr;
    if (!router_worker_)
        LOG(LS_ERROR) << "Router worker not found";
}

Router2FA::~Router2FA()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO) << "Dtor";
    if (prompt_)
        prompt_->deleteLater();
}

void Router2FA::onStart(const QVersionNumber& router_version)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO).noquote() << "Connected to router" << config_->address;
    router_version_ = router_version;
    // A response belongs to the connection it was sent on: a login result on this connection
    // counts only after we answered a challenge on it.
    response_sent_ = false;
}

void Router2FA::onConnectionLost(TcpChannel::ErrorCode error_code)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO) << "Router connection error:" << error_code;
    // Only the version belongs to the lost connection. An open prompt stays, so the user can go on
    // typing while the channel is restored.
    router_version_ = QVersionNumber();
}

void Router2FA::onMessageReceived(quint8 channel_id, const QByteArray& buffer)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Traffic on other channels is not an error here and is ignored without a log entry.
    if (channel_id != proto::router::CHANNEL_ID_CLIENT)
        return;

    proto::router::RouterToClient message;
    if (!parseFromBytes(buffer, &message))
    {
        LOG(LS_ERROR) << "Unable to parse client message";
        return;
    }

    if (message.has_two_factor_challenge())
        readTwoFactorChallenge(message.two_factor_challenge());
    else if (message.has_login_result())
        readLoginResult(message.login_result());
    else
        LOG(LS_WARNING) << "Unhandled client message";
}

void Router2FA::sendCode(const SecureString& code)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // The status falls back to CONNECTING as the prompt goes, before anything is sent.
    if (prompt_)
    {
        // deleteLater puts the destruction off until the event loop runs again, while clear()
        // makes prompt() return null at once. With no prompt left, a challenge that rejects this
        // code always opens a new one.
        prompt_->deleteLater();
        prompt_.clear();
    }

    const SecureByteArray utf8 = code.toUtf8();
    proto::router::TwoFactorResponse response;
    response.set_totp_code(utf8.constData(), static_cast<size_t>(utf8.size()));
    sendTwoFactorResponse(std::move(response));
}

void Router2FA::readTwoFactorChallenge(const proto::router::TwoFactorChallenge& challenge)
{
    switch (challenge.mode())
    {
        case proto::router::TWO_FACTOR_MODE_ACTIVE:
        {
            // This has to come before the stored token is tried: otherwise the token just refused
            // would be sent again in answer to every challenge.
            if (challenge.token_rejected())
            {
                LOG(LS_INFO) << "Router rejected device token - clearing local copy";
                clearDeviceToken();
                openPrompt(challenge, QString());
                return;
            }

            SecureByteArray token;
            if (!config_->device_token.isEmpty())
            {
                QByteArray plain;
                // A token that cannot be decrypted is treated like a missing one: the local token
                // stays empty and the user is asked for a code. The stored copy is left as it is.
                if (OSCrypt::decryptBytes(config_->device_token, &plain))
                    token = SecureByteArray(std::move(plain));
                else
                    LOG(LS_WARNING) << "Stored device token does not open here";
                // Runs on both paths, to wipe whatever the decryption or the move left in the
                // plain buffer.
                memZero(&plain);
            }

            if (!token.isEmpty())
            {
                proto::router::TwoFactorResponse response;
                response.set_token(token.constData(), static_cast<size_t>(token.size()));
                sendTwoFactorResponse(std::move(response));
                return;
            }

            LOG(LS_INFO) << "Two-factor code required";
            openPrompt(challenge, QString());
            return;
        }

        case proto::router::TWO_FACTOR_MODE_ENROLL:
        {
            const std::string& raw = challenge.otpauth_uri();
            const qsizetype size = static_cast<qsizetype>(raw.size());
            if (size < kMinUriSize || size > kMaxUriSize ||
                raw.compare(0, sizeof(kUriPrefix) - 1, kUriPrefix) != 0)
            {
                LOG(LS_ERROR) << "Malformed otpauth URI";
                return;
            }

            const QString uri = QString::fromUtf8(raw.data(), size);
            const QUrlQuery query(QUrl(uri, QUrl::TolerantMode));
            if (query.queryItemValue(QStringLiteral("secret"), QUrl::FullyDecoded).isEmpty())
            {
                LOG(LS_ERROR) << "otpauth URI without a secret";
                return;
            }

            // Enrolment makes the stored token useless. The check for an empty one saves a
            // needless database write.
            if (!config_->device_token.isEmpty())
                clearDeviceToken();

            LOG(LS_INFO) << "Two-factor enrollment required";
            openPrompt(challenge, uri);
            return;
        }

        default:
            // No response is sent for an unknown mode, so this challenge does not make a later
            // login result acceptable.
            LOG(LS_ERROR) << "Unknown TwoFactorMode:" << challenge.mode();
            return;
    }
}

void Router2FA::readLoginResult(const proto::router::LoginResult& result)
{
    // A router that goes straight to the login result is refused before the record is touched, and
    // sig_twoFactorFinished is not emitted.
    if (!response_sent_)
    {
        LOG(LS_ERROR) << "Login result without a two-factor response";
        addEvent(RouterEvent::ERROR, tr("Router %1 did not perform two-factor authentication. "
                                        "Signing in is not possible.")
                                         .arg(config_->address));
        return;
    }

    LOG(LS_INFO) << "Login completed";
    bool save = true;

    const QString user_guid = QString::fromUtf8(result.user_guid().data(),
                                                static_cast<qsizetype>(result.user_guid().size()));
    // An empty guid never overwrites a known one. save drops to false here and is raised again
    // below if a token is stored: the same guid with a new 32-byte token is saved, the same guid
    // without a token causes no write.
    if (user_guid.isEmpty() || user_guid == config_->user_guid)
    {
        save = false;
    }
    else
    {
        LOG(LS_INFO) << "The record of the router takes the guid of the user";
        // Filling in a guid for the first time leaves synchronization alone; only the change from
        // one known user to another turns it off.
        if (!config_->user_guid.isEmpty() && config_->sync_enabled)
        {
            LOG(LS_INFO) << "Another user has signed in, the synchronization is turned off";
            config_->sync_enabled = false;
            addEvent(RouterEvent::WARNING,
                     tr("Signed in as another user. Data synchronization has been turned off."));
        }
        config_->user_guid = user_guid;
    }

    const std::string& new_token = result.new_token();
    // A token of another length, say 31 bytes, is logged and the token already stored is kept. An
    // empty field means that none was issued and is passed over silently.
    if (new_token.size() == kTokenSize)
    {
        LOG(LS_INFO) << "Device token issued";
        QByteArray plain(new_token.data(), static_cast<qsizetype>(new_token.size()));
        QByteArray wrapped;
        // An empty device_token means "no token" elsewhere in this class, so an empty result of
        // wrapping is treated as a failure and does not replace the old value.
        if (OSCrypt::encryptBytes(plain, &wrapped) && !wrapped.isEmpty())
        {
            config_->device_token = wrapped;
            save = true;
        }
        else
        {
            LOG(LS_WARNING) << "Failed to wrap new device token";
        }
        memZero(&plain);
    }
    else if (!new_token.empty())
    {
        LOG(LS_WARNING) << "Device token of unexpected size";
    }

    // A restore replaces the record and holds the book's lock meanwhile: waiting for it would
    // freeze the window, and what would be saved belongs to the record being replaced.
    if (save && AddressBookBusy::isBusy())
        LOG(LS_WARNING)
            << "The address book is being restored: the record of the router is not saved";
    else if (save && !RouterStore(Database::instance()).save(*config_))
        LOG(LS_ERROR) << "Failed to persist the record of the router";

    // Emitted even when the record could not be saved: the login itself has succeeded.
    Q_EMIT sig_twoFactorFinished(result.user_id(), router_version_);
}

void Router2FA::openPrompt(const proto::router::TwoFactorChallenge& challenge, const QString& uri)
{
    const bool blocked = challenge.blocked_seconds() > 0;
    // Only the blocked state is compared, not the remaining time: 30 seconds followed by 20 keeps
    // the prompt, 30 followed by 0 replaces it. An enrolment has a URI and a plain code request an
    // empty one, so the two never count as the same question.
    if (prompt_ && prompt_->uri() == uri && prompt_->isRetry() == challenge.code_rejected() &&
        prompt_->isBlocked() == blocked)
    {
        // The same question again: the open prompt stays, its deadline is not renewed.
        return;
    }

    // Keeps the router's number within a day: -5 becomes 0 and 100000 becomes 86400.
    const qint64 seconds = std::clamp<qint64>(challenge.blocked_seconds(), 0, kMaxBlockedSeconds);
    TwoFactorPrompt* previous = prompt_.data();
    // prompt_ is switched before the signal, so slots that call prompt() already get the new
    // object.
    prompt_ = new TwoFactorPrompt(uri, challenge.code_rejected(), seconds, this);
    if (previous)
        previous->deleteLater();
    Q_EMIT sig_twoFactorRequired();
}

void Router2FA::sendTwoFactorResponse(proto::router::TwoFactorResponse&& response)
{
    // Set before the response is queued, so the router's answer cannot be handled while the flag
    // is still false.
    response_sent_ = true;

    proto::router::ClientToRouter message;
    *message.mutable_two_factor_response() = std::move(response);
    // Serialization must come before the wiping, which empties the fields it reads. Both messages
    // are wiped because a protobuf move may swap or copy, leaving bytes in the source.
    const SecureByteArray bytes(serialize(message));
    memZero(message.mutable_two_factor_response()->mutable_token());
    memZero(message.mutable_two_factor_response()->mutable_totp_code());
    memZero(response.mutable_token());
    memZero(response.mutable_totp_code());

    RouterWorker* worker = router_worker_.data();
    if (!worker)
        return;

    // The wiping copy goes with the posted call, so it is wiped whether the call runs or not.
    worker->post([worker, bytes]()
                 { worker->onSendMessage(proto::router::CHANNEL_ID_CLIENT, bytes.toByteArray()); });
}

void Router2FA::clearDeviceToken()
{
    // The copy in memory goes first, so this object does not offer the token again even if the
    // record cannot be saved.
    config_->device_token.clear();
    if (AddressBookBusy::isBusy())
        LOG(LS_WARNING) << "The address book is being restored: the device token stays stored";
    else if (!RouterStore(Database::instance()).save(*config_))
        LOG(LS_WARNING) << "Failed to clear stale device token";
}
