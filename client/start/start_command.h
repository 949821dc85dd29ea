#ifndef CLIENT_START_START_COMMAND_H
#define CLIENT_START_START_COMMAND_H

#include <QByteArray>
#include <QList>
#include <QString>

// Which of the program's three uses a command line asks for, decided before anything else is
// built. A value; any thread.
struct StartCommand
{
    enum class Mode
    {
        CLIENT = 0,
        MCP = 1,
        UPDATER = 2
    };

    Mode mode = Mode::CLIENT;
    // Updater only.
    bool update_server = false;
    QString channel;
    QString locale;
    bool has_proxy = false;
    QString proxy_argument;

    // |arguments| without the program's own name.
    static StartCommand classify(const QList<QByteArray>& arguments);
    static StartCommand classify(int argc, char* argv[]);
};

#endif  // CLIENT_START_START_COMMAND_H
