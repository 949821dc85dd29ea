#ifndef CLIENT_UI_DESKTOP_KEY_COMBINATIONS_H
#define CLIENT_UI_DESKTOP_KEY_COMBINATIONS_H

#include "client/ui/desktop/host_os.h"

#include <QKeyCombination>
#include <QList>

// One entry of the key-combination menu: the text shown (Latin-1, never translated: these are
// the names printed on the host's keys) and what is pressed on the host.
struct KeyCombination
{
    const char* text;
    QKeyCombination combination;
};

// The combinations the local keyboard cannot send by itself (the desktop would take them), by
// the host's operating system. Cmd goes out as Meta, Option as Alt.
class KeyCombinations
{
public:
    // Empty for a host whose system is unknown and for one that has no such keys.
    static QList<KeyCombination> forHost(HostOs os);

    // The value an entry carries as its data, and back.
    static int toData(QKeyCombination combination) { return combination.toCombined(); }
    static QKeyCombination fromData(int data) { return QKeyCombination::fromCombined(data); }

private:
    KeyCombinations() = delete;
};

#endif  // CLIENT_UI_DESKTOP_KEY_COMBINATIONS_H
