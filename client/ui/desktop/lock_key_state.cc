#include "client/ui/desktop/lock_key_state.h"

#include "base/logging.h"

#include <X11/XKBlib.h>

quint32 readLockKeyFlags()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        LOG(LS_ERROR) << "XOpenDisplay failed";
        return 0;
    }
    unsigned int state = 0;
    XkbGetIndicatorState(display, XkbUseCoreKbd, &state);
    XCloseDisplay(display);
    // Bit 0 is Caps Lock and bit 1 Num Lock, the first two indicators.
    return state & 0x3;
}
