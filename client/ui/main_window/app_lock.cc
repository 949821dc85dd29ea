#include "client/ui/main_window/app_lock.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/threading/thread_checker.h"
#include "base/update/elevate_util.h"
#include "client/settings/user_settings.h"
#include "client/storage/master_password.h"
#include "client/ui/main_window/main_window.h"
#include "client/ui/main_window/unlock_dialog.h"
#include "client/ui/main_window/window_activation.h"
#include "common/ui/msg_box.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QThread>

#include <time.h>

AppLock::AppLock(MainWindow* main_window, std::chrono::milliseconds check_interval)
    : QObject(main_window), main_window_(main_window), timer_(new QTimer(this))
{
    timer_->setInterval(check_interval);
    connect(timer_, &QTimer::timeout, this, &AppLock::onCheck);
    last_input_time_ = now();
}

AppLock::~AppLock() = default;

void AppLock::setTimeout(std::chrono::minutes timeout)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Lock timeout:" << timeout.count() << "min";
    timeout_ = timeout;
    // A new time-out starts a new idle period; input before it is not carried into it.
    input_since_check_ = false;
    last_input_time_ = now();

    QCoreApplication* application = QCoreApplication::instance();
    if (timeout_.count() < 1)
    {
        if (application)
            application->removeEventFilter(this);
        timer_->stop();
        return;
    }
    if (application)
        application->installEventFilter(this);
    timer_->start();
}

bool AppLock::canLock() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!main_window_)
        return false;
    if (main_window_->hasSessions())
        return false;
    // Locking replaces the window and with it the settings tab; edits not yet saved hold the
    // lock off like an open dialog does, so none are lost to a timer.
    if (main_window_->hasUnsavedSettings())
        return false;
    return !hasOpenDialogs();
}

void AppLock::setClockForTesting(Clock clock)
{
    DCHECK_ON_OBJECT_THREAD(this);
    clock_ = std::move(clock);
    last_input_time_ = now();
}

// static
bool AppLock::unlock(bool startup)
{
    AutoQPointer<UnlockDialog> dialog(
        new UnlockDialog(startup ? UnlockDialog::STARTUP : UnlockDialog::LOCK));

    const QString object_name = dialog->objectName();
    dialog->restoreGeometry(UserSettings().dialogGeometry(object_name));

    // A second start for this database asks for the window; while locked, the dialog stands in.
    if (GuiApplication* application = GuiApplication::instance())
    {
        QObject::connect(application, &GuiApplication::sig_messageReceived, dialog.get(),
                         [dialog = dialog.get()](const QByteArray& message)
                         {
                             if (!WindowActivation::isActivation(message))
                                 return;
                             dialog->raise();
                             dialog->activateWindow();
                         });
    }

    const int result = dialog->exec();
    if (dialog)
        UserSettings().setDialogGeometry(object_name, dialog->saveGeometry());

    if (result == QDialog::Accepted)
    {
        LOG(LS_INFO) << "Database unlocked";
        return false;
    }
    LOG(LS_INFO) << "Unlock cancelled by user";
    return true;
}

// static
bool AppLock::hasOpenDialogs()
{
    if (QThread::currentThread()->loopLevel() > 1)
        return true;
    if (QApplication::activePopupWidget())
        return true;

    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets)
    {
        if (qobject_cast<QFileDialog*>(widget))
            return true;
        if (widget->isVisible() && qobject_cast<QDialog*>(widget))
            return true;
        // An elevated copy (the updater, the update-server editor) is still running.
        if (widget->findChild<ElevateUtil*>())
            return true;
    }
    return false;
}

// static
bool AppLock::checkNewPassword(QWidget* parent, const SecureString& password)
{
    if (password.length() < kMinPasswordLength)
    {
        MsgBox::warning(parent, tr("The password can not be shorter than %n characters.", nullptr,
                                   kMinPasswordLength));
        return false;
    }

    if (MasterPassword::isSafePassword(password))
        return true;

    const QString text =
        QStringLiteral("<b>%1</b><br/>%2<br/>%3")
            .arg(tr("Password you entered does not meet the security requirements!"),
                 tr("The password must contain lowercase and uppercase characters, numbers and "
                    "should not be shorter than %n characters.",
                    nullptr, MasterPassword::kSafePasswordLength),
                 tr("Do you want to enter a different password?"));
    return MsgBox::warning(parent, text, MsgBox::Yes | MsgBox::No) != MsgBox::Yes;
}

void AppLock::onCheck()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!canLock())
    {
        // Time with a session, a dialog or unsaved settings open never counts towards the
        // time-out.
        input_since_check_ = false;
        last_input_time_ = now();
        return;
    }
    if (input_since_check_)
    {
        input_since_check_ = false;
        last_input_time_ = now();
        return;
    }
    if (now() - last_input_time_ < timeout_)
        return;

    LOG(LS_INFO) << "No input for" << timeout_.count() << "min";
    timer_->stop();
    Q_EMIT sig_lockRequested();
}

bool AppLock::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type())
    {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            // Every mouse move of the program passes here, so only a flag is set; the next check
            // takes the time. The idle period may thus start up to one check period late.
            input_since_check_ = true;
            break;
        default:
            break;
    }
    return QObject::eventFilter(object, event);
}

std::chrono::steady_clock::time_point AppLock::now() const
{
    if (clock_)
        return clock_();
    // The coarse clock (the steady clock's own base, read at a few milliseconds' resolution) costs
    // a fraction of the precise one, and an idle time counted in minutes needs no better.
    timespec time;
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &time);
    return std::chrono::steady_clock::time_point(std::chrono::seconds(time.tv_sec) +
                                                 std::chrono::nanoseconds(time.tv_nsec));
}
