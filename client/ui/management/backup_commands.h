#ifndef CLIENT_UI_MANAGEMENT_BACKUP_COMMANDS_H
#define CLIENT_UI_MANAGEMENT_BACKUP_COMMANDS_H

#include "client/storage/backup.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

// The dialogue around the management tab's "Create Backup..." and "Restore from Backup...": the
// file, the confirmation, the master password of another installation, and the outcome with the
// counts of what was written or read. The file format and the replacement of the address book in
// one transaction are the backup service's. Never instantiated; the texts are the tab's.
//
// GUI thread only; blocks it while the service works.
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

    static void exportBook(QWidget* parent);
    // True when the address book was replaced; |report_text| then holds the box's text, which the
    // caller shows once it has rebuilt what depends on the book.
    static bool importBook(QWidget* parent, QString* report_text);

private:
    BackupCommands() = delete;
};

#endif  // CLIENT_UI_MANAGEMENT_BACKUP_COMMANDS_H
