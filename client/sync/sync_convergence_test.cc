// Devices of one account as processes of their own (each its own data directory, address book
// and key), synchronising through the fake router's storage: whatever each did, their address
// books end equal, and the storage holds only what the account password opens.

#include "base/crypto/random.h"
#include "client/config/profile_config.h"
#include "client/config/record_limits.h"
#include "client/sync/sync_test_util.h"
#include "tests/peers/fake_router.h"
#include "tests/peers/fake_sync_storage.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

const QString kAccount = u"fleet"_s;
const QString kPassword = u"fleet pass"_s;

// One device: the sync_test_device program, driven a command at a time. It keeps its data
// directory, book and key over a restart.
class DeviceProcess
{
public:
    DeviceProcess(const QString& dir, quint16 port)
        : dir_(dir), book_(makeGuid()), key_(Random::byteArray(32).toHex()), port_(port)
    {
        QDir().mkpath(dir_);
    }
    ~DeviceProcess() { stop(); }

    // Starts the program, runs |first| and signs it in; false when any of it fails.
    bool launch(const std::vector<std::string>& first = {})
    {
        process_ = std::make_unique<QProcess>();
        process_->setStandardErrorFile(dir_ + u"/device.log"_s, QIODevice::Append);
        process_->start(
            test::binaryDir() + u"/client/sync/sync_test_device"_s,
            {dir_, book_, QString::fromLatin1(key_), QString::number(port_), kAccount, kPassword});
        if (!process_->waitForStarted(10000))
            return false;
        for (const std::string& line : first)
        {
            if (command(line) != "ok")
                return false;
        }
        return command("start") == "ok";
    }

    // SIGKILL, as a crash or a power cut would end it.
    void kill()
    {
        process_->kill();
        process_->waitForFinished(10000);
        process_.reset();
    }

    // Whether the program ended by itself within |timeout_ms|.
    bool waitForEnd(int timeout_ms)
    {
        const bool ended = process_->state() == QProcess::NotRunning ||
                           process_->waitForFinished(timeout_ms);
        if (ended)
            process_.reset();
        return ended;
    }

    // The answer line, without its end.
    std::string command(const std::string& line)
    {
        if (!process_)
            return "error not running";
        process_->write(QByteArray::fromStdString(line + "\n"));
        process_->waitForBytesWritten(5000);
        // Generous: the device may open the storage key (Argon2id) on a loaded machine.
        QElapsedTimer timer;
        timer.start();
        while (!process_->canReadLine())
        {
            if (timer.elapsed() > 240000 || process_->state() != QProcess::Running)
                return "error no answer to " + line;
            process_->waitForReadyRead(1000);
        }
        return process_->readLine().trimmed().toStdString();
    }

    void run(const std::string& line) { EXPECT_EQ(command(line), "ok") << line; }

    QJsonObject dump()
    {
        const std::string answer = command("dump");
        if (answer.rfind("ok ", 0) != 0)
        {
            ADD_FAILURE() << answer;
            return QJsonObject();
        }
        return QJsonDocument::fromJson(QByteArray::fromStdString(answer.substr(3))).object();
    }

    QString log() const
    {
        QFile file(dir_ + u"/device.log"_s);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void stop()
    {
        if (!process_)
            return;
        if (process_->state() == QProcess::Running)
        {
            process_->write("quit\n");
            if (!process_->waitForFinished(20000))
            {
                process_->kill();
                process_->waitForFinished(5000);
            }
        }
        process_.reset();
    }

private:
    const QString dir_;
    const QString book_;
    const QByteArray key_;
    const quint16 port_;
    std::unique_ptr<QProcess> process_;
};

class SyncConvergenceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        FakeRouter::Options options;
        options.accounts.push_back({kAccount, kPassword, u"8192"_s, 2 | 16, {}});
        options.sync_peer_hook = storage_.hook();
        router_ = std::make_unique<FakeRouter>(std::move(options));
    }

    void TearDown() override
    {
        devices_.clear();
        router_.reset();
    }

    DeviceProcess& addDevice()
    {
        DeviceProcess& device = addStoppedDevice();
        EXPECT_TRUE(device.launch()) << device.log().toStdString();
        return device;
    }

    DeviceProcess& addStoppedDevice()
    {
        devices_.push_back(std::make_unique<DeviceProcess>(
            dir_.path() + u"/device-%1"_s.arg(devices_.size()), router_->port()));
        return *devices_.back();
    }

    // Every device exchanges in turn until all hold the same; the common dump.
    QJsonObject converge()
    {
        QJsonObject first;
        for (int round = 0; round < 4; ++round)
        {
            for (auto& device : devices_) device->run("exchange");
            first = devices_.front()->dump();
            bool equal = true;
            for (size_t i = 1; i < devices_.size(); ++i)
                equal = equal && devices_[i]->dump() == first;
            if (equal)
                return first;
        }
        for (size_t i = 0; i < devices_.size(); ++i)
        {
            ADD_FAILURE() << "device " << i << " holds "
                          << QJsonDocument(devices_[i]->dump()).toJson().toStdString();
        }
        return first;
    }

    // What the router stores, record by record, as bytes.
    std::map<std::pair<int, std::string>, std::string> atRouter()
    {
        std::map<std::pair<int, std::string>, std::string> out;
        for (const auto& [key, record] : storage_.records(kAccount))
            out[key] = record.SerializeAsString();
        return out;
    }

    int hostsAtRouter()
    {
        int count = 0;
        for (const auto& [key, record] : storage_.records(kAccount))
            count += key.first == proto::router::SYNC_DATA_TYPE_LOCAL_HOSTS && !record.deleted();
        return count;
    }

    // A dump without the default profile, which every address book has from its start and which
    // the storage holds only once it was changed.
    static QJsonObject withoutDefaultProfile(QJsonObject dump)
    {
        QJsonArray profiles;
        for (const QJsonValue& value : dump.value(u"profiles"_s).toArray())
        {
            if (value.toObject().value(u"guid"_s).toString() !=
                QLatin1String(ProfileConfig::kDefaultGuid))
            {
                profiles.append(value);
            }
        }
        dump.insert(u"profiles"_s, profiles);
        return dump;
    }

    static QJsonObject byName(const QJsonObject& dump, const QString& kind, const QString& name)
    {
        for (const QJsonValue& value : dump.value(kind).toArray())
        {
            if (value.toObject().value(u"name"_s).toString() == name)
                return value.toObject();
        }
        return QJsonObject();
    }

    // What the account password alone makes of the storage, through the independent reference:
    // the groups and hosts in the form of a device's dump.
    QJsonObject openedByReference()
    {
        const std::optional<FakeSyncStorage::Storage> storage = storage_.storage(kAccount);
        if (!storage)
            return QJsonObject();
        auto hex = [](const std::string& bytes)
        {
            return QString::fromLatin1(QByteArray::fromStdString(bytes).toHex());
        };
        const QJsonArray unwrapped =
            test::runSyncReference({QJsonObject{{u"op"_s, u"unwrap"_s},
                                                {u"password"_s, kPassword},
                                                {u"salt"_s, hex(storage->key.salt())},
                                                {u"verifier"_s, hex(storage->key.verifier())},
                                                {u"data"_s, hex(storage->key.data())}}});
        const QString key = unwrapped.at(0).toObject().value(u"key"_s).toString();
        if (key.isEmpty())
            return QJsonObject();

        std::vector<proto::router::SyncRecord> live;
        QJsonArray opens;
        for (const auto& [type_and_id, record] : storage->records)
        {
            if (record.deleted() || record.type() == proto::router::SYNC_DATA_TYPE_ROUTER_HOSTS)
            {
                continue;
            }
            live.push_back(record);
            opens.append(QJsonObject{{u"op"_s, u"open"_s},
                                     {u"key"_s, key},
                                     {u"type"_s, record.type()},
                                     {u"id"_s, QString::fromStdString(record.id())},
                                     {u"sealed"_s, hex(record.data())}});
        }
        const QJsonArray opened = test::runSyncReference(opens);
        QJsonArray parses;
        for (qsizetype i = 0; i < opened.size(); ++i)
        {
            parses.append(QJsonObject{{u"op"_s, u"parse"_s},
                                      {u"type"_s, live[size_t(i)].type()},
                                      {u"plain"_s, opened.at(i).toObject().value(u"plain"_s)}});
        }
        const QJsonArray parsed = test::runSyncReference(parses);

        std::map<QString, QJsonObject> credentials, profiles, groups, hosts;
        for (qsizetype i = 0; i < parsed.size(); ++i)
        {
            const QJsonObject fields = parsed.at(i).toObject().value(u"fields"_s).toObject();
            const QString guid = QString::fromStdString(live[size_t(i)].id());
            auto text = [&](const char* name)
            {
                return fields.value(QLatin1String(name)).toString();
            };
            if (live[size_t(i)].type() == proto::router::SYNC_DATA_TYPE_CREDENTIALS)
            {
                credentials[guid] = QJsonObject{{u"guid"_s, guid},
                                                {u"name"_s, text("display_name")},
                                                {u"username"_s, text("username")},
                                                {u"password"_s, text("password")}};
            }
            else if (live[size_t(i)].type() == proto::router::SYNC_DATA_TYPE_PROFILES)
            {
                profiles[guid] =
                    QJsonObject{{u"guid"_s, guid},
                                {u"name"_s, text("name")},
                                {u"udp_methods"_s, fields.value(u"udp_methods"_s).toInteger()}};
            }
            else if (live[size_t(i)].type() == proto::router::SYNC_DATA_TYPE_LOCAL_GROUPS)
            {
                groups[guid] = QJsonObject{{u"guid"_s, guid},
                                           {u"name"_s, text("name")},
                                           {u"comment"_s, text("comment")},
                                           {u"parent"_s, text("parent_guid")}};
            }
            else
            {
                hosts[guid] = QJsonObject{{u"guid"_s, guid},
                                          {u"name"_s, text("name")},
                                          {u"comment"_s, text("comment")},
                                          {u"address"_s, text("address")},
                                          {u"username"_s, text("username")},
                                          {u"password"_s, text("password")},
                                          {u"group"_s, text("group_guid")},
                                          {u"credential"_s, text("credential_guid")},
                                          {u"profile"_s, text("profile_guid")}};
            }
        }
        QJsonArray credential_array, profile_array, group_array, host_array;
        for (const auto& [guid, credential] : credentials) credential_array.append(credential);
        for (const auto& [guid, profile] : profiles) profile_array.append(profile);
        for (const auto& [guid, group] : groups) group_array.append(group);
        for (const auto& [guid, host] : hosts) host_array.append(host);
        return QJsonObject{{u"credentials"_s, credential_array},
                           {u"profiles"_s, profile_array},
                           {u"groups"_s, group_array},
                           {u"hosts"_s, host_array}};
    }

    QTemporaryDir dir_;
    FakeSyncStorage storage_;
    std::unique_ptr<FakeRouter> router_;
    std::vector<std::unique_ptr<DeviceProcess>> devices_;
};

TEST_F(SyncConvergenceTest, DevicesOfOneAccountEndEqual)
{
    DeviceProcess& a = addDevice();
    DeviceProcess& b = addDevice();

    a.run("add-group Office -");
    a.run("add-host alpha Office 10.0.0.1:8050");
    a.run("add-host beta - 10.0.0.2:8050");
    b.run("add-group Lab -");
    b.run("add-group Bench Lab");
    b.run("add-host gamma Bench 10.0.0.3:8050");
    QJsonObject common = converge();
    EXPECT_EQ(common.value(u"groups"_s).toArray().size(), 3);
    EXPECT_EQ(common.value(u"hosts"_s).toArray().size(), 3);
    EXPECT_EQ(byName(common, u"hosts"_s, u"gamma"_s).value(u"group"_s),
              byName(common, u"groups"_s, u"Bench"_s).value(u"guid"_s));

    // Both edit one host: the first to reach the router wins, the other gives way and says so.
    a.run("edit-host alpha edited-on-a");
    b.run("edit-host alpha edited-on-b");
    a.run("exchange");
    b.run("exchange");
    common = converge();
    EXPECT_EQ(byName(common, u"hosts"_s, u"alpha"_s).value(u"comment"_s), u"edited-on-a"_s);
    EXPECT_TRUE(b.log().contains(u"gives way to revision"_s));

    // Moves, on either side.
    b.run("move-host beta Lab");
    a.run("move-host gamma Office");
    common = converge();
    EXPECT_EQ(byName(common, u"hosts"_s, u"beta"_s).value(u"group"_s),
              byName(common, u"groups"_s, u"Lab"_s).value(u"guid"_s));
    EXPECT_EQ(byName(common, u"hosts"_s, u"gamma"_s).value(u"group"_s),
              byName(common, u"groups"_s, u"Office"_s).value(u"guid"_s));

    // Credentials made on one device, linked to hosts on the other.
    a.run("add-credential Shared admin");
    converge();
    b.run("link-host gamma Shared");
    common = converge();
    EXPECT_EQ(byName(common, u"hosts"_s, u"gamma"_s).value(u"credential"_s),
              byName(common, u"credentials"_s, u"Shared"_s).value(u"guid"_s));
    EXPECT_FALSE(
        byName(common, u"credentials"_s, u"Shared"_s).value(u"guid"_s).toString().isEmpty());

    // A group removed on one device while the other edits a host in it, in both orders.
    a.run("add-group Doomed1 -");
    a.run("add-host delta Doomed1 10.0.0.4:8050");
    a.run("add-group Doomed2 -");
    a.run("add-host epsilon Doomed2 10.0.0.5:8050");
    converge();
    a.run("delete-group Doomed1");
    b.run("edit-host delta edited-in-doomed");
    a.run("exchange");
    b.run("exchange");
    b.run("edit-host epsilon edited-in-doomed");
    a.run("delete-group Doomed2");
    b.run("exchange");
    a.run("exchange");
    common = converge();

    // A device that joins later gets the same.
    DeviceProcess& c = addDevice();
    EXPECT_EQ(c.dump(), common);
    EXPECT_EQ(converge(), common);

    // The router holds sealed data only, and the account password opens exactly this.
    const std::optional<FakeSyncStorage::Storage> storage = storage_.storage(kAccount);
    ASSERT_TRUE(storage);
    for (const QString& planted :
         {u"alpha"_s, u"10.0.0.3:8050"_s, u"secret of gamma"_s, u"edited-on-a"_s, u"Office"_s})
    {
        const QByteArray utf16(reinterpret_cast<const char*>(planted.utf16()), planted.size() * 2);
        for (const auto& [key, record] : storage->records)
        {
            const QByteArray bytes = QByteArray::fromStdString(record.SerializeAsString());
            EXPECT_FALSE(bytes.contains(planted.toUtf8())) << planted.toStdString();
            EXPECT_FALSE(bytes.contains(utf16)) << planted.toStdString();
        }
    }
    EXPECT_EQ(openedByReference(), withoutDefaultProfile(common));
}

// A reset on one device makes its address book the account's: the others drop what they held,
// sent or not, and take what it sends, profile links included.
TEST_F(SyncConvergenceTest, AResetOnOneDeviceLeadsTheOthers)
{
    DeviceProcess& a = addDevice();
    DeviceProcess& b = addDevice();
    a.run("add-profile Slow");
    a.run("add-host shared - 10.0.0.1:8050");
    a.run("link-profile shared Slow");
    b.run("add-group Lab -");
    b.run("add-host lab-host Lab 10.0.0.2:8050");
    QJsonObject common = converge();
    ASSERT_EQ(common.value(u"hosts"_s).toArray().size(), 2);
    EXPECT_EQ(byName(common, u"hosts"_s, u"shared"_s).value(u"profile"_s),
              byName(common, u"profiles"_s, u"Slow"_s).value(u"guid"_s));
    EXPECT_FALSE(
        byName(common, u"profiles"_s, u"Slow"_s).value(u"guid"_s).toString().isEmpty());

    // Changes neither device has sent yet; then one of them resets the storage.
    b.run("add-host only-on-b - 10.0.0.3:8050");
    b.run("edit-host shared edited-on-b");
    b.run("add-profile Fast");
    a.run("add-host only-on-a - 10.0.0.4:8050");
    a.run("reset");
    common = converge();

    QStringList names;
    for (const QJsonValue& host : common.value(u"hosts"_s).toArray())
        names.append(host.toObject().value(u"name"_s).toString());
    names.sort();
    EXPECT_EQ(names, (QStringList{u"lab-host"_s, u"only-on-a"_s, u"shared"_s}));
    EXPECT_EQ(byName(common, u"hosts"_s, u"shared"_s).value(u"comment"_s), u""_s);
    EXPECT_TRUE(byName(common, u"profiles"_s, u"Fast"_s).isEmpty());
    EXPECT_EQ(byName(common, u"hosts"_s, u"shared"_s).value(u"profile"_s),
              byName(common, u"profiles"_s, u"Slow"_s).value(u"guid"_s));
    EXPECT_TRUE(b.log().contains(u"discard: true"_s)) << b.log().toStdString();
    EXPECT_EQ(openedByReference(), withoutDefaultProfile(common));
}

// A device killed while the router holds a batch whose result it never got, and one killed inside
// a page: after a restart nothing committed is lost or stored twice, and all end equal.
TEST_F(SyncConvergenceTest, KilledDevicesLoseAndRepeatNothing)
{
    DeviceProcess& a = addDevice();
    addDevice();  // Receives what the other one sends.
    for (const char* name : {"h1", "h2", "h3"})
        a.run(std::string("add-host ") + name + " - 10.1.0.1:8050");

    // The five lists answered, the batch stored but its result dropped: the device waits for it.
    for (int list = 0; list < 5; ++list) storage_.failRecords(FakeSyncStorage::Fault::NONE);
    storage_.failRecords(FakeSyncStorage::Fault::DROP);
    a.run("ask");
    ASSERT_TRUE(test::waitFor([&] { return hostsAtRouter() == 3; }, std::chrono::seconds(60)));
    const auto stored = atRouter();
    a.kill();

    ASSERT_TRUE(a.launch()) << a.log().toStdString();
    QJsonObject common = converge();
    EXPECT_EQ(common.value(u"hosts"_s).toArray().size(), 3);
    EXPECT_TRUE(a.log().contains(u"is the one this device sent"_s));
    // Confirmed by their echo, not sent again: each still has the revision it got first.
    EXPECT_EQ(atRouter(), stored);

    // A new device dies while storing the second host of its first page, then starts again.
    DeviceProcess& c = addStoppedDevice();
    EXPECT_FALSE(c.launch({"die-at-record 2"}));
    ASSERT_TRUE(c.launch()) << c.log().toStdString();
    EXPECT_EQ(converge(), common);
    EXPECT_EQ(atRouter(), stored);

    // A device dies inside the transaction that confirms its first batch of hosts and reads the
    // second: the router got the first batch once, and after the restart the device confirms it
    // by its echo and sends only the rest.
    const int64_t revision_before = storage_.storage(kAccount)->revision;
    a.run("add-hosts bulk 150");
    a.run("die-at-sent 120");
    a.run("ask");
    ASSERT_TRUE(a.waitForEnd(240000));
    EXPECT_EQ(hostsAtRouter(), 3 + 100);
    ASSERT_TRUE(a.launch()) << a.log().toStdString();
    common = converge();
    EXPECT_EQ(common.value(u"hosts"_s).toArray().size(), 3 + 150);
    EXPECT_EQ(hostsAtRouter(), 3 + 150);
    EXPECT_EQ(storage_.storage(kAccount)->revision, revision_before + 150);
}

}  // namespace
