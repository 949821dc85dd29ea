#ifndef CLIENT_UI_DESKTOP_HOST_OS_H
#define CLIENT_UI_DESKTOP_HOST_OS_H

// The host's operating system as the desktop window reads it from the host's capability flags.
// The numbers are logged and stay fixed.
enum class HostOs : int
{
    UNKNOWN = 0,
    WINDOWS = 1,
    MACOS = 2,
    LINUX = 3,
    ANDROID = 4
};

#endif  // CLIENT_UI_DESKTOP_HOST_OS_H
