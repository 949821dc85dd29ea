#include "client/app/main_window_host.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/ui/main_window/app_lock.h"
#include "client/ui/main_window/main_window.h"

#include <QGuiApplication>
#include <QProcess>

MainWindowHost::MainWindowHost(GuiApplication* application, QObject* parent)
    : QObject(parent), application_(application), program_(QCoreApplication::applicationFilePath())
{
}

MainWindowHost::~MainWindowHost() = default;

void MainWindowHost::makeMainWindow()
{
    DCHECK_ON_OBJECT_THREAD(this);
    main_window_.reset();
    main_window_ = std::make_unique<MainWindow>();

    // Both reactions delete the window whose signal started them: they must run after it.
    connect(main_window_.get(), &MainWindow::sig_lockRequested, this,
            &MainWindowHost::onLockRequested, Qt::QueuedConnection);
    connect(main_window_.get(), &MainWindow::sig_changeDatabaseRequested, this,
            &MainWindowHost::onChangeDatabaseRequested, Qt::QueuedConnection);

    main_window_->show();
    main_window_->activateWindow();
}

void MainWindowHost::setProgramForTesting(const QString& program)
{
    DCHECK_ON_OBJECT_THREAD(this);
    program_ = program;
}

void MainWindowHost::onWindowActivated()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // While locked there is no window; the unlock dialog answers the request itself.
    if (main_window_)
        main_window_->showAndActivate();
}

void MainWindowHost::onLockRequested()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // A second request queued behind the first arrives while the unlock dialog runs.
    if (!main_window_)
        return;

    const bool quit_on_last_window_closed = QGuiApplication::quitOnLastWindowClosed();
    // Deleting the last window must not end the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    main_window_.reset();

    if (AppLock::unlock(false))
    {
        QCoreApplication::quit();
        return;
    }

    makeMainWindow();
    QGuiApplication::setQuitOnLastWindowClosed(quit_on_last_window_closed);
}

void MainWindowHost::onChangeDatabaseRequested()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!main_window_)
        return;
    main_window_.reset();

    // Frees this database's single-instance lock for the process started next.
    application_->setInstanceKey(QString());

    if (!QProcess::startDetached(program_, {QStringLiteral("--select-database")}))
        LOG(LS_ERROR) << "Unable to start the database selection";
    QCoreApplication::quit();
}
