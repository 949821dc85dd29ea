#include "client/ui/main_window/window_activation.h"

#include "base/gui/gui_application.h"

namespace
{

constexpr char kActivateWindow[] = "activate_window";

}  // namespace

// static
QByteArray WindowActivation::message()
{
    // The bytes without the terminating zero.
    return QByteArray(kActivateWindow, sizeof(kActivateWindow) - 1);
}

// static
bool WindowActivation::isActivation(const QByteArray& message)
{
    return message.startsWith(WindowActivation::message());
}

// static
void WindowActivation::send()
{
    GuiApplication* application = GuiApplication::instance();
    if (application)
        application->sendMessage(message());
}
