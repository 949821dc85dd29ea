/*
 * Matches the argument list against two exact shapes, a lone "--mcp" and the updater's two or
 * three arguments in fixed order, and leaves everything else as the ordinary client.
 */
#include "client/start/start_command.h"

#include <cstring>

namespace
{

// The value after |prefix|, or empty when the argument does not begin with it.
QString valueAfter(const QByteArray& argument, const char* prefix)
{
    const size_t length = std::strlen(prefix);
    if (argument.size() < qsizetype(length) ||
        std::strncmp(argument.constData(), prefix, length) != 0)
    {
        // A missing prefix and a prefix with nothing after it look alike to the caller, so
        // "--channel=" counts as no channel.
        return QString();
    }
    return QString::fromLocal8Bit(argument.mid(qsizetype(length)));
}

}  // namespace

// static
StartCommand StartCommand::classify(const QList<QByteArray>& arguments)
{
    StartCommand command;

    if (arguments.size() == 1 && arguments.front() == "--mcp")
    {
        command.mode = Mode::MCP;
        return command;
    }

    // The size test also guards the at() calls below, which require an existing index.
    if (arguments.size() == 2 || arguments.size() == 3)
    {
        const bool update_server = arguments.at(0) == "--update-server";
        const QString channel = valueAfter(arguments.at(0), "--channel=");
        const QString locale = valueAfter(arguments.at(1), "--locale=");
        if ((update_server || !channel.isEmpty()) && !locale.isEmpty())
        {
            command.mode = Mode::UPDATER;
            command.update_server = update_server;
            command.channel = channel;
            command.locale = locale;
            if (arguments.size() == 3)
            {
                // Set by the number of arguments alone, so an empty proxy_argument can still come
                // with has_proxy true.
                command.has_proxy = true;
                // Whatever it begins with, the decoder judges it.
                command.proxy_argument = valueAfter(arguments.at(2), "--proxy=");
            }
        }
    }
    return command;
}

// static
StartCommand StartCommand::classify(int argc, char* argv[])
{
    QList<QByteArray> arguments;
    // Starts at 1 to skip the program's name; an argc of 0 or 1 gives an empty list and so the
    // client.
    for (int i = 1; i < argc; ++i) arguments.append(QByteArray(argv[i]));
    return classify(arguments);
}
