#ifndef CLIENT_STORAGE_AUTO_BACKUP_H
#define CLIENT_STORAGE_AUTO_BACKUP_H

// The backup written at start-up, and how long such backups are kept.
class AutoBackup
{
public:
    enum class Retention
    {
        ONE_WEEK = 0,
        TWO_WEEKS = 1,
        ONE_MONTH = 2,
        SIX_MONTHS = 3,
        ONE_YEAR = 4
    };

private:
    AutoBackup() = delete;
};

#endif  // CLIENT_STORAGE_AUTO_BACKUP_H
