#ifndef CLIENT_UI_MANAGEMENT_BACKUP_COMMANDS_H
#define CLIENT_UI_MANAGEMENT_BACKUP_COMMANDS_H

#include "client/storage/backup.h"
#include "client/ui/progress_runner.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <functional>

class Database;
class QWidget;

// The dialogue around the management tab's "Create Backup..." and "Restore from Backup...": the
// file, the confirmation, the master password of another installation, and the outcome with the
// counts of what was written or read. The file format and the replacement of the address book in
// one transaction are the backup service's. Never instantiated; the texts are the tab's.
//
// GUI thread only. The service runs behind the progress box of ProgressRunner, on a thread of its
// own with that thread's connection to the address book; the user can cancel it until it begins
// to write, and a quit meanwhile cancels it then too, or else waits for it.
class BackupCommands
{
    // The texts belong to the tab whose commands these are.
    Q_DECLARE_TR_FUNCTIONS(ManagementTab)

public:
    // "Fyrel Backup (*.fyrel-backup);;All files (*)", translated.
    static QString fileFilter();

    // The outcome boxes' texts, lines joined with a line feed.
    static QString exportReportText(const Backup::Report& report);
    static QString importReportText(const Backup::Report& report);
    static QString exportErrorText(Backup::Result result);
    // |information| is set when the result is no failure (an empty backup).
    static QString importErrorText(Backup::Result result, bool* information);
    // The longer question when the router's synchronised data will be replaced too.
    static QString restoreQuestion(bool router_syncs);
    // The progress dialog's text in each stage of the service.
    static QString exportProgressText(Backup::Progress::Stage stage, qint64 done, qint64 total);
    static QString importProgressText(Backup::Progress::Stage stage, qint64 done, qint64 total);

    using Operation = std::function<Backup::Result(Database& database, Backup::Progress* progress)>;
    using ProgressText = QString (*)(Backup::Progress::Stage stage, qint64 done, qint64 total);
    // Runs |operation| behind the progress box (ProgressRunner) on a thread of its own with that
    // thread's connection and returns its result once the thread has ended; the box, titled
    // |title|, shows |text|. |quitting| (if given) tells whether the application quits now.
    static Backup::Result runWithProgress(QWidget* parent, const QString& title, ProgressText text,
                                          const Operation& operation, bool* quitting = nullptr);

    // How long the service runs before the dialog shows, so that a small book is done before a
    // dialog could flash; until then the window takes no input. Tests shorten it.
    static constexpr std::chrono::milliseconds kProgressDelay = ProgressRunner::kDelay;
    static void setProgressDelayForTesting(std::chrono::milliseconds delay);
    // Runs on the service's thread before the service, with its progress (tests; empty: none).
    static void setServiceStartForTesting(std::function<void(Backup::Progress* progress)> start);

    static void exportBook(QWidget* parent);
    // True when the address book was replaced; |report_text| then holds the box's text, which the
    // caller shows once it has rebuilt what depends on the book.
    static bool importBook(QWidget* parent, QString* report_text);

private:
    BackupCommands() = delete;
};

#endif  // CLIENT_UI_MANAGEMENT_BACKUP_COMMANDS_H
