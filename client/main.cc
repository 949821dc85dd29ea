// The client's entry point: starts logging, hands the process to the start-up mode its command
// line asks for, and ends logging once that mode has returned.

#include "base/logging.h"
#include "client/app/bridge_mode.h"
#include "client/app/client_mode.h"
#include "client/start/start_command.h"
#include "client/app/updater_mode.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    const bool logging_started = initLogging();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    int result = 0;
    const StartCommand command = StartCommand::classify(argc, argv);
    switch (command.mode)
    {
        case StartCommand::Mode::MCP:
            result = BridgeMode::run(argc, argv);
            break;
        case StartCommand::Mode::UPDATER:
            result = UpdaterMode::run(command, argc, argv);
            break;
        case StartCommand::Mode::CLIENT:
            result = ClientMode::run(argc, argv);
            break;
    }

    if (logging_started)
        shutdownLogging();
    return result;
}
