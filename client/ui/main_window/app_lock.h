#ifndef CLIENT_UI_MAIN_WINDOW_APP_LOCK_H
#define CLIENT_UI_MAIN_WINDOW_APP_LOCK_H

#include "base/crypto/secure_string.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>

class MainWindow;

// Locks the application after a number of minutes without user input, counted only while no
// session, dialog, menu or pop-up is open and no settings are left unsaved; also holds the
// unlock entry and the checks the lock and the dialogs share. A child of the main window it
// watches; GUI thread only.
class AppLock : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::milliseconds kCheckInterval{5000};
    static constexpr int kMinPasswordLength = 6;

    explicit AppLock(MainWindow* main_window,
                     std::chrono::milliseconds check_interval = kCheckInterval);
    ~AppLock() override;

    // Minutes without input before the lock; below 1 switches the lock off.
    void setTimeout(std::chrono::minutes timeout);
    bool canLock() const;

    void setClockForTesting(Clock clock);

    // Runs the unlock dialog; |startup| chooses its start-up form. True when the user cancelled.
    static bool unlock(bool startup);
    static bool hasOpenDialogs();
    // Asks the user about a weak password; true when |password| is to be used.
    static bool checkNewPassword(QWidget* parent, const SecureString& password);

Q_SIGNALS:
    void sig_lockRequested();

private Q_SLOTS:
    void onCheck();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    std::chrono::steady_clock::time_point now() const;

    QPointer<MainWindow> main_window_;
    QTimer* timer_;
    std::chrono::minutes timeout_{0};
    std::chrono::steady_clock::time_point last_input_time_;
    // Counted input came since the last check.
    bool input_since_check_ = false;
    Clock clock_;
};

#endif  // CLIENT_UI_MAIN_WINDOW_APP_LOCK_H
