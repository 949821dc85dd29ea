#ifndef CLIENT_STORAGE_BACKUP_H
#define CLIENT_STORAGE_BACKUP_H

#include "base/crypto/secure_string.h"

#include <QString>

#include <atomic>

class Database;

// A backup file: the whole address book of the calling thread's connection, sealed under its
// master key, with the salt and verifier that let another installation open it with the master
// password in force where it was written. A restore checks the whole file before it replaces
// anything, and replaces everything in one transaction.
class Backup
{
public:
    enum class Result
    {
        OK = 0,
        LOCKED = 1,
        FILE_ERROR = 2,
        INVALID_FILE = 3,
        UNSUPPORTED_VERSION = 4,
        WRONG_KEY = 5,
        DAMAGED_RECORDS = 6,
        NO_DATA = 7,
        DATABASE_ERROR = 8,
        // Stopped through Progress::cancel before anything was changed.
        CANCELLED = 9
    };

    struct Report
    {
        bool router = false;
        int localGroups = 0;
        int localHosts = 0;
        int routerHosts = 0;
        int credentials = 0;
        int profiles = 0;
    };

    // How far a running operation got, for another thread that shows it, and that thread's
    // request to stop. Made and owned by the caller of the operation; every member may be called
    // from any thread.
    class Progress
    {
    public:
        enum class Stage
        {
            // The export reads the records of the address book and seals them; the import reads
            // and opens the file.
            READING = 0,
            // The import checks the records of the file and prepares them.
            CHECKING = 1,
            // The export writes the file, the import the address book: no way back.
            WRITING = 2
        };

        Stage stage() const;
        // Records handled of the stage's |total|, which is 0 while it is not known.
        qint64 done() const;
        qint64 total() const;

        // Asks the operation to stop. It does so only before it begins WRITING, and then returns
        // CANCELLED having changed nothing. False when WRITING has begun: the operation runs to
        // its end.
        bool cancel();
        bool isCancelled() const;

        // The operation's side.
        void begin(Stage stage, qint64 total);
        // One record more; false once a cancel asks to stop.
        bool step(qint64 count = 1);
        // Enters WRITING unless a cancel came first (false).
        bool beginWriting();

    private:
        static constexpr quint32 kStageMask = 0x3;
        static constexpr quint32 kCancelled = 0x4;

        // The stage with the cancel request; one word, so that a cancel and the step into
        // WRITING cannot both succeed.
        std::atomic<quint32> state_{0};
        std::atomic<qint64> done_{0};
        std::atomic<qint64> total_{0};
    };

    static constexpr uint32_t kVersion = 2;
    // Far above any real address book (100k hosts make about 30 MB); a larger file is refused
    // before it is read into memory.
    static constexpr qint64 kMaxFileSize = 512 * 1024 * 1024;

    // |progress| (not owned, may be null) follows the operation and may cancel it.
    static Result exportToFile(Database& database, const QString& path, Report* report,
                               Progress* progress = nullptr);
    // An empty password opens the file with the master key in use.
    static Result importFromFile(Database& database, const QString& path,
                                 const SecureString& password, Report* report,
                                 Progress* progress = nullptr);

private:
    Backup() = delete;
};

#endif  // CLIENT_STORAGE_BACKUP_H
