#ifndef CLIENT_APP_MAIN_WINDOW_HOST_H
#define CLIENT_APP_MAIN_WINDOW_HOST_H

#include <QObject>
#include <QString>

#include <memory>

class GuiApplication;
class MainWindow;

// Holds the client's current main window and the two reactions that tear it down while the
// process lives: a lock replaces it through the unlock dialog, and a database change hands the
// process over to a new copy of the program. Made by the client mode on the GUI thread once the
// database is open; it lives until the event loop has returned and deletes the window with it.
class MainWindowHost : public QObject
{
    Q_OBJECT

public:
    // |application| is not owned and outlives the host.
    explicit MainWindowHost(GuiApplication* application, QObject* parent = nullptr);
    ~MainWindowHost() override;

    // Replaces the current main window (if any) with a new one, shown and active.
    void makeMainWindow();
    // Empty while the application is locked.
    MainWindow* mainWindow() const { return main_window_.get(); }

    // The program a database change starts; the running executable unless a test puts a
    // stand-in there.
    void setProgramForTesting(const QString& program);

public Q_SLOTS:
    // Another process of this database asked for the window.
    void onWindowActivated();

private Q_SLOTS:
    void onLockRequested();
    void onChangeDatabaseRequested();

private:
    GuiApplication* const application_;  // Not owned.
    QString program_;
    std::unique_ptr<MainWindow> main_window_;
};

#endif  // CLIENT_APP_MAIN_WINDOW_HOST_H
