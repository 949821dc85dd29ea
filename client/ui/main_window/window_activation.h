#ifndef CLIENT_UI_MAIN_WINDOW_WINDOW_ACTIVATION_H
#define CLIENT_UI_MAIN_WINDOW_WINDOW_ACTIVATION_H

#include <QByteArray>

// The single-instance message by which a second process of the same database asks the first to
// bring its window (or, while locked, its unlock dialog) to the front. Only the beginning of a
// message is compared, so a longer message from a newer release still activates. GUI thread.
class WindowActivation
{
public:
    static QByteArray message();
    static bool isActivation(const QByteArray& message);

    // Sends the message to the process that owns the current instance key.
    static void send();

private:
    WindowActivation() = delete;
};

#endif  // CLIENT_UI_MAIN_WINDOW_WINDOW_ACTIVATION_H
