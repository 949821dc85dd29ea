#include "base/update/linux_elevate_util.h"

#include "base/logging.h"
#include "base/process_util.h"
#include "base/update/package_tools.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>

#include <xcb/xcb.h>

namespace
{

// The server-interpreted host-access entry of the local root user.
constexpr char kRootAddress[] = "localuser\0root";
constexpr uint8_t kServerInterpretedFamily = 5;

// pkexec's code when the user dismissed the authentication dialog.
constexpr int kPkexecDismissed = 126;

void setRootDisplayAccess(bool enable)
{
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!gui)
        return;
    auto* x11 = gui->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;

    xcb_change_hosts(connection, enable ? XCB_HOST_MODE_INSERT : XCB_HOST_MODE_DELETE,
                     kServerInterpretedFamily, sizeof(kRootAddress) - 1,
                     reinterpret_cast<const uint8_t*>(kRootAddress));
    xcb_flush(connection);
}

}  // namespace

LinuxElevateUtil::LinuxElevateUtil(QObject* parent) : ElevateUtil(parent) {}

LinuxElevateUtil::~LinuxElevateUtil()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Going while a copy still runs: its end will not be heard any more, so the display access
    // goes now.
    if (running_ > 0)
        setRootDisplayAccess(false);
}

bool LinuxElevateUtil::runElevated(const QStringList& arguments, quint64 /* window_id */,
                                   const QByteArray& input, Callback callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (ProcessUtil::isPrivileged())
        return false;

    LOG(LS_INFO) << "Start dialog as super user";

    auto* process = new QProcess(this);
    auto ended = [this, process, callback](int code)
    {
        // A failed start may be reported from within start(): the one report per launch comes
        // from the event loop, after runElevated() has returned and its caller settled.
        process->disconnect(this);
        process->deleteLater();
        QMetaObject::invokeMethod(
            this,
            [this, callback, code]()
            {
                if (--running_ == 0)
                    setRootDisplayAccess(false);
                if (callback)
                    callback(code);
            },
            Qt::QueuedConnection);
    };

    connect(process, &QProcess::finished, this,
            [ended](int exit_code, QProcess::ExitStatus exit_status)
            {
                LOG(LS_INFO) << "Process finished with exit code:" << exit_code
                             << "(status:" << exit_status << ")";
                if (exit_status != QProcess::NormalExit)
                    ended(-1);
                else if (exit_code == kPkexecDismissed)
                    ended(-2);
                else
                    ended(exit_code);
            });
    connect(process, &QProcess::errorOccurred, this,
            [process, ended](QProcess::ProcessError error)
            {
                if (error != QProcess::FailedToStart)
                    return;
                LOG(LS_ERROR) << "Unable to start process:" << process->errorString();
                ended(-1);
            });

    // Nothing reads the copy's output; a pipe nobody drains would only pile it up here.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());

    ++running_;
    setRootDisplayAccess(true);

    // pkexec by absolute path: a caller's PATH must not choose what gets the password.
    process->start(PackageTools::pkexec(),
                   QStringList{QCoreApplication::applicationFilePath()} + arguments);
    if (!input.isEmpty() && process->state() != QProcess::NotRunning)
        process->write(input);
    process->closeWriteChannel();
    return true;
}
