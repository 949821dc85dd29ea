/*
 * Start-up comes in two parts: the constructor does what needs no selected database, and
 * loadSettings() does what depends on the one selected, so it must be called after the selection.
 * A failed migration ends the constructor before any worker is added, and the caller has to check
 * isMigrationFailed() before going on. activateWindow() in a second process and
 * onMessageReceived() in the first are the two ends of one message.
 */
#include "client/app/application.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "base/version_constants.h"
#include "client/mcp/mcp_worker.h"
#include "client/router/router_worker.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/database_migration.h"
#include "client/sync/sync_worker.h"
#include "client/ui/main_window/window_activation.h"
#include "client/update/update_worker.h"

#include <QIcon>

Application::Application(int& argc, char** argv) : GuiApplication(argc, argv)
{
    LOG(LS_INFO) << "Ctor";

    setOrganizationName(QStringLiteral("Fyrel"));
    setApplicationName(QStringLiteral("Client"));
    setApplicationVersion(productVersionString());
    setWindowIcon(QIcon(QStringLiteral(":/img/fyrel.ico")));

    connect(this, &GuiApplication::sig_messageReceived, this, &Application::onMessageReceived);

    // Done before the migration, so that a message about its failure can already appear in the
    // user's language.
    doApplyLocale();
    setTheme(UserSettings().theme());

    if (DatabaseMigration::migrate(DatabaseMigration::oldFilePath(), Database::directoryPath()) ==
        DatabaseMigration::Result::FAILED)
    {
        LOG(LS_ERROR) << "Unable to migrate the old address book";
        migration_failed_ = true;
        return;
    }

    addWorker(std::make_unique<RouterWorker>());
    addWorker(std::make_unique<SyncWorker>());
    addWorker(std::make_unique<UpdateWorker>());
}

Application::~Application()
{
    LOG(LS_INFO) << "Dtor";
}

// static
Application* Application::instance()
{
    // The cast is unchecked: it holds only in a process whose application object is an
    // Application, not where a plain QCoreApplication was built.
    return static_cast<Application*>(QCoreApplication::instance());
}

void Application::loadSettings()
{
    DCHECK_ON_OBJECT_THREAD(this);
    InstanceSettings::select(Database::instance().guid());
    // The connector exists for the whole run or not at all: the setting applies at the next start.
    if (UserSettings().isMcpEnabled())
        addWorker(std::make_unique<McpWorker>());
}

void Application::activateWindow()
{
    DCHECK_ON_OBJECT_THREAD(this);
    sendMessage(WindowActivation::message());
}

void Application::onMessageReceived(const QByteArray& message)
{
    if (WindowActivation::isActivation(message))
    {
        Q_EMIT sig_windowActivated();
        return;
    }
    LOG(LS_ERROR) << "Unhandled message";
}

void Application::doApplyLocale()
{
    UserSettings settings;
    const QString stored = settings.locale();
    const QString resolved = resolveLocale(stored);
    if (resolved != stored)
    {
        LOG(LS_INFO) << "Locale changed to:" << resolved;
        // Stored only when it differs, so the next start finds both values equal and writes
        // nothing.
        settings.setLocale(resolved);
    }
    setLocale(resolved);
}
