#ifndef CLIENT_STORAGE_DATABASE_H
#define CLIENT_STORAGE_DATABASE_H

#include "base/sql/sql_database.h"
#include "base/threading/thread_checker.h"

#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

struct CredentialConfig;
struct LocalGroupConfig;
struct LocalHostConfig;
struct ProfileConfig;
struct RouterConfig;
struct RouterHostConfig;
class ProxyConfig;

// The calling thread's connection to the selected address-book file.
//
// Every thread that touches the address book calls instance() and gets its own object with its
// own SQLite connection, opened and prepared (tables, schema migration, default profile, foreign
// keys) on first use and closed when the thread ends. The file's integrity is checked by the
// first connection after the book was selected, not by every one. The book keeps a write-ahead
// log, so the readers of one thread never wait for the writer of another. The object must never be
// used from another thread. Stores are small value objects made on a Database& on the owning
// thread.
class Database
{
    Q_GADGET

public:
    enum class ReadResult
    {
        OK = 0,
        INCOMPLETE = 1,
        FAILED = 2
    };
    Q_ENUM(ReadResult)

    enum class FindResult
    {
        FOUND = 0,
        NOT_FOUND = 1,
        UNREADABLE = 2,
        FAILED = 3
    };
    Q_ENUM(FindResult)

    enum class SyncResult
    {
        DONE = 0,
        DETACHED = 1,
        FAILED = 2
    };
    Q_ENUM(SyncResult)

    enum class ReencryptResult
    {
        DONE = 0,
        UNREADABLE_RECORD = 1,
        FAILED = 2
    };
    Q_ENUM(ReencryptResult)

    struct Info
    {
        QString id;
        QString name;
        bool autoUnlock = false;
        bool hasMasterPassword = true;
    };

    static constexpr char kDirectoryName[] = "client";
    static constexpr std::chrono::milliseconds kBusyTimeout{5000};
    static constexpr int kSchemaVersion = 1;

    ~Database();

    // The calling thread's object; tries to open the selected file when it is not open.
    static Database& instance();

    bool isValid() const;
    // The id of the file this connection has open; empty while closed.
    QString guid() const;

    // Closes the calling thread's connection when it is open on a book other than the selected
    // one, so that its next instance() opens the selected book; for threads that are kept for
    // later work (a pool's).
    static void followSelection();

    // Selects |id| for the whole process and closes the calling thread's connection.
    static void select(const QString& id);
    static QString selectedId();

    static QString directoryPath();
    static QString filePath();
    static QString filePathOf(const QString& id);

    static QList<Info> list();
    // Both take the book's log and journal files along.
    static bool moveToTrash(const QString& id);
    static bool remove(const QString& id);

    // Writes the whole write-ahead log into the file and empties it, so that the file alone holds
    // the book (before it is copied). False when another connection kept it from finishing.
    bool checkpoint();

    // Creates whatever is missing of the current schema on |db|.
    static bool createTables(SqlDatabase& db);

    // The connection, for the stores of this address book.
    SqlDatabase& db() { return db_; }
    const SqlDatabase& db() const { return db_; }

    // Replaces the whole content of the address book in one transaction. Meanwhile other
    // threads read the old content, and AddressBookBusy tells their writers to hold off.
    bool import(const std::optional<RouterConfig>& router, const QList<LocalGroupConfig>& groups,
                const QList<LocalHostConfig>& local_hosts,
                const QList<RouterHostConfig>& router_hosts,
                const QList<CredentialConfig>& credentials, const QList<ProfileConfig>& profiles);

    // Runs inside import's transaction once the old content is cleared, on the import's thread
    // (tests: a restore held while it writes; empty: none).
    static void setImportHoldForTesting(std::function<void(Database& database)> hold);

    // Seals every given record again with the key now installed; runs inside a transaction.
    bool rewriteEncryptedData(const QList<LocalHostConfig>& local_hosts,
                              const std::optional<RouterConfig>& router,
                              const QList<RouterHostConfig>& router_hosts,
                              const QList<CredentialConfig>& credentials, const ProxyConfig& proxy);

    class Reencryption;

    // While it lives, the connection's page cache is sized for the file (a quarter more than the
    // file, at most 64 MiB), so that an operation that changes most pages in one transaction
    // neither reads the same pages from the system again and again nor spills them to the file
    // half-way. Afterwards the cache, and its memory, go back to the size it had.
    class ScopedPageCache
    {
    public:
        explicit ScopedPageCache(Database& database);
        ~ScopedPageCache();

    private:
        Database& database_;
        qint64 previous_size_ = 0;  // As "PRAGMA cache_size" gives it.
        bool grown_ = false;

        Q_DISABLE_COPY_MOVE(ScopedPageCache)
    };

private:
    Database();

    bool openDatabase();
    bool open(const QString& path);
    bool migrateTables();

    SqlDatabase db_;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(Database)
};

#endif  // CLIENT_STORAGE_DATABASE_H
