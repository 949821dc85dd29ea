#ifndef CLIENT_APP_APPLICATION_H
#define CLIENT_APP_APPLICATION_H

#include "base/gui/gui_application.h"

// The client's application object: names, icon, locale and theme, the move of the old address
// book, the workers that live as long as the process, and the activation request of a second
// process. Made once by the client mode on the main (GUI) thread and alive until it ends.
class Application : public GuiApplication
{
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    ~Application() override;

    static Application* instance();

    bool isMigrationFailed() const { return migration_failed_; }
    void loadSettings();
    void activateWindow();

Q_SIGNALS:
    void sig_windowActivated();

private Q_SLOTS:
    void onMessageReceived(const QByteArray& message);

private:
    void doApplyLocale();

    bool migration_failed_ = false;
};

#endif  // CLIENT_APP_APPLICATION_H
