#ifndef CLIENT_STORAGE_BACKUP_H
#define CLIENT_STORAGE_BACKUP_H

#include "base/crypto/secure_string.h"

#include <QString>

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
        DATABASE_ERROR = 8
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

    static constexpr uint32_t kVersion = 2;
    // Far above any real address book (100k hosts make about 30 MB); a larger file is refused
    // before it is read into memory.
    static constexpr qint64 kMaxFileSize = 512 * 1024 * 1024;

    static Result exportToFile(Database& database, const QString& path, Report* report);
    // An empty password opens the file with the master key in use.
    static Result importFromFile(Database& database, const QString& path,
                                 const SecureString& password, Report* report);

private:
    Backup() = delete;
};

#endif  // CLIENT_STORAGE_BACKUP_H
