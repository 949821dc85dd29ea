/*
 * Takes the client from the command line to the event loop, ending early with an exit code when a
 * step cannot go on. The order matters: the display is checked before a GUI application exists, a
 * database is selected before its guid serves as the instance key, and only the process that finds
 * no other instance under that key loads settings, finishes the migration, runs the backup and
 * makes the window. Without a display a console application handles the same command line instead.
 */
#include "client/app/client_mode.h"

#include "base/gui/translation_manager.h"
#include "base/logging.h"
#include "base/sys_info.h"
#include "base/version_constants.h"
#include "client/app/application.h"
#include "client/app/display_check.h"
#include "client/app/main_window_host.h"
#include "client/app/startup_backup.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/database_migration.h"
#include "client/storage/master_password.h"
#include "client/ui/main_window/app_lock.h"
#include "common/ui/msg_box.h"

#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QSysInfo>

#include <cstdio>

namespace
{

// The start lines carry main as their function: they describe the process, not this step.
#define LOG_MAIN() LogMessage(__FILE__, __LINE__, "main", LOG_LS_INFO).stream()

// Needs an existing application object, since QCoreApplication::arguments() is empty without one.
void logStartLines()
{
    LOG_MAIN() << "Version:" << productVersionString()
               << "(arch:" << QSysInfo::buildCpuArchitecture() << ")";
    LOG_MAIN() << "Git branch:" << gitBranch();
    LOG_MAIN() << "Git commit:" << gitCommit();
    LOG_MAIN() << "OS:" << SysInfo::operatingSystemName()
               << "(version:" << SysInfo::operatingSystemVersion()
               << "arch:" << SysInfo::operatingSystemArchitecture() << ")";
    LOG_MAIN() << "Qt version:" << QLibraryInfo::version().toString();
    LOG_MAIN() << "Command line:" << QCoreApplication::arguments();
}

#undef LOG_MAIN

// The client's command line: help, version and the database selection.
void setUpParser(QCommandLineParser* parser, const QCommandLineOption& select_database_option)
{
    parser->setApplicationDescription(QCoreApplication::translate("Client", "Fyrel Client"));
    parser->addHelpOption();
    parser->addVersionOption();
    parser->addOption(select_database_option);
}

// Built apart from the parser because run() needs the same option twice, to register it and later
// to ask whether it was set.
QCommandLineOption selectDatabaseOption()
{
    return QCommandLineOption(
        QStringLiteral("select-database"),
        QCoreApplication::translate("Client", "Show the database selection dialog."));
}

// Without a display no window can open, but help and version still answer (the parser ends the
// process for them and for an unknown option); anything else is told why the client cannot
// start.
int runWithoutDisplay(int& argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    application.setOrganizationName(QStringLiteral("Fyrel"));
    application.setApplicationName(QStringLiteral("Client"));
    application.setApplicationVersion(productVersionString());
    TranslationManager translations;
    // Set before the parser is filled, so that the help text is translated too. The resolved
    // locale is only used here, not stored.
    translations.setLocale(translations.resolveLocale(UserSettings().locale()));

    const QCommandLineOption select_database_option = selectDatabaseOption();
    QCommandLineParser parser;
    setUpParser(&parser, select_database_option);
    parser.process(application);

    LOG(LS_WARNING) << "No display available";
    std::fprintf(stderr, "%s\n",
                 qUtf8Printable(QCoreApplication::translate("Client", DisplayCheck::message())));
    return 1;
}

}  // namespace

// static
int ClientMode::run(int& argc, char* argv[])
{
    // Has to come before Application is built: Qt aborts the process when a GUI application finds
    // no display to connect to.
    if (!DisplayCheck::isAvailable(argc, argv))
        return runWithoutDisplay(argc, argv);

    Application application(argc, argv);
    logStartLines();

    if (application.isMigrationFailed())
    {
        MsgBox::warning(nullptr,
                        QCoreApplication::translate(
                            "Client",
                            "Unable to move the address book into the new format. The old address "
                            "book is not changed, and the next start tries again. The details are "
                            "in the log."));
        return 1;
    }

    const QCommandLineOption select_database_option = selectDatabaseOption();
    QCommandLineParser parser;
    setUpParser(&parser, select_database_option);
    parser.process(application);

    bool unlocked = false;
    if (!parser.isSet(select_database_option))
    {
        // The dialog is skipped only for a single database marked for automatic unlocking. With
        // two databases, or when autoUnlock() fails, |unlocked| stays false and the dialog is
        // shown.
        const QList<Database::Info> databases = Database::list();
        if (databases.size() == 1 && databases.front().autoUnlock)
        {
            Database::select(databases.front().id);
            unlocked = MasterPassword(Database::instance()).autoUnlock();
        }
    }
    // A true result ends the program with 0, as a normal exit. Past this line a database is
    // selected, which the steps below rely on.
    if (!unlocked && AppLock::unlock(true))
        return 0;

    // The key is the database's guid, so processes with different databases run side by side and
    // only a second start for the same one is turned away. It must be set before isRunning() asks.
    application.setInstanceKey(Database::instance().guid());
    if (application.isRunning())
    {
        LOG(LS_INFO) << "Another instance has opened the database, activating its window";
        application.activateWindow();
        return 0;
    }

    // From here on this process is the one that holds the database. A second start has already
    // returned, so it neither adds the connector's worker nor changes the last database.
    application.loadSettings();
    UserSettings().setLastDatabase(Database::instance().guid());

    // A failure here is only logged and the start goes on, unlike a failed migration above, which
    // ends the program.
    if (!DatabaseMigration::finish(Database::instance(), DatabaseMigration::oldFilePath()))
        LOG(LS_ERROR)
            << "Unable to move the router of the old address book, the next start tries again";

    StartupBackup::run(Database::instance());

    // Declared after |application|, so it is destroyed first, while the application object still
    // exists.
    MainWindowHost host(&application);
    QObject::connect(&application, &Application::sig_windowActivated, &host,
                     &MainWindowHost::onWindowActivated);
    host.makeMainWindow();
    return application.exec();
}
