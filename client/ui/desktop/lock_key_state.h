#ifndef CLIENT_UI_DESKTOP_LOCK_KEY_STATE_H
#define CLIENT_UI_DESKTOP_LOCK_KEY_STATE_H

#include <QtGlobal>

// The Caps Lock (1) and Num Lock (2) indicators of this computer's core keyboard, read from the
// X server over a display connection opened for the question; 0 when there is no display.
// Any thread: the connection is its own.
quint32 readLockKeyFlags();

#endif  // CLIENT_UI_DESKTOP_LOCK_KEY_STATE_H
