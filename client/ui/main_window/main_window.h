#ifndef CLIENT_UI_MAIN_WINDOW_MAIN_WINDOW_H
#define CLIENT_UI_MAIN_WINDOW_MAIN_WINDOW_H

#include <QMainWindow>

class AppLock;

// The program's single main window. GUI thread only; owned by the start-up code, which replaces
// it after a lock and deletes it for a database change.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    bool hasSessions() const;
    AppLock* appLock() const { return app_lock_; }

public Q_SLOTS:
    void showAndActivate();
    void onLockRequested();

Q_SIGNALS:
    void sig_lockRequested();
    void sig_changeDatabaseRequested();

private:
    void doSaveState();

    // Made last, so that it watches a complete window; a child of this window.
    AppLock* app_lock_ = nullptr;
};

#endif  // CLIENT_UI_MAIN_WINDOW_MAIN_WINDOW_H
