#include "client/ui/main_window/main_window.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/settings_store.h"
#include "client/ui/main_window/app_lock.h"

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    LOG(LS_INFO) << "Ctor";
    setWindowTitle(tr("Fyrel Client"));

    const UserSettings settings;
    restoreGeometry(settings.windowGeometry());
    restoreState(settings.windowState());

    app_lock_ = new AppLock(this);
    connect(app_lock_, &AppLock::sig_lockRequested, this, &MainWindow::onLockRequested);
    app_lock_->setTimeout(SettingsStore(Database::instance()).lockTimeout());
}

MainWindow::~MainWindow()
{
    LOG(LS_INFO) << "Dtor";
}

bool MainWindow::hasSessions() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Sessions arrive with the session tabs and windows; until then none can be open.
    return false;
}

void MainWindow::showAndActivate()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Show and activate window";
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void MainWindow::onLockRequested()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Lock requested";
    doSaveState();
    Q_EMIT sig_lockRequested();
}

void MainWindow::doSaveState()
{
    UserSettings settings;
    settings.setWindowGeometry(saveGeometry());
    settings.setWindowState(saveState());
}
