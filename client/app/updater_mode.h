#ifndef CLIENT_APP_UPDATER_MODE_H
#define CLIENT_APP_UPDATER_MODE_H

struct StartCommand;

// The elevated updater the client starts to install an update or to edit the update server.
// Main thread; owns nothing beyond the call.
class UpdaterMode
{
public:
    static int run(const StartCommand& command);

private:
    UpdaterMode() = delete;
};

#endif  // CLIENT_APP_UPDATER_MODE_H
