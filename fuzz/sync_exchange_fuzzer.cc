// Hostile answers of the router's storage on channel 5 through the sync worker, in a real address
// book: the storage replies (and with them the unwrapping of a storage key), the pages of records
// of each type (opened with the storage key, their payloads walked for unknown fields, resolved
// and stored), and the results of what the device sent. Nothing may crash, and the address book
// must stay usable.
//
// The first byte picks the device. Even: one attached to a storage with a key the harness knows,
// at the beginning of a record exchange (credentials asked for first). Odd: one that has just
// signed in and asked for its storage, its router record naming the harness's storage and key
// when bit 1 is set, none otherwise; its inputs meet the key derivation only where they answer
// with a well-formed wrapped key. The rest is a series of frames (framed_input.h): one byte and
// up to one TCP frame of bytes. The byte's low two bits say what the frame is:
//   0  the bytes as one channel-5 message, as they are;
//   1  the bytes as a RouterToSync that answers the request the worker sent last (the harness
//      writes that request's id into it, and the asked type into records without one);
//   2  the same, with each record's data sealed first with the harness's storage key as that
//      record's payload, so that the stores are reached past the decryption;
//   3  a change of the device's own records, after which the address book asks for an exchange.
// The attached device is made anew when an input left it without that storage (which takes one
// key derivation), and either device when its address book has grown past a bound.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/os_crypt.h"
#include "base/serialization.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/profile_store.h"
#include "client/storage/router_host_store.h"
#include "client/storage/router_store.h"
#include "client/sync/sync_crypto.h"
#include "client/sync/sync_worker.h"
#include "fuzz/framed_input.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUuid>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>

namespace
{

enum FrameKind
{
    RAW,
    ANSWER,
    SEALED_ANSWER,
    LOCAL_CHANGE
};

// Far above a page of 100 records of the largest size the sending side allows.
constexpr size_t kMaxInput = 4 * 1024 * 1024;
// The address book is made anew once it holds this much.
constexpr qint64 kMaxDatabaseSize = 16 * 1024 * 1024;

const char kPassword[] = "fuzz pass";

QByteArray machineIdentity()
{
    return QByteArrayLiteral("sync-exchange-fuzzer");
}

SecureByteArray storageKey()
{
    return SecureByteArray(QByteArray(SyncCrypto::kKeySize, '\x5c'));
}

QByteArray storageId()
{
    return QByteArray(16, '\x07');
}

// What the worker sent last; written on its thread inside a call the harness waits for.
struct LastRequest
{
    int64_t request_id = 0;
    // The type of the last record list asked for.
    proto::router::SyncDataType type = proto::router::SYNC_DATA_TYPE_UNKNOWN;
    bool storage_request = false;
};

RouterConfig routerRecord(bool known_storage)
{
    RouterConfig router;
    router.address = QStringLiteral("127.0.0.1:8062");
    router.username = QStringLiteral("fuzz");
    router.password = SecureString(QString::fromLatin1(kPassword));
    router.user_guid = QStringLiteral("guid-fuzz");
    router.sync_enabled = true;
    if (known_storage)
    {
        router.sync_storage_id = storageId();
        router.sync_storage_key = storageKey();
    }
    return router;
}

class Device
{
public:
    // With |wrapped_key| the device is attached to the harness's storage; without, it is only
    // signed in.
    explicit Device(const proto::router::SyncStorageKey* wrapped_key)
    {
        // One address book for the device's life; the next device gets a new one. Each thread
        // keeps the file it opened first, so the other device's worker stays with its own.
        database_id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
        Database::select(database_id_);
        Database& database = Database::instance();
        if (!RouterStore(database).writeConfig(routerRecord(false)))
            abort();
        addOwnRecords(database);

        manager_ = std::make_unique<WorkerManager>();
        auto worker = std::make_unique<SyncWorker>(std::chrono::milliseconds(0));
        worker_ = worker.get();
        QObject::connect(
            worker_, &SyncWorker::sig_sendMessage, worker_,
            [this](quint8 /* channel_id */, const QByteArray& buffer) { noteRequest(buffer); },
            Qt::DirectConnection);
        manager_->add(std::move(worker));
        manager_->start();

        // The worker's thread opens the selected file on this first call and keeps it.
        run([this]() { worker_->onSessionStarted(); });
        Database::select(QString());
        if (!wrapped_key)
            return;

        // Given its storage with the key the harness knows.
        proto::router::RouterToSync reply;
        proto::router::SyncStorageInfo* info = reply.mutable_storage_info();
        info->set_error_code("ok");
        info->set_storage_id(storageId().toStdString());
        *info->mutable_key() = *wrapped_key;
        answer(&reply);
        if (last_.storage_request || last_.type != proto::router::SYNC_DATA_TYPE_CREDENTIALS)
            abort();
        storage_asked_ = false;
    }

    ~Device()
    {
        // The worker's thread closes its connection as it ends.
        manager_.reset();
        Database::remove(database_id_);
    }

    // False once the device may hold another storage or key than the harness's: it has asked
    // for a storage or sent a key since the harness attached it.
    bool attached() const { return !storage_asked_; }

    bool overgrown() const
    {
        return QFileInfo(Database::filePathOf(database_id_)).size() > kMaxDatabaseSize;
    }

    // Ends what the last input left running and starts a new exchange, as a local change would.
    void startExchange()
    {
        SyncWorker::State state = SyncWorker::State::OFFLINE;
        run([&]() { state = worker_->stateForTesting(); });
        if (state == SyncWorker::State::RECEIVING_RECORDS ||
            state == SyncWorker::State::SENDING_RECORDS)
        {
            // A refusal of what was asked ends the exchange on the worker's own path.
            proto::router::RouterToSync reply;
            if (state == SyncWorker::State::RECEIVING_RECORDS)
                reply.mutable_record_list()->set_error_code("internal_error");
            else
                reply.mutable_record_result()->set_error_code("internal_error");
            answer(&reply);
        }
        run([this]() { worker_->onStartRecordExchange(); });
    }

    // A new session with the router record as |known_storage| says: the worker asks for its
    // storage at once.
    void startSession(bool known_storage)
    {
        run(
            [this, known_storage]()
            {
                worker_->onSessionFinished();
                if (!RouterStore(Database::instance()).writeConfig(routerRecord(known_storage)))
                    abort();
                worker_->onSessionStarted();
            });
        if (!last_.storage_request)
            abort();
    }

    void feed(FrameKind kind, const QByteArray& bytes)
    {
        switch (kind)
        {
            case RAW:
                deliver(bytes);
                break;

            case ANSWER:
            case SEALED_ANSWER:
            {
                proto::router::RouterToSync reply;
                if (!parseFromBytes(bytes, &reply))
                {
                    deliver(bytes);
                    break;
                }
                if (reply.has_record_list())
                    prepareRecords(reply.mutable_record_list(), kind == SEALED_ANSWER);
                answer(&reply);
                break;
            }

            case LOCAL_CHANGE:
                run(
                    [this]()
                    {
                        changeOwnRecords(Database::instance());
                        worker_->onStartRecordExchange();
                    });
                break;
        }
    }

private:
    // Runs |function| on the worker's thread and waits for it.
    void run(const std::function<void()>& function)
    {
        std::promise<void> done;
        worker_->post(
            [&]()
            {
                function();
                done.set_value();
            });
        done.get_future().wait();
    }

    void deliver(const QByteArray& bytes)
    {
        run([&]() { worker_->onMessageReceived(bytes); });
    }

    // Gives the reply the id of the last request, as the router echoes it.
    void answer(proto::router::RouterToSync* reply)
    {
        const int64_t id = last_.request_id;
        if (reply->has_storage_info())
            reply->mutable_storage_info()->set_request_id(id);
        else if (reply->has_record_list())
            reply->mutable_record_list()->set_request_id(id);
        else if (reply->has_record_result())
            reply->mutable_record_result()->set_request_id(id);
        deliver(serialize(*reply));
    }

    void prepareRecords(proto::router::SyncRecordList* list, bool seal)
    {
        for (proto::router::SyncRecord& record : *list->mutable_record())
        {
            if (record.type() == proto::router::SYNC_DATA_TYPE_UNKNOWN)
                record.set_type(last_.type);
            if (!seal || record.data().empty())
                continue;
            const std::optional<QByteArray> sealed =
                SyncCrypto::encryptRecord(storageKey(), record.type(), QByteArrayView(record.id()),
                                          QByteArrayView(record.data()));
            if (!sealed)
                abort();
            record.set_data(sealed->toStdString());
        }
    }

    void noteRequest(const QByteArray& buffer)
    {
        proto::router::SyncToRouter request;
        if (!parseFromBytes(buffer, &request))
            abort();
        last_.storage_request =
            request.has_storage_info_request() || request.has_storage_key_request();
        storage_asked_ = storage_asked_ || last_.storage_request;
        if (request.has_storage_info_request())
            last_.request_id = request.storage_info_request().request_id();
        else if (request.has_storage_key_request())
            last_.request_id = request.storage_key_request().request_id();
        else if (request.has_record_list_request())
        {
            last_.request_id = request.record_list_request().request_id();
            last_.type = request.record_list_request().type();
        }
        else if (request.has_record_request())
        {
            last_.request_id = request.record_request().request_id();
        }
    }

    // One record of every type, linked to each other, none of them sent yet.
    void addOwnRecords(Database& database)
    {
        credential_.name = QStringLiteral("Admin");
        credential_.username = QStringLiteral("root");
        credential_.password = SecureString(QStringLiteral("p\u00e4ss"));
        if (!CredentialStore(database).add(credential_))
            abort();

        profile_.name = QStringLiteral("Fast");
        profile_.udp_methods = ProfileConfig::kUdpAll;
        if (!ProfileStore(database).add(profile_))
            abort();

        group_.name = QStringLiteral("Servers");
        if (!LocalGroupStore(database).add(group_))
            abort();

        host_.group_id = group_.id;
        host_.credential_id = credential_.id;
        host_.profile_id = profile_.id;
        host_.name = QStringLiteral("web");
        host_.address = QStringLiteral("10.0.0.5:8050");
        if (!LocalHostStore(database).add(host_))
            abort();

        router_host_.host_id = 100;
        router_host_.username = QStringLiteral("admin");
        router_host_.password = SecureString(QStringLiteral("pw"));
        router_host_.profile_id = profile_.id;
        if (!RouterHostStore(database).add(router_host_))
            abort();
    }

    // As the user's edits do; a record that synchronisation has replaced or removed meanwhile
    // just fails to change.
    void changeOwnRecords(Database& database)
    {
        ++changes_;
        const QString comment = QStringLiteral("change %1").arg(changes_);
        credential_.name = comment;
        CredentialStore(database).modify(credential_);
        profile_.name = comment;
        ProfileStore(database).modify(profile_);
        group_.comment = comment;
        LocalGroupStore(database).modify(group_);
        host_.comment = comment;
        LocalHostStore(database).modify(host_);
        router_host_.username = comment;
        RouterHostStore(database).modify(router_host_);
    }

    QString database_id_;
    std::unique_ptr<WorkerManager> manager_;
    SyncWorker* worker_ = nullptr;  // Owned by manager_.
    LastRequest last_;
    bool storage_asked_ = true;

    CredentialConfig credential_;
    ProfileConfig profile_;
    LocalGroupConfig group_;
    LocalHostConfig host_;
    RouterHostConfig router_host_;
    int changes_ = 0;
};

struct Scratch
{
    Scratch()
    {
        static int argc = 1;
        static char name[] = "sync_exchange_fuzzer";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QCoreApplication>(argc, argv);
        qputenv("XDG_DATA_HOME", dir->path().toLocal8Bit());
        DataCryptor::instance().setKey(SecureByteArray(QByteArray(32, 'k')));
        OSCrypt::setHardwareIdSourceForTesting(&machineIdentity);
        // Wrapped once: each wrapping costs an Argon2id derivation (at the smallest cost here,
        // see cheap_argon2.cc).
        if (!SyncCrypto::wrapStorageKey(storageKey(), SecureString(QString::fromLatin1(kPassword)),
                                        &wrapped_key))
        {
            abort();
        }
    }

    Device& attachedDevice()
    {
        if (!attached || !attached->attached() || attached->overgrown())
        {
            attached.reset();
            attached = std::make_unique<Device>(&wrapped_key);
        }
        return *attached;
    }

    Device& signedInDevice()
    {
        if (!signed_in || signed_in->overgrown())
        {
            signed_in.reset();
            signed_in = std::make_unique<Device>(nullptr);
        }
        return *signed_in;
    }

    std::unique_ptr<QCoreApplication> application;
    const std::unique_ptr<QTemporaryDir> dir = memoryScratchDir("sync_exchange_fuzzer");
    proto::router::SyncStorageKey wrapped_key;
    std::unique_ptr<Device> attached;
    std::unique_ptr<Device> signed_in;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Scratch scratch;
    if (size == 0 || size > kMaxInput)
        return 0;

    const uint8_t choice = data[0];
    Device& device = (choice & 1) ? scratch.signedInDevice() : scratch.attachedDevice();
    if (choice & 1)
        device.startSession(choice & 2);
    else
        device.startExchange();

    forEachFrame(data + 1, size - 1, TcpChannel::kMaxFrameSize,
                 [&device](uint8_t header, const QByteArray& bytes)
                 { device.feed(static_cast<FrameKind>(header & 3), bytes); });
    return 0;
}
