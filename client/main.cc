// The client's entry point: starts logging, hands the process to its start-up mode, and ends
// logging once that mode has returned.

#include "base/logging.h"
#include "client/app/client_mode.h"

int main(int argc, char* argv[])
{
    const bool logging_started = initLogging();

    const int result = ClientMode::run(argc, argv);

    if (logging_started)
        shutdownLogging();
    return result;
}
