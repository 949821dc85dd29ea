#include "client/app/display_check.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstring>

#include <xcb/xcb.h>

namespace
{

// The platform Qt would take first: the start of QT_QPA_PLATFORM's list, without options.
QByteArray chosenPlatform(int argc, char* argv[])
{
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return QByteArray(argv[i + 1]);
    }
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const qsizetype end = platform.indexOf(';');
    if (end >= 0)
        platform.truncate(end);
    const qsizetype options = platform.indexOf(':');
    if (options >= 0)
        platform.truncate(options);
    return platform.trimmed();
}

}  // namespace

// static
bool DisplayCheck::isAvailable(int argc, char* argv[])
{
    const QByteArray platform = chosenPlatform(argc, argv);
    if (!platform.isEmpty() && platform != "xcb")
        return true;
    // Without a choice, a Wayland session may give Qt its own platform.
    if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

// static
const char* DisplayCheck::message()
{
    return QT_TRANSLATE_NOOP("Client",
                             "Unable to open the display. Fyrel Client needs a "
                             "graphical desktop session.");
}
