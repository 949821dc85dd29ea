// One device of a synchronised account, as a process of its own for the convergence tests: its
// own data directory and address book (opened with the key given), the router worker and the
// sync worker of the program, signed in to the router on the port given. It reads one command a
// line on standard input and answers each with one line ("ok ...", or "error ..."); its log goes
// to standard error.
//
//   sync_test_device <data dir> <book id> <key hex> <router port> <account> <password>
//
// Commands (names hold no spaces; "-" for no group):
//   start                           sign in, attach, wait for the first exchange to end
//   add-group <name> <parent>       add-host <name> <group> <address>
//   add-hosts <prefix> <count>      hosts <prefix>-0 ... at the top level
//   edit-host <name> <comment>      move-host <name> <group>
//   delete-group <name>             delete-host <name>
//   add-credential <name> <user>    link-host <host> <credential>
//   add-profile <name>              link-profile <host> <profile>
//   ask                             ask for an exchange and answer at once
//   exchange                        ask for an exchange and wait until the worker is idle
//   reset                           ask for the storage to be reset, as the settings' button
//                                   does, and wait until the worker is idle again
//   dump                            "ok <canonical JSON of the records>", when idle
//   die-at-record <n>               the process kills itself (SIGKILL) when the sync worker's
//                                   connection inserts its n-th host, inside the page storing it
//   die-at-sent <n>                 ... when it notes the n-th host it sends, inside the
//                                   transaction that reads the batch
//   quit

#include "base/crypto/data_cryptor.h"
#include "base/logging.h"
#include "base/sql/sql_database.h"
#include "base/sql/sql_query.h"
#include "base/threading/worker.h"
#include "client/router/router_worker.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/profile_store.h"
#include "client/storage/router_store.h"
#include "client/sync/sync_worker.h"
#include "tests/support/run_on_thread.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace
{

using Clock = std::chrono::steady_clock;

// What main() shares with run(). The pointers do not own: the workers belong to the manager, which
// main() holds. The counters are raised on the workers' threads and polled on the main thread,
// hence the atomics.
struct Device
{
    WorkerManager* manager = nullptr;
    RouterWorker* router = nullptr;
    SyncWorker* sync = nullptr;
    std::atomic_int authenticated{0};
    // A count and not a flag, because "reset" has to tell a new attachment from the one "start"
    // saw.
    std::atomic_int attached{0};
};

// Polls |done| on the calling thread, at least once even with a bound of zero. The deadline is
// looked at between calls, so a slow |done| can overrun it. No Qt events are processed while it
// sleeps, so |done| must depend on state that other threads change by themselves.
bool waitUntil(const std::function<bool()>& done, std::chrono::seconds bound)
{
    const Clock::time_point end = Clock::now() + bound;
    while (!done())
    {
        if (Clock::now() > end)
            return false;
        QThread::msleep(10);
    }
    return true;
}

// The state belongs to the worker, so it is read on the worker's thread and the answer handed back
// here.
bool idle(SyncWorker* worker)
{
    return test::runOn(worker,
                       [worker] { return worker->stateForTesting() == SyncWorker::State::IDLE; });
}

// Once idle, twice in a row a little apart: a notification from the router may start another
// exchange just after one ended.
bool waitIdle(SyncWorker* worker)
{
    return waitUntil(
        [worker]
        {
            if (!idle(worker))
                return false;
            // A worker found idle is looked at again after 50 ms. If it has started another
            // exchange by then, this round counts as a failure and the polling goes on.
            QThread::msleep(50);
            return idle(worker);
        },
        std::chrono::seconds(120));
}

// Inserts still to come before the process dies. Set by armDeath() and lowered by the trigger's
// function, both on the sync worker's connection.
std::atomic_int inserts_left{0};

// SQL function called by the trigger once for each counted row. Armed with 3, the counter goes 2,
// 1, 0 and the third insert kills the process. SIGKILL cannot be caught, so no destructor or
// rollback runs and the open transaction is left for SQLite to recover when the file is next
// opened. Armed with 0, the first insert makes it -1 and the process lives on.
void countInsert(sqlite3_context* context, int, sqlite3_value**)
{
    if (--inserts_left == 0)
        raise(SIGKILL);
    // The trigger's SELECT discards the value, but an SQL function still has to give a result.
    sqlite3_result_null(context);
}

// On the sync worker's thread: a trigger of its own connection alone counts the rows it inserts
// into |table| (|when| narrowing them).
bool armDeath(int count, const char* table, const char* when)
{
    // Set before the trigger exists, so that the first row it sees finds the right count.
    inserts_left = count;
    SqlDatabase& db = Database::instance().db();
    // SQLite keeps functions per connection, and a TEMP trigger as well. The function must be
    // registered on the connection that fires the trigger, and hosts added by commands through
    // another connection are not counted.
    if (sqlite3_create_function(db.handle(), "count_insert", 0, SQLITE_UTF8, nullptr, &countInsert,
                                nullptr, nullptr) != SQLITE_OK)
    {
        return false;
    }
    // A table name cannot be bound as a parameter, so the text is joined; run() passes literals
    // for both parts. The trigger's name is fixed, so arming a second time on the same connection
    // fails in exec(), whichever table is meant.
    SqlQuery query(db, std::string("CREATE TEMP TRIGGER die_at_insert AFTER INSERT ON main.") +
                           table + " " + when + " BEGIN SELECT count_insert(); END");
    return query.exec();
}

// Commands address records by name while the stores work with row ids. Names are not keys: of two
// groups with the same name, the later one in the list replaces the earlier in the map. The other
// maps by name below behave alike.
std::map<QString, LocalGroupConfig> groupsByName()
{
    QList<LocalGroupConfig> groups;
    LocalGroupStore(Database::instance()).all(&groups);
    std::map<QString, LocalGroupConfig> out;
    for (const LocalGroupConfig& group : groups) out[group.name] = group;
    return out;
}

std::map<QString, LocalHostConfig> hostsByName()
{
    QList<LocalHostConfig> hosts;
    // Live hosts alone: one that waits for its group cannot be edited, moved, linked or deleted by
    // name, although dump() shows it.
    LocalHostStore(Database::instance()).all(LocalHostStore::Scope::LIVE, &hosts);
    std::map<QString, LocalHostConfig> out;
    for (const LocalHostConfig& host : hosts) out[host.name] = host;
    return out;
}

// 0 for "-"; -1 when there is no such group.
qint64 groupId(const QString& name)
{
    if (name == QStringLiteral("-"))
        return 0;
    const auto groups = groupsByName();
    const auto it = groups.find(name);
    return it == groups.end() ? -1 : it->second.id;
}

std::map<QString, ProfileConfig> profilesByName()
{
    QList<ProfileConfig> profiles;
    ProfileStore(Database::instance()).list(&profiles);
    std::map<QString, ProfileConfig> out;
    for (const ProfileConfig& profile : profiles) out[profile.name] = profile;
    return out;
}

std::map<QString, CredentialConfig> credentialsByName()
{
    QList<CredentialConfig> credentials;
    CredentialStore(Database::instance()).list(&credentials);
    std::map<QString, CredentialConfig> out;
    for (const CredentialConfig& credential : credentials) out[credential.name] = credential;
    return out;
}

// The credentials, groups and hosts by guid, with the links as guids: equal on two devices when
// they hold the same records.
QByteArray dump()
{
    QList<CredentialConfig> credentials;
    CredentialStore(Database::instance()).list(&credentials);
    // Row ids differ between devices, so each link is translated through a map like this one. The
    // sorted maps are keyed by guid, which makes the order of the output independent of the order
    // of the rows.
    std::map<qint64, QString> credential_guid;
    std::map<QString, QJsonObject> sorted_credentials;
    for (const CredentialConfig& credential : credentials)
    {
        credential_guid[credential.id] = credential.guid;
        sorted_credentials[credential.guid] =
            QJsonObject{{QStringLiteral("guid"), credential.guid},
                        {QStringLiteral("name"), credential.name},
                        {QStringLiteral("username"), credential.username},
                        {QStringLiteral("password"), credential.password.toString()}};
    }

    QList<ProfileConfig> profiles;
    ProfileStore(Database::instance()).list(&profiles);
    std::map<qint64, QString> profile_guid;
    std::map<QString, QJsonObject> sorted_profiles;
    for (const ProfileConfig& profile : profiles)
    {
        profile_guid[profile.id] = profile.guid;
        sorted_profiles[profile.guid] =
            QJsonObject{{QStringLiteral("guid"), profile.guid},
                        {QStringLiteral("name"), profile.name},
                        {QStringLiteral("udp_methods"), qint64(profile.udp_methods)}};
    }

    QList<LocalGroupConfig> groups;
    LocalGroupStore(Database::instance()).all(&groups);
    std::map<qint64, QString> guid_of;
    // Filled in a pass of its own, before any group is written out: a child may be listed ahead of
    // its parent, and its parent's guid would then come out empty.
    for (const LocalGroupConfig& group : groups) guid_of[group.id] = group.guid;

    std::map<QString, QJsonObject> sorted_groups;
    for (const LocalGroupConfig& group : groups)
    {
        // A group at the top level has parent_id 0, for which operator[] yields an empty string.
        sorted_groups[group.guid] =
            QJsonObject{{QStringLiteral("guid"), group.guid},
                        {QStringLiteral("name"), group.name},
                        {QStringLiteral("comment"), group.comment},
                        {QStringLiteral("parent"), guid_of[group.parent_id]}};
    }
    // Hosts waiting for a group that has not arrived count too: hidden here, they are still held.
    QList<LocalHostConfig> hosts;
    LocalHostStore(Database::instance()).all(LocalHostStore::Scope::LIVE_AND_WAITING, &hosts);
    std::map<QString, QJsonObject> sorted_hosts;
    for (const LocalHostConfig& host : hosts)
    {
        // The group of a waiting host is not in the list read above, so its guid is fetched by row
        // id. Passing guid_of[...] creates the entry, so a second host in the same group does not
        // repeat the query.
        if (host.group_id != 0 && !guid_of.contains(host.group_id))
        {
            LocalGroupStore(Database::instance())
                .findGuidByRowId(host.group_id, &guid_of[host.group_id]);
        }
        // A host without a credential has credential_id 0, which is not in the map, so operator[]
        // gives an empty string and the link is printed as "". The profile and the group work the
        // same way.
        sorted_hosts[host.guid] =
            QJsonObject{{QStringLiteral("guid"), host.guid},
                        {QStringLiteral("name"), host.name},
                        {QStringLiteral("comment"), host.comment},
                        {QStringLiteral("address"), host.address},
                        {QStringLiteral("username"), host.username},
                        {QStringLiteral("password"), host.password.toString()},
                        {QStringLiteral("group"), guid_of[host.group_id]},
                        {QStringLiteral("credential"), credential_guid[host.credential_id]},
                        {QStringLiteral("profile"), profile_guid[host.profile_id]}};
    }
    QJsonArray credential_array, profile_array, group_array, host_array;
    for (const auto& [guid, credential] : sorted_credentials) credential_array.append(credential);
    for (const auto& [guid, profile] : sorted_profiles) profile_array.append(profile);
    for (const auto& [guid, group] : sorted_groups) group_array.append(group);
    for (const auto& [guid, host] : sorted_hosts) host_array.append(host);
    // The compact form holds no line breaks, and those inside strings are escaped, so the whole
    // dump fits the one line of an answer.
    return QJsonDocument(QJsonObject{{QStringLiteral("credentials"), credential_array},
                                     {QStringLiteral("profiles"), profile_array},
                                     {QStringLiteral("groups"), group_array},
                                     {QStringLiteral("hosts"), host_array}})
        .toJson(QJsonDocument::Compact);
}

// Carries out one command on the main thread and returns its answer without the line end. |words|
// must not be empty. Edits go straight to the stores from this thread; the worker is driven
// through queued calls. A command with the wrong number of words matches no branch and ends as
// unknown, while those that take no arguments ignore extra words.
std::string run(Device& device, const std::vector<QString>& words)
{
    const QString& command = words[0];
    Database& database = Database::instance();
    if (command == QStringLiteral("start"))
    {
        QMetaObject::invokeMethod(device.router, &RouterWorker::onConnect, Qt::QueuedConnection);
        // The session must be up before the sync worker is told of it. The counter is not set
        // back, so a second "start" passes this wait at once.
        if (!waitUntil([&] { return device.authenticated > 0; }, std::chrono::seconds(60)))
            return "error not signed in";
        QMetaObject::invokeMethod(device.sync, &SyncWorker::onSessionStarted, Qt::QueuedConnection);
        // Attachment is awaited before idleness, since an idle worker says nothing about whether
        // the storage has been attached.
        if (!waitUntil([&] { return device.attached > 0; }, std::chrono::seconds(120)))
            return "error not attached";
        return waitIdle(device.sync) ? "ok" : "error busy";
    }
    if (command == QStringLiteral("add-group") && words.size() == 3)
    {
        LocalGroupConfig group;
        group.name = words[1];
        group.parent_id = groupId(words[2]);
        // An unknown parent gives -1 and is turned down before the store is called; 0, the top
        // level, is accepted.
        return group.parent_id >= 0 && LocalGroupStore(database).add(group) ? "ok" : "error";
    }
    if (command == QStringLiteral("add-host") && words.size() == 4)
    {
        LocalHostConfig host;
        host.name = words[1];
        host.group_id = groupId(words[2]);
        host.address = words[3];
        // Derived from the name, so that hosts differ in these fields and a test can tell what to
        // expect: host "a" gets "user of a" and "secret of a".
        host.username = QStringLiteral("user of ") + words[1];
        host.password = SecureString(QStringLiteral("secret of ") + words[1]);
        return host.group_id >= 0 && LocalHostStore(database).add(host) ? "ok" : "error";
    }
    if (command == QStringLiteral("add-hosts") && words.size() == 3)
    {
        for (int i = 0; i < words[2].toInt(); ++i)
        {
            LocalHostConfig host;
            host.name = QStringLiteral("%1-%2").arg(words[1]).arg(i);
            // The index is spread over the last two octets: host 300 gets 300 / 256 = 1 and 300 %
            // 256 = 44. The addresses stay distinct and well formed for up to 65536 hosts.
            host.address = QStringLiteral("10.2.%1.%2:8050").arg(i / 256).arg(i % 256);
            // The hosts are added one by one; those added before a failure stay.
            if (!LocalHostStore(database).add(host))
                return "error";
        }
        return "ok";
    }
    if ((command == QStringLiteral("edit-host") || command == QStringLiteral("move-host")) &&
        words.size() == 3)
    {
        const auto hosts = hostsByName();
        const auto it = hosts.find(words[1]);
        if (it == hosts.end())
            return "error no such host";
        // A copy of the whole stored record, so that modify() gets the other fields as they were
        // read.
        LocalHostConfig host = it->second;
        if (command == QStringLiteral("move-host"))
        {
            const qint64 group = groupId(words[2]);
            return group >= 0 && LocalHostStore(database).move(host.id, group) ? "ok" : "error";
        }
        host.comment = words[2];
        return LocalHostStore(database).modify(host) ? "ok" : "error";
    }
    if (command == QStringLiteral("add-credential") && words.size() == 3)
    {
        CredentialConfig credential;
        credential.name = words[1];
        credential.username = words[2];
        credential.password = SecureString(QStringLiteral("password of ") + words[1]);
        return CredentialStore(database).add(credential) ? "ok" : "error";
    }
    if (command == QStringLiteral("link-host") && words.size() == 3)
    {
        const auto hosts = hostsByName();
        const auto credentials = credentialsByName();
        const auto host = hosts.find(words[1]);
        const auto credential = credentials.find(words[2]);
        if (host == hosts.end() || credential == credentials.end())
            return "error no such host or credential";
        LocalHostConfig linked = host->second;
        // The link is stored as the local row id; dump() prints it as the credential's guid.
        linked.credential_id = credential->second.id;
        return LocalHostStore(database).modify(linked) ? "ok" : "error";
    }
    if (command == QStringLiteral("add-profile") && words.size() == 2)
    {
        ProfileConfig profile;
        profile.name = words[1];
        profile.udp_methods = ProfileConfig::kUdpDirect | ProfileConfig::kUdpUpnp;
        return ProfileStore(database).add(profile) ? "ok" : "error";
    }
    if (command == QStringLiteral("link-profile") && words.size() == 3)
    {
        const auto hosts = hostsByName();
        const auto profiles = profilesByName();
        const auto host = hosts.find(words[1]);
        const auto profile = profiles.find(words[2]);
        if (host == hosts.end() || profile == profiles.end())
            return "error no such host or profile";
        LocalHostConfig linked = host->second;
        linked.profile_id = profile->second.id;
        return LocalHostStore(database).modify(linked) ? "ok" : "error";
    }
    if (command == QStringLiteral("reset"))
    {
        RouterConfig router;
        // The pending mark has to be in the database before the worker is called. When it cannot
        // be written, the worker is not called at all.
        if (RouterStore(database).find(&router) != Database::FindResult::FOUND ||
            !RouterStore(database).setSyncStorageResetPending(router))
        {
            return "error the reset is not pending";
        }
        // Read before the call is posted. Were it read afterwards, the worker might already have
        // attached again, and the wait would look for one attachment too many until it timed out.
        // After one "start" the value is 1 and the wait ends at 2.
        const int attached = device.attached;
        QMetaObject::invokeMethod(device.sync, &SyncWorker::onStorageResetPending,
                                  Qt::QueuedConnection);
        if (!waitUntil([&] { return device.attached > attached; }, std::chrono::seconds(120)))
            return "error not attached again";
        return waitIdle(device.sync) ? "ok" : "error busy";
    }
    if (command == QStringLiteral("delete-group") && words.size() == 2)
    {
        const qint64 group = groupId(words[1]);
        // Stricter than the test for adding: 0 is the top level, which is no group and cannot be
        // removed.
        return group > 0 && LocalGroupStore(database).remove(group) ? "ok" : "error";
    }
    if (command == QStringLiteral("delete-host") && words.size() == 2)
    {
        const auto hosts = hostsByName();
        const auto it = hosts.find(words[1]);
        // The iterator is used after the test against end(), which the order of && guarantees.
        return it != hosts.end() && LocalHostStore(database).remove(it->second.id) ? "ok" : "error";
    }
    if ((command == QStringLiteral("die-at-record") || command == QStringLiteral("die-at-sent")) &&
        words.size() == 2)
    {
        // Text that is no number gives 0, which arms the trigger without ever bringing the count
        // to zero on the next inserts.
        const int count = words[1].toInt();
        const bool sent = command == QStringLiteral("die-at-sent");
        // Runs on the sync worker's thread because the trigger must sit on that thread's
        // connection. The answer comes once the trigger is in place, so an exchange asked for by
        // the next command is already counted.
        const bool armed =
            test::runOn(device.sync,
                        [count, sent]
                        {
                            return sent ? armDeath(count, "sync_sent_records", "WHEN NEW.type = 5")
                                        : armDeath(count, "local_hosts", "");
                        });
        return armed ? "ok" : "error";
    }
    if (command == QStringLiteral("ask"))
    {
        // Posted without waiting, so the next command may run while the exchange is under way.
        // That lets a test edit records or arm nothing and observe the overlap.
        QMetaObject::invokeMethod(device.sync, &SyncWorker::onStartRecordExchange,
                                  Qt::QueuedConnection);
        return "ok";
    }
    if (command == QStringLiteral("exchange"))
    {
        QMetaObject::invokeMethod(device.sync, &SyncWorker::onStartRecordExchange,
                                  Qt::QueuedConnection);
        return waitIdle(device.sync) ? "ok" : "error busy";
    }
    if (command == QStringLiteral("dump"))
    {
        // Reading in the middle of an exchange would show part of its records, so a worker that
        // stays busy gives an error and no dump.
        if (!waitIdle(device.sync))
            return "error busy";
        return "ok " + dump().toStdString();
    }
    return "error unknown command";
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The program's name and the six arguments.
    if (argc != 7)
    {
        std::cerr << "usage: sync_test_device <data dir> <book id> <key hex> <port> <account> "
                     "<password>\n";
        return 2;
    }
    // Set before anything asks for the data directory, so that processes started with different
    // directories do not share files.
    qputenv("XDG_DATA_HOME", argv[1]);
    qputenv("HOME", argv[1]);

    LoggingSettings settings;
    // Standard output carries the answers; a log line there would be taken for one.
    settings.destinations = LOG_TO_STDERR;
    settings.min_log_level = LOG_LS_INFO;
    initLogging(settings);

    // The key and the book are chosen before the first use of Database::instance() below, which
    // works on the selected book.
    DataCryptor::instance().setKey(SecureByteArray(QByteArray::fromHex(argv[3])));
    Database::select(QString::fromUtf8(argv[2]));

    RouterStore routers(Database::instance());
    RouterConfig config;
    // A process started again on the same directory, as after die-at-record, finds the stored
    // record and keeps it: the port, account and password given this time are then not used.
    if (routers.find(&config) != Database::FindResult::FOUND)
    {
        config.address = QStringLiteral("127.0.0.1:%1").arg(QString::fromUtf8(argv[4]));
        config.username = QString::fromUtf8(argv[5]);
        config.password = SecureString(QString::fromUtf8(argv[6]));
        config.session_type = proto::router::SESSION_TYPE_MANAGER;
        config.sync_enabled = true;
        if (!routers.writeConfig(config))
        {
            std::cerr << "the router record was not written\n";
            return 1;
        }
    }

    // Declared before the manager and so destroyed after it: the handlers below hold a reference
    // to it and run on the workers' threads.
    Device device;
    auto manager = std::make_unique<WorkerManager>();
    auto router_worker = std::make_unique<RouterWorker>(std::chrono::milliseconds(20));
    // Taken before the move, which leaves the unique_ptr empty.
    device.router = router_worker.get();
    manager->add(std::move(router_worker));
    auto sync_worker = std::make_unique<SyncWorker>(std::chrono::milliseconds(20));
    device.sync = sync_worker.get();
    // Direct, so the handler runs on the thread that emits. The main thread runs no event loop,
    // and a call queued to it would not be delivered. Both connections are made before start(), so
    // no signal is missed.
    QObject::connect(
        device.router, &RouterWorker::sig_authenticated, device.router,
        [&device](const QVersionNumber&) { ++device.authenticated; }, Qt::DirectConnection);
    QObject::connect(
        device.sync, &SyncWorker::sig_event, device.sync,
        [&device](SyncWorker::Event event, const QString&)
        {
            if (event == SyncWorker::Event::STORAGE_ATTACHED)
                ++device.attached;
        },
        Qt::DirectConnection);
    manager->add(std::move(sync_worker));
    manager->start();
    device.manager = manager.get();

    std::string line;
    while (std::getline(std::cin, line))
    {
        std::istringstream stream(line);
        std::vector<QString> words;
        for (std::string word; stream >> word;) words.push_back(QString::fromStdString(word));
        // A blank line gets no answer, and run() can rely on words[0].
        if (words.empty())
            continue;
        if (words[0] == QStringLiteral("quit"))
            break;
        // std::endl also flushes. Through a pipe the answer could otherwise stay in the buffer
        // while the reader waits for it.
        std::cout << run(device, words) << std::endl;
    }
    // Reached by "quit" and by the end of the input alike. The workers go first, while the device
    // and the application object they use still exist.
    manager.reset();
    return 0;
}
