/*
 * Exercises the address book's backup end to end on a real database, real files and, in two tests,
 * an outside script that reads, writes or re-encodes the format. A fixture fills a small book and
 * renders it as text, so a test can export, disturb the book, restore and compare the two texts.
 * The refusal tests check two things together: the result code, and that the book, the target file
 * or the caller's report stayed as it was. Sealing and opening go through the key held in the
 * DataCryptor singleton, so tests that swap or clear that key affect everything that runs after it
 * within the test.
 */
#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "client/config/record_limits.h"
#include "client/storage/auto_backup.h"
#include "client/storage/backup.h"
#include "client/storage/credential_store.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/master_password.h"
#include "client/storage/profile_store.h"
#include "client/storage/router_host_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "client/storage/unlock_store.h"
#include "messages/storage.pb.h"
#include "tests/support/captured_log.h"
#include "tests/support/full_file_system.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// The password of the "other installation" below. The wrong one tried there, Wrong1Password, has
// the same form, so it differs only in the key it leads to.
const SecureString kPassword(QString(u"Backup1Password"_s));

// Each test starts with a fresh key from the base fixture and master password rows to match, but
// with an empty book until it calls fill(). The helpers that use ASSERT macros return void,
// because such a macro returns from the function it stands in; a failure inside a helper ends the
// helper, not the calling test.
class BackupTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        // Has to come first: it installs the key that is read next and opens the database that
        // UnlockStore writes to.
        AddressBookTest::SetUp();
        // A master password without the cost of deriving it: the rows a password would leave,
        // made for the random key the fixture installed.
        const SecureByteArray key = DataCryptor::instance().key();
        DataCryptor cryptor(key);
        // The verifier is a known block sealed under the installed key. It lets a restore tell a
        // wrong key from damaged data, which the tampering cases further down rely on.
        const std::optional<QByteArray> verifier = cryptor.encrypt(QByteArray(32, 'v'));
        ASSERT_TRUE(verifier);
        // The salt has 32 bytes, the length a backup file must carry: the malformed files below
        // are refused with 31 and with 33.
        ASSERT_TRUE(UnlockStore(db()).setMasterPassword(QByteArray(32, 's'), *verifier, 1));
    }

    QString path(const QString& name) const { return data_dir_->filePath(name); }

    // A small address book with something of every kind.
    void fill()
    {
        // Records are added in the order of their references: add() fills in the id, and later
        // records use it. The credential, the profile and the child group must be stored before
        // the host that points to all three.
        CredentialConfig credential;
        credential.name = u"vault"_s;
        credential.username = u"vault-user"_s;
        credential.password = SecureString(QString(u"vault-pass"_s));
        ASSERT_TRUE(CredentialStore(db()).add(credential));

        ProfileConfig profile;
        profile.name = u"fast"_s;
        profile.udp_methods = 5;
        ASSERT_TRUE(ProfileStore(db()).add(profile));

        LocalGroupConfig parent;
        parent.name = u"parent"_s;
        ASSERT_TRUE(LocalGroupStore(db()).add(parent));
        LocalGroupConfig child;
        child.name = u"child"_s;
        // parent.id is valid only after the add() above; the child gives the backup one parent
        // link to carry over.
        child.parent_id = parent.id;
        ASSERT_TRUE(LocalGroupStore(db()).add(child));

        LocalHostConfig host;
        host.name = u"server"_s;
        host.address = u"10.1.2.3:8050"_s;
        host.comment = u"rack"_s;
        // The host has its own account as well as a linked credential with a different user name,
        // so a test can tell which of the two it was given.
        host.username = u"admin"_s;
        host.password = SecureString(QString(u"host-pass"_s));
        host.group_id = child.id;
        host.credential_id = credential.id;
        host.profile_id = profile.id;
        ASSERT_TRUE(LocalHostStore(db()).add(host));
        // The connect time is set by a call of its own after add(), and it becomes the last field
        // of the host's line in hostsText().
        ASSERT_TRUE(LocalHostStore(db()).setConnectTime(host.id, 777));

        RouterHostConfig router_host;
        router_host.host_id = 5555;
        router_host.username = u"ru"_s;
        router_host.password = SecureString(QString(u"rp"_s));
        ASSERT_TRUE(RouterHostStore(db()).add(router_host));
        // Host 6666 was never added, yet setting its profile creates a row for it. That is why the
        // reports count two router hosts and not one.
        ASSERT_TRUE(RouterHostStore(db()).setProfileId(6666, profile.id));

        RouterConfig router;
        router.address = u"router.local"_s;
        router.username = u"operator"_s;
        router.password = SecureString(QString(u"router-pass"_s));
        ASSERT_TRUE(RouterStore(db()).writeConfig(router));
    }

    // The address book as text, without row ids (which a restore renews).
    QString dump()
    {
        // Groups come out as name<parent, ordered by name, so fill() gives "child<parent;parent<".
        // The left join keeps top groups in the list with an empty parent. The guids of hosts and
        // profiles are part of the text, so a restore that made new ones would not compare equal.
        return queryText(
                   u"SELECT group_concat(x, ';') FROM (SELECT g.name || '<' || IFNULL(p.name, '') "_s
                   u"AS x "_s
                   u"FROM local_groups g LEFT JOIN local_groups p ON g.parent_id=p.id "_s
                   u"WHERE g.sync_state=0 ORDER BY g.name)"_s) +
               u"|"_s + hostsText() + u"|"_s +
               queryText(u"SELECT group_concat(name || ':' || type, ';') FROM credentials"_s) +
               u"|"_s +
               queryText(
                   u"SELECT group_concat(name || ':' || guid, ';') FROM (SELECT * FROM profiles "_s
                   u"ORDER BY guid)"_s) +
               u"|"_s + queryText(u"SELECT group_concat(host_id, ';') FROM router_hosts"_s);
    }

    QString hostsText()
    {
        QList<LocalHostConfig> hosts;
        LocalHostStore(db()).all(LocalHostStore::Scope::LIVE, &hosts);
        QStringList lines;
        for (const LocalHostConfig& host : hosts)
        {
            // The six strings go in with one call, which replaces their markers in a single pass,
            // so a marker-like text inside an early value is not taken for a later one. The number
            // needs a second call, because the many-argument form takes strings only.
            lines << QString(u"%1 %2 %3 %4 %5 %6 %7"_s)
                         .arg(host.name, host.address, host.comment, host.username,
                              host.password.toString(), host.guid)
                         .arg(host.connect_time);
        }
        return lines.join(u';');
    }

    // Without a password the file has to open with the key already installed; with one, the key is
    // derived from it. The report is optional and is filled only when the restore succeeds.
    Backup::Result restore(const QString& file, const SecureString& password = SecureString(),
                           Backup::Report* report = nullptr)
    {
        return Backup::importFromFile(db(), file, password, report);
    }

    // A file that cannot be opened reads as empty, just like a file of no bytes. Where the
    // difference matters, the tests ask QFile::exists() as well.
    QByteArray readFile(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Opening for writing truncates, so one name can be reused for case after case. The bytes are
    // flushed when the QFile goes out of scope, before the caller goes on to read them.
    void writeFile(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// The restore has to replace the book, not merge into it: rows are deleted and a stray group is
// added in between, and the final text must still equal the first one.
TEST_F(BackupTest, ExportThenRestoreGivesTheSameAddressBook)
{
    fill();
    const QString before = dump();
    Backup::Report report;
    ASSERT_EQ(Backup::exportToFile(db(), path(u"a.fyrel-backup"_s), &report), Backup::Result::OK);
    EXPECT_TRUE(report.router);
    EXPECT_EQ(report.localGroups, 2);
    EXPECT_EQ(report.localHosts, 1);
    EXPECT_EQ(report.routerHosts, 2);
    EXPECT_EQ(report.credentials, 1);
    // One profile is the "fast" of fill(); the other is the default profile, which the book has
    // without anyone adding it.
    EXPECT_EQ(report.profiles, 2);

    struct stat file_stat;
    ASSERT_EQ(::stat(QFile::encodeName(path(u"a.fyrel-backup"_s)).constData(), &file_stat), 0);
    // The backup is readable and writable by its owner only. The mask drops the file type bits
    // that st_mode also holds.
    EXPECT_EQ(file_stat.st_mode & 0777, 0600u);

    // Change everything, then restore.
    ASSERT_TRUE(exec(u"DELETE FROM local_hosts; DELETE FROM local_groups"_s));
    LocalGroupConfig stray;
    stray.name = u"stray"_s;
    ASSERT_TRUE(LocalGroupStore(db()).add(stray));

    // Read before the restore, as the value that must be back in place afterwards.
    const qint64 cache_size = queryInt(u"PRAGMA cache_size"_s);
    Backup::Report restored;
    ASSERT_EQ(restore(path(u"a.fyrel-backup"_s), SecureString(), &restored), Backup::Result::OK);
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(restored.localHosts, 1);
    EXPECT_EQ(restored.routerHosts, 2);
    // The minimum is 1 only if every restored host is marked for synchronisation; a single
    // unmarked row would bring it to 0.
    EXPECT_EQ(queryInt(u"SELECT MIN(sync_dirty) FROM local_hosts"_s), 1);
    // The restore turns the keys off and grows the page cache only while it runs.
    EXPECT_EQ(queryInt(u"PRAGMA foreign_keys"_s), 1);
    EXPECT_EQ(queryInt(u"PRAGMA cache_size"_s), cache_size);

    LocalHostConfig host;
    // The restored host has a new row id, so it is looked up again; only one host is left, which
    // makes the query unambiguous.
    const qint64 id = queryInt(u"SELECT id FROM local_hosts"_s);
    ASSERT_EQ(LocalHostStore(db()).find(id, &host), Database::FindResult::FOUND);
    EXPECT_GT(host.credential_id, 0);
    // The link survived by way of the credential's guid, as row ids are renewed. The linked
    // credential wins over the host's own account, so the answer is "vault-user" and not "admin".
    EXPECT_EQ(LocalHostStore(db()).credentials(id)->username, u"vault-user"_s);
}

// The export writes its file piece by piece; the bytes are still the ones the messages' own
// serialisation gives, for the file and for the content sealed in it.
TEST_F(BackupTest, FileBytesAreTheMessagesOwnSerialisation)
{
    fill();
    // Fifty hosts on top of the one from fill() give the content several more records to be
    // written in pieces; 51 are expected back.
    for (int i = 0; i < 50; ++i)
    {
        LocalHostConfig host;
        host.name = u"extra %1"_s.arg(i);
        host.address = u"10.1.0.%1"_s.arg(i);
        host.username = u"user %1"_s.arg(i);
        host.password = SecureString(u"secret %1"_s.arg(i));
        ASSERT_TRUE(LocalHostStore(db()).add(host));
    }
    ASSERT_EQ(Backup::exportToFile(db(), path(u"c"_s), nullptr), Backup::Result::OK);

    QFile file(path(u"c"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    proto::storage::BackupFile parsed;
    ASSERT_TRUE(parsed.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())));
    // Parsing alone would accept fields in another order. Writing the parsed message again and
    // comparing the bytes also pins down the order and the length prefixes.
    EXPECT_EQ(QByteArray::fromStdString(parsed.SerializeAsString()), bytes);

    // No password is needed here: the export sealed the content under the installed key, and that
    // key has not changed since.
    DataCryptor cryptor(DataCryptor::instance().key());
    const std::optional<QByteArray> plain =
        cryptor.decrypt(QByteArray::fromStdString(parsed.data()));
    ASSERT_TRUE(plain);
    proto::storage::BackupFile_Content content;
    ASSERT_TRUE(content.ParseFromArray(plain->constData(), static_cast<int>(plain->size())));
    EXPECT_EQ(content.local_hosts_size(), 51);
    EXPECT_EQ(content.local_groups_size(), 2);
    EXPECT_TRUE(content.has_router());
    EXPECT_EQ(QByteArray::fromStdString(content.SerializeAsString()), *plain);
}

// A backup is bound to the key it was sealed with, not to the book that reads it. Three attempts
// show this: the local key, a wrong password and the right one.
TEST_F(BackupTest, BackupOfAnotherInstallationNeedsItsPassword)
{
    fill();
    // The other installation: its own password, salt and key.
    ASSERT_TRUE(exec(u"DELETE FROM settings WHERE name LIKE 'master_password_%'"_s));
    // The rows from SetUp() are deleted first so that this counts as a new password. The export
    // after it carries the new salt and verifier, from which a restore can derive the key again.
    ASSERT_EQ(MasterPassword(db()).setNew(kPassword), MasterPassword::Result::DONE);
    ASSERT_EQ(Backup::exportToFile(db(), path(u"other.fyrel-backup"_s), nullptr),
              Backup::Result::OK);

    // Here: another key.
    DataCryptor::instance().setKey(randomKey());
    ASSERT_TRUE(
        exec(u"DELETE FROM local_hosts; DELETE FROM router_hosts; DELETE FROM credentials"_s));
    // With hosts, router hosts and credentials gone, only groups and profiles are left in the
    // text, so a failed attempt that wrote even one of the missing records would be noticed.
    const QString emptied = dump();
    Backup::Report report;
    // A value no restore could report. It has to survive both failures, and the success at the end
    // must replace it with 1.
    report.localHosts = -5;
    EXPECT_EQ(restore(path(u"other.fyrel-backup"_s), SecureString(), &report),
              Backup::Result::WRONG_KEY);
    EXPECT_EQ(
        restore(path(u"other.fyrel-backup"_s), SecureString(QString(u"Wrong1Password"_s)), &report),
        Backup::Result::WRONG_KEY);
    EXPECT_EQ(report.localHosts, -5);
    EXPECT_EQ(dump(), emptied);

    ASSERT_EQ(restore(path(u"other.fyrel-backup"_s), kPassword, &report), Backup::Result::OK);
    EXPECT_EQ(report.localHosts, 1);
    EXPECT_EQ(hostsText().section(u' ', 0, 1), u"server 10.1.2.3:8050"_s);
}

// Each case changes one good backup in one respect and expects one particular verdict, with the
// book and the report untouched.
TEST_F(BackupTest, MalformedFilesWriteNothing)
{
    fill();
    ASSERT_EQ(Backup::exportToFile(db(), path(u"good"_s), nullptr), Backup::Result::OK);
    const QByteArray good = readFile(path(u"good"_s));
    proto::storage::BackupFile file;
    ASSERT_TRUE(file.ParseFromArray(good.constData(), good.size()));

    const SecureByteArray key = DataCryptor::instance().key();
    // Opens the content, lets the case edit it and seals it again under the same key. The seal and
    // the verifier therefore stay valid, and a refusal can come only from the check on the content
    // itself.
    auto withContent = [&](const std::function<void(proto::storage::BackupFile_Content&)>& change)
    {
        DataCryptor cryptor(key);
        const std::optional<QByteArray> plain =
            cryptor.decrypt(QByteArrayView(file.data().data(), file.data().size()));
        proto::storage::BackupFile_Content content;
        content.ParseFromArray(plain->constData(), plain->size());
        change(content);
        proto::storage::BackupFile changed = file;
        const QByteArray bytes = QByteArray::fromStdString(content.SerializeAsString());
        changed.set_data(cryptor.encrypt(bytes)->toStdString());
        return QByteArray::fromStdString(changed.SerializeAsString());
    };
    // Content bytes as given: a content with nothing known in it still needs a byte to be sealed.
    auto withRawContent = [&](const QByteArray& bytes)
    {
        DataCryptor cryptor(key);
        proto::storage::BackupFile changed = file;
        changed.set_data(cryptor.encrypt(bytes)->toStdString());
        return QByteArray::fromStdString(changed.SerializeAsString());
    };
    // Edits the outer message alone: salt, version, verifier or the sealed bytes. The content is
    // not sealed again, so a flipped bit in it stays a broken seal.
    auto withFile = [&](const std::function<void(proto::storage::BackupFile&)>& change)
    {
        proto::storage::BackupFile changed = file;
        change(changed);
        return QByteArray::fromStdString(changed.SerializeAsString());
    };

    // The text names the case in a failure message; the bytes are the whole file as it is written
    // to disk.
    struct Case
    {
        const char* what;
        QByteArray bytes;
        Backup::Result result;
    };
    // The expected results also fix the order of the checks. A flipped bit in the data gives
    // INVALID_FILE, as the verifier still opened and the key is known to be right. The same flip
    // in the verifier gives WRONG_KEY, because a verifier that does not open looks the same as one
    // sealed under another key.
    const Case cases[] = {
        {"empty", QByteArray(), Backup::Result::INVALID_FILE},
        {"truncated", good.left(good.size() / 2), Backup::Result::INVALID_FILE},
        {"random", Random::byteArray(4000), Backup::Result::INVALID_FILE},
        {"salt of 31", withFile([](auto& f) { f.set_salt(std::string(31, 's')); }),
         Backup::Result::INVALID_FILE},
        {"salt of 33 and version 3",
         withFile(
             [](auto& f)
             {
                 // Wrong in two ways at once. The version alone would give UNSUPPORTED_VERSION, so
                 // INVALID_FILE shows that the salt's length is judged before the version.
                 f.set_salt(std::string(33, 's'));
                 f.set_version(3);
             }),
         Backup::Result::INVALID_FILE},
        {"version 1", withFile([](auto& f) { f.set_version(1); }),
         Backup::Result::UNSUPPORTED_VERSION},
        {"version 3", withFile([](auto& f) { f.set_version(3); }),
         Backup::Result::UNSUPPORTED_VERSION},
        {"tampered data", withFile([](auto& f) { (*f.mutable_data())[40] ^= 1; }),
         Backup::Result::INVALID_FILE},
        {"tampered verifier", withFile([](auto& f) { (*f.mutable_verifier())[40] ^= 1; }),
         Backup::Result::WRONG_KEY},
        {"duplicate credential guids",
         withContent([](auto& c) { *c.add_credentials() = c.credentials(0); }),
         Backup::Result::INVALID_FILE},
        {"duplicate router host",
         withContent([](auto& c) { *c.add_router_hosts() = c.router_hosts(0); }),
         Backup::Result::INVALID_FILE},
        {"upper-case guid",
         withContent(
             [](auto& c)
             {
                 // Guids are compared as text, so a second spelling of the same guid must not get
                 // into the book.
                 c.mutable_credentials(0)->set_guid(
                     QString::fromStdString(c.credentials(0).guid()).toUpper().toStdString() + "");
                 // The references to the credential are removed with it. Otherwise they would
                 // point to a guid that is no longer in the file, and the refusal would not show
                 // whether the letter case was the reason.
                 c.mutable_local_hosts(0)->clear_credential_guid();
                 for (auto& h : *c.mutable_router_hosts()) h.clear_credential_guid();
             }),
         Backup::Result::INVALID_FILE},
        {"credential type 2", withContent([](auto& c) { c.mutable_credentials(0)->set_type(2); }),
         Backup::Result::INVALID_FILE},
        {"router of a host account",
         withContent([](auto& c) { c.mutable_router()->set_session_type(4); }),
         Backup::Result::INVALID_FILE},
        {"temporary router host",
         withContent([](auto& c) { c.mutable_router_hosts(0)->set_host_id(900000001); }),
         Backup::Result::INVALID_FILE},
        {"group its own parent",
         withContent([](auto& c)
                     { c.mutable_local_groups(0)->set_parent_guid(c.local_groups(0).guid()); }),
         Backup::Result::INVALID_FILE},
        {"groups each other's parent",
         withContent(
             [](auto& c)
             {
                 // Neither group is its own parent, so a check of single records would pass both;
                 // only following the links finds the loop.
                 c.mutable_local_groups(0)->set_parent_guid(c.local_groups(1).guid());
                 c.mutable_local_groups(1)->set_parent_guid(c.local_groups(0).guid());
             }),
         Backup::Result::INVALID_FILE},
        {"unknown profile",
         withContent([](auto& c)
                     { c.mutable_local_hosts(0)->set_profile_guid(makeGuid().toStdString()); }),
         Backup::Result::INVALID_FILE},
        {"nothing in it", withRawContent(QByteArray("\x78\x01", 2)), Backup::Result::NO_DATA},
    };

    const QString before = dump();
    for (const Case& c : cases)
    {
        writeFile(path(u"bad"_s), c.bytes);
        Backup::Report report;
        // A marker, like the one for the hosts above: the report may be written only on success,
        // and every case in this table fails.
        report.credentials = 99;
        EXPECT_EQ(restore(path(u"bad"_s), SecureString(), &report), c.result) << c.what;
        EXPECT_EQ(report.credentials, 99) << c.what;
        // Compared after each case and not once at the end, so a change is pinned on the case that
        // made it.
        EXPECT_EQ(dump(), before) << c.what;
    }

    // A file that is not there is FILE_ERROR, while one that can be read but holds no bytes is
    // INVALID_FILE, as in the first case.
    EXPECT_EQ(restore(path(u"missing"_s)), Backup::Result::FILE_ERROR);
}

// Verdicts on the parent links of the file's groups, whatever the depth: a chain as deep as the
// file holds passes and is restored with every parent ahead of its children; a group that is its
// own ancestor, or lies under one, rejects the file, and so do a missing parent and a guid twice.
TEST_F(BackupTest, GroupTreesOfAnyDepthPassAndCyclesDoNot)
{
    fill();
    ASSERT_EQ(Backup::exportToFile(db(), path(u"base"_s), nullptr), Backup::Result::OK);
    const QString before = dump();

    // The groups of a file as (guid, parent guid) pairs; a name each.
    using Links = std::vector<std::pair<std::string, std::string>>;
    auto guids = [](int count)
    {
        std::vector<std::string> list;
        for (int i = 0; i < count; ++i) list.push_back(makeGuid().toStdString());
        return list;
    };
    // |count| groups, each the parent of the next, listed from the deepest.
    auto chain = [](const std::vector<std::string>& ids, const std::string& top_parent)
    {
        Links links;
        // The index is unsigned, so it is tested before it is decremented: the body sees size - 1
        // down to 0, and an empty list gives no links.
        for (size_t i = ids.size(); i-- > 0;)
            links.emplace_back(ids[i], i == 0 ? top_parent : ids[i - 1]);
        return links;
    };
    auto join = [](Links a, const Links& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    constexpr int kDepth = 3000;
    const std::vector<std::string> deep = guids(kDepth);
    const std::vector<std::string> ring = guids(3);
    const std::vector<std::string> under = guids(50);
    // Each of the three has a parent that exists in the file, and none is a top group, so a search
    // that starts from the top never reaches them.
    const Links cycle = {{ring[0], ring[2]}, {ring[1], ring[0]}, {ring[2], ring[1]}};

    // The cycle is placed before and after the chains, since a verdict must not depend on which
    // group is looked at first.
    const struct
    {
        const char* what;
        Links links;
        Backup::Result result;
    } cases[] = {
        {"a chain 3000 deep", chain(deep, ""), Backup::Result::OK},
        {"two chains from one top, the second listed first",
         join(chain(under, deep[0]), chain(deep, "")), Backup::Result::OK},
        {"a cycle of three", cycle, Backup::Result::INVALID_FILE},
        {"a cycle beside a deep chain", join(chain(deep, ""), cycle), Backup::Result::INVALID_FILE},
        {"a chain under a cycle", join(chain(under, ring[1]), cycle), Backup::Result::INVALID_FILE},
        {"a chain under a cycle, the cycle first", join(cycle, chain(under, ring[1])),
         Backup::Result::INVALID_FILE},
        {"a parent that is no group of the file", chain(under, makeGuid().toStdString()),
         Backup::Result::INVALID_FILE},
        {"a guid twice", join(chain(under, ""), {{under[7], ""}}), Backup::Result::INVALID_FILE},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The outer message is taken from the good backup for its salt, version and verifier. The
        // content starts empty, so it holds only the host and the groups of this case.
        proto::storage::BackupFile file;
        proto::storage::BackupFile_Content content;
        {
            const QByteArray good = readFile(path(u"base"_s));
            ASSERT_TRUE(file.ParseFromArray(good.constData(), good.size()));
        }
        DataCryptor cryptor(DataCryptor::instance().key());
        content.add_local_hosts()->set_name("lone host");
        content.mutable_local_hosts(0)->set_guid(makeGuid().toStdString());
        content.mutable_local_hosts(0)->set_address("10.9.9.9");
        for (const auto& [guid, parent] : c.links)
        {
            proto::storage::BackupFile_LocalGroup* group = content.add_local_groups();
            group->set_guid(guid);
            group->set_parent_guid(parent);
            group->set_name("group " + guid.substr(0, 8));
        }
        file.set_data(
            cryptor.encrypt(QByteArray::fromStdString(content.SerializeAsString()))->toStdString());
        writeFile(path(u"groups"_s), QByteArray::fromStdString(file.SerializeAsString()));

        // An earlier case that succeeded has replaced the whole book. Restoring the base brings
        // each case back to the same start, and deleting the hosts first makes sure that the equal
        // text is the work of that restore.
        ASSERT_TRUE(exec(u"DELETE FROM local_hosts"_s));
        ASSERT_EQ(restore(path(u"base"_s)), Backup::Result::OK);
        ASSERT_EQ(dump(), before);

        Backup::Report report;
        EXPECT_EQ(restore(path(u"groups"_s), SecureString(), &report), c.result);
        if (c.result != Backup::Result::OK)
        {
            EXPECT_EQ(dump(), before);
            // After a refusal the book still holds the two groups of the base, so the tree check
            // below does not apply.
            continue;
        }
        EXPECT_EQ(report.localGroups, static_cast<int>(c.links.size()));
        // Every group hangs from the top, the deepest kDepth levels down.
        EXPECT_EQ(queryInt(u"WITH RECURSIVE tree(id, depth) AS (SELECT id, 1 FROM local_groups "_s
                           u"WHERE parent_id IS NULL UNION ALL SELECT g.id, depth + 1 FROM "_s
                           u"local_groups g JOIN tree ON g.parent_id = tree.id) "_s
                           u"SELECT COUNT(*) * 100000 + MAX(depth) FROM tree"_s),
                  qint64(c.links.size()) * 100000 + kDepth);
    }
}

// A cancel stops an operation before it changes anything: the restore leaves the book, the
// backup leaves the target as it was. Once the writing has begun the cancel is refused.
TEST_F(BackupTest, CancelStopsBeforeAnythingChangesAndNotAfter)
{
    fill();
    ASSERT_EQ(Backup::exportToFile(db(), path(u"b"_s), nullptr), Backup::Result::OK);
    // Makes the book differ from the backup, so a restore that ran in spite of the cancel would
    // change the text.
    ASSERT_TRUE(exec(u"UPDATE local_hosts SET name='renamed'"_s));
    const QString before = dump();
    writeFile(path(u"older"_s), "an older backup");

    Backup::Progress restore_progress;
    // Cancelling before the operation starts is accepted, and the request stays with the object:
    // each operation given it later ends as CANCELLED.
    ASSERT_TRUE(restore_progress.cancel());
    Backup::Report report;
    report.localHosts = -1;
    EXPECT_EQ(
        Backup::importFromFile(db(), path(u"b"_s), SecureString(), &report, &restore_progress),
        Backup::Result::CANCELLED);
    EXPECT_EQ(report.localHosts, -1);
    EXPECT_EQ(dump(), before);

    Backup::Progress export_progress;
    ASSERT_TRUE(export_progress.cancel());
    EXPECT_EQ(Backup::exportToFile(db(), path(u"older"_s), &report, &export_progress),
              Backup::Result::CANCELLED);
    // The same cancelled object with a target that does not exist yet: nothing may be created,
    // just as the older file may not be replaced.
    EXPECT_EQ(Backup::exportToFile(db(), path(u"new"_s), &report, &export_progress),
              Backup::Result::CANCELLED);
    EXPECT_EQ(readFile(path(u"older"_s)), QByteArray("an older backup"));
    EXPECT_FALSE(QFile::exists(path(u"new"_s)));
    // One report went through all three cancelled calls and still has its marker.
    EXPECT_EQ(report.localHosts, -1);

    // Run to their end, both have passed the point where a cancel could stop them.
    Backup::Progress done_export;
    ASSERT_EQ(Backup::exportToFile(db(), path(u"new"_s), nullptr, &done_export),
              Backup::Result::OK);
    EXPECT_EQ(done_export.stage(), Backup::Progress::Stage::WRITING);
    EXPECT_FALSE(done_export.cancel());
    Backup::Progress done_restore;
    // Restores the export made just above, after the rename, so the book is expected to equal the
    // text with the new name in it.
    ASSERT_EQ(Backup::importFromFile(db(), path(u"new"_s), SecureString(), &report, &done_restore),
              Backup::Result::OK);
    EXPECT_FALSE(done_restore.cancel());
    // A refused cancel leaves no trace: the operation does not count as cancelled afterwards.
    EXPECT_FALSE(done_restore.isCancelled());
    EXPECT_EQ(report.localHosts, 1);
    EXPECT_EQ(dump(), before);
}

// Fails a restore in the middle of its writing. RAISE(ABORT) undoes only the statement that hit
// it, so the old book comes back only if the restore rolls back its whole transaction.
TEST_F(BackupTest, InterruptedRestoreLeavesTheOldAddressBook)
{
    fill();
    ASSERT_EQ(Backup::exportToFile(db(), path(u"b"_s), nullptr), Backup::Result::OK);
    ASSERT_TRUE(exec(u"UPDATE local_hosts SET name='renamed'"_s));
    const QString before = dump();

    // Everything is cleared and half of it written again when the router hosts fail.
    ASSERT_TRUE(
        exec(u"CREATE TEMP TRIGGER fail BEFORE INSERT ON router_hosts "_s
             u"BEGIN SELECT RAISE(ABORT, 'injected'); END"_s));
    EXPECT_EQ(restore(path(u"b"_s)), Backup::Result::DATABASE_ERROR);
    // The trigger lives in the connection's temporary schema, hence the prefix. It is needed for
    // that one restore only.
    ASSERT_TRUE(exec(u"DROP TRIGGER temp.fail"_s));
    EXPECT_EQ(dump(), before);
    // The failing path has to turn foreign keys on again too, or later writes on this connection
    // would go unchecked.
    EXPECT_EQ(queryInt(u"PRAGMA foreign_keys"_s), 1);
}

// An export is all or nothing: one record that cannot be opened stops it, and no file is left that
// would silently lack that record.
TEST_F(BackupTest, ExportRefusesDamagedRecordsAndLockedBooks)
{
    fill();
    ASSERT_TRUE(exec(
        u"UPDATE credentials SET data=X'00112233445566778899AABBCCDDEEFF00112233445566778899'"_s));
    EXPECT_EQ(Backup::exportToFile(db(), path(u"c"_s), nullptr), Backup::Result::DAMAGED_RECORDS);
    EXPECT_FALSE(QFile::exists(path(u"c"_s)));

    // An empty key is the locked state. The damaged credential is still in the book, so LOCKED
    // instead of DAMAGED_RECORDS shows that the lock is checked before the records are read.
    DataCryptor::instance().setKey(SecureByteArray());
    EXPECT_EQ(Backup::exportToFile(db(), path(u"c"_s), nullptr), Backup::Result::LOCKED);
}

// Export and restore share one idea of the format, so a mistake common to both would pass a round
// trip. A separate script reads a file made here, and a file it writes is restored here.
TEST_F(BackupTest, CrossCheckWithAnIndependentReaderAndWriter)
{
    fill();
    ASSERT_EQ(Backup::exportToFile(db(), path(u"x"_s), nullptr), Backup::Result::OK);

    const QString script = test::sourceDir() + u"/tests/reference/backup_reference.py"_s;
    QProcess reader;
    reader.start(test::python3(),
                 {script, test::binaryDir(), u"read"_s, path(u"x"_s),
                  QString::fromLatin1(DataCryptor::instance().key().toByteArray().toHex())});
    // False both when the script does not finish within 30 seconds and when it never started. The
    // exit code is checked after that, with the script's own error output as the message.
    ASSERT_TRUE(reader.waitForFinished(30000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(reader.readAllStandardOutput());
    EXPECT_TRUE(out.contains(
        u"router address=router.local user=operator password=router-pass type=2 enabled=1"_s))
        << out.toStdString();
    EXPECT_TRUE(
        out.contains(u"host name=server address=10.1.2.3:8050 user=admin password=host-pass"_s))
        << out.toStdString();
    EXPECT_TRUE(out.contains(u"credential name=vault user=vault-user password=vault-pass type=0"_s))
        << out.toStdString();
    EXPECT_TRUE(out.contains(u"router_host id=5555 user=ru password=rp"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"group name=parent parent=-"_s)) << out.toStdString();

    QProcess writer;
    writer.start(test::python3(),
                 {script, test::binaryDir(), u"write"_s, path(u"py"_s), u"Python1Password"_s});
    ASSERT_TRUE(writer.waitForFinished(30000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();

    // The script's file is sealed under a key derived from its own password, so the installed key
    // cannot open it.
    EXPECT_EQ(restore(path(u"py"_s)), Backup::Result::WRONG_KEY);
    Backup::Report report;
    ASSERT_EQ(restore(path(u"py"_s), SecureString(QString(u"Python1Password"_s)), &report),
              Backup::Result::OK);
    EXPECT_TRUE(report.router);
    EXPECT_EQ(report.localGroups, 2);
    EXPECT_EQ(report.profiles, 1);
    // The text is cut at single spaces, so the two-word name counts as two pieces and the double
    // space is an empty piece: pieces 0 to 5 end with "snake", and the rest of the line is left
    // out.
    EXPECT_EQ(hostsText().section(u' ', 0, 5), u"Python host python.example:8050  py snake"_s);
    EXPECT_EQ(
        queryText(u"SELECT p.name FROM local_groups c JOIN local_groups p ON c.parent_id=p.id"_s),
        u"Parent"_s);
    // Letters outside ASCII show that the secret passes between script and program with its
    // encoding intact.
    EXPECT_EQ(LocalHostStore(db())
                  .credentials(queryInt(u"SELECT id FROM local_hosts"_s))
                  ->password.toString(),
              u"törö"_s);
    // Three stored times in one check. A time set from the clock during the restore would make the
    // sum far larger than 6000.
    EXPECT_EQ(queryInt(u"SELECT create_time + modify_time + connect_time FROM local_hosts"_s),
              6000);
    RouterConfig router;
    ASSERT_EQ(RouterStore(db()).find(&router), Database::FindResult::FOUND);
    EXPECT_EQ(router.session_type, proto::router::SESSION_TYPE_MANAGER);
    // The default profile exists although the file had none.
    EXPECT_EQ(
        queryInt(
            u"SELECT COUNT(*) FROM profiles WHERE guid='00000000-0000-0000-0000-000000000000'"_s),
        1);
}

// The backup's fields in field-number order, as any encoder of the messages writes them, though
// the content is sealed piece by piece: the bytes are the ones an independent encoder makes of
// the same field values and content.
TEST_F(BackupTest, FileBytesAreWhatAnIndependentEncoderWrites)
{
    fill();
    ASSERT_EQ(Backup::exportToFile(db(), path(u"ours"_s), nullptr), Backup::Result::OK);
    QProcess encoder;
    // The script opens our file with the key and writes it again with its own encoder. Equal bytes
    // then mean the same fields in the same order, not just the same meaning.
    encoder.start(test::python3(),
                  {test::sourceDir() + u"/tests/reference/backup_reference.py"_s, test::binaryDir(),
                   u"reencode"_s, path(u"ours"_s), path(u"theirs"_s),
                   QString::fromLatin1(DataCryptor::instance().key().toByteArray().toHex())});
    ASSERT_TRUE(encoder.waitForFinished(30000));
    ASSERT_EQ(encoder.exitCode(), 0) << encoder.readAllStandardError().toStdString();

    const QByteArray ours = readFile(path(u"ours"_s));
    const QByteArray theirs = readFile(path(u"theirs"_s));
    // Lengths first, as a cheap and clear failure; the hex form then makes a differing byte
    // readable in the output.
    ASSERT_EQ(ours.size(), theirs.size());
    EXPECT_EQ(ours.toHex(' '), theirs.toHex(' '));
}

// A disk too full for the backup, with no room at all or with room for its beginning: the
// export fails with the write error, and the name keeps what it had (an older backup, or
// nothing), with no temporary file beside it.
TEST_F(BackupTest, ExportOntoAFullDiskFailsAndKeepsTheTarget)
{
    fill();
    // Makes the backup larger than the 8192 bytes of the second round. A guid of 36 characters, a
    // name of at least 6 and an address of at least 8 come to 50 bytes a host, so 200 hosts take
    // 10000 or more.
    for (int i = 0; i < 200; ++i)
    {
        LocalHostConfig host;
        host.name = u"host %1"_s.arg(i);
        host.address = u"10.2.0.%1"_s.arg(i);
        ASSERT_TRUE(LocalHostStore(db()).add(host));
    }

    // With no room the export fails at once; with 8192 bytes the beginning fits and a later write
    // fails, when there is already a partial file to clean up.
    for (const qint64 room : {qint64(0), qint64(8192)})
    {
        SCOPED_TRACE(room);
        test::FullFileSystem disk;
        ASSERT_TRUE(disk.isValid());
        const QString old_path = disk.filePath(u"old.fyrel-backup"_s);
        const QString new_path = disk.filePath(u"new.fyrel-backup"_s);
        // The older backup has to be in place before the disk is filled up, or there would be no
        // room to write it.
        writeFile(old_path, "an older backup");
        ASSERT_TRUE(disk.fill(room)) << disk.kind();

        Backup::Report report;
        report.localHosts = -1;
        const QString log = test::capturedLog(
            [&]
            {
                for (const QString& target : {old_path, new_path})
                {
                    EXPECT_EQ(Backup::exportToFile(db(), target, &report),
                              Backup::Result::FILE_ERROR)
                        << disk.kind();
                }
            });
        // The log text is checked only on this kind of disk; the result code and the kept target
        // are checked on every kind.
        if (disk.isTmpfs())
        {
            EXPECT_TRUE(log.contains(u"Unable to write file"_s)) << log.toStdString();
        }
        EXPECT_EQ(report.localHosts, -1);
        EXPECT_EQ(readFile(old_path), QByteArray("an older backup"));
        EXPECT_FALSE(QFile::exists(new_path));
        // Looks for leftovers by name: of the files with "fyrel" in their name, only the older
        // backup may be listed.
        EXPECT_EQ(QDir(QFileInfo(old_path).path()).entryList(QDir::Files).filter(u"fyrel"_s),
                  QStringList{u"old.fyrel-backup"_s});
    }
}

// Pruning goes by the time in the file name. The files are all written during the test, so their
// modification times are recent and could not tell old from new.
TEST_F(BackupTest, AutomaticBackupPrunesByCalendarMonths)
{
    const QString dir = path(u"auto/nested"_s);
    // The first eight characters of the database id are part of the name, which lets several
    // databases share a directory without deleting each other's backups.
    const QString prefix = u"client-"_s + database_id_.left(8) + u"-"_s;
    const QDateTime now(QDate(2026, 5, 31), QTime(12, 0, 0));
    const QDateTime limit = AutoBackup::limitOf(now, AutoBackup::Retention::ONE_MONTH);
    // A month before 31 May would be 31 April, which does not exist, so the day is cut back to the
    // 30th and the time of day is kept.
    EXPECT_EQ(limit, QDateTime(QDate(2026, 4, 30), QTime(12, 0, 0)));

    ASSERT_TRUE(QDir().mkpath(dir));
    auto touch = [&](const QString& name)
    {
        writeFile(dir + u"/"_s + name, "x");
    };
    auto named = [&](const QDateTime& time)
    {
        return prefix + time.toString(QLatin1String(AutoBackup::kTimeFormat)) +
               QLatin1String(AutoBackup::kFileSuffix);
    };

    // The boundary itself is kept: a backup from exactly the limit stays, and one from a second
    // earlier goes. The limit less 40 days is 21 March, well past it.
    const QString at_limit = named(limit);
    const QString second_older = named(limit.addSecs(-1));
    const QString much_older = named(limit.addDays(-40));
    const QString other_database =
        u"client-ffffffff-"_s +
        limit.addDays(-40).toString(QLatin1String(AutoBackup::kTimeFormat)) + u".fyrel-backup"_s;
    // Has the right prefix, but month 13 and day 40 are no date. A name whose time cannot be read
    // is left alone.
    const QString bad_time = prefix + u"2020-13-40-999999.fyrel-backup"_s;
    const QString plain = u"old.fyrel-backup"_s;
    for (const QString& name :
         {at_limit, second_older, much_older, other_database, bad_time, plain})
        touch(name);

    // A relative directory is refused, as it would depend on the current directory of the process.
    EXPECT_EQ(AutoBackup::runAt(db(), u"relative/dir"_s, AutoBackup::Retention::ONE_MONTH, now),
              Backup::Result::FILE_ERROR);
    ASSERT_EQ(AutoBackup::runAt(db(), dir, AutoBackup::Retention::ONE_MONTH, now),
              Backup::Result::OK);

    QStringList left = QDir(dir).entryList(QDir::Files);
    left.sort();
    // Five names stay: the new backup, named after the time passed in, the one at the limit, and
    // the three that are not recognisably old backups of this database. Both lists are sorted, so
    // the order does not matter.
    QStringList expected = {named(now), at_limit, other_database, bad_time, plain};
    expected.sort();
    EXPECT_EQ(left, expected);

    // Retention values outside the table behave as a month; a week prunes more.
    EXPECT_EQ(AutoBackup::limitOf(now, static_cast<AutoBackup::Retention>(100)), limit);
    // Again cut back to the end of a shorter month: six months before 31 May is 30 November of the
    // year before.
    EXPECT_EQ(AutoBackup::limitOf(now, AutoBackup::Retention::SIX_MONTHS),
              QDateTime(QDate(2025, 11, 30), QTime(12, 0, 0)));
    // Run with the same time, so the export goes to the name it used before and has to replace
    // that file. The limit is now 24 May, which puts the backup of 30 April past it.
    ASSERT_EQ(AutoBackup::runAt(db(), dir, AutoBackup::Retention::ONE_WEEK, now),
              Backup::Result::OK);
    EXPECT_FALSE(QFile::exists(dir + u"/"_s + at_limit));
    EXPECT_TRUE(QFile::exists(dir + u"/"_s + named(now)));

    // A failed export deletes nothing.
    DataCryptor::instance().setKey(SecureByteArray());
    // Old enough to be deleted by any successful run, so that it survives shows the pruning waits
    // for a finished export. Otherwise a locked book could lose its last backups without gaining a
    // new one.
    touch(second_older);
    EXPECT_EQ(AutoBackup::runAt(db(), dir, AutoBackup::Retention::ONE_WEEK, now.addDays(1)),
              Backup::Result::LOCKED);
    EXPECT_TRUE(QFile::exists(dir + u"/"_s + second_older));
}

}  // namespace
