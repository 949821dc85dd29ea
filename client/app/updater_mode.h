#ifndef CLIENT_APP_UPDATER_MODE_H
#define CLIENT_APP_UPDATER_MODE_H

class QIODevice;
class SystemSettings;
struct StartCommand;

// The elevated updater the client starts to install an update or to edit the update server.
// Main thread; owns nothing beyond the call.
class UpdaterMode
{
public:
    // main()'s call: builds the GUI application on the X11 platform, applies the locale and runs
    // exec() with the process's standard input and the system-wide settings.
    static int run(const StartCommand& command, int& argc, char* argv[]);

    // The mode's work once the application exists. |input| carries the proxy password line when
    // the proxy names a user (read by UpdaterInput). 0 when the update was installed, 1 when not, 2
    // for a proxy argument that cannot be read.
    static int exec(const StartCommand& command, QIODevice* input, const SystemSettings& settings);

private:
    UpdaterMode() = delete;
};

#endif  // CLIENT_APP_UPDATER_MODE_H
