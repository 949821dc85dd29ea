#ifndef CLIENT_START_UPDATER_INPUT_H
#define CLIENT_START_UPDATER_INPUT_H

#include "base/crypto/secure_string.h"

class QIODevice;

// What the elevated updater reads from its standard input: the proxy password the client writes
// into the pipe when the proxy names a user. Kept apart from the updater's dialogs so that the
// bytes crossing the privilege boundary can be read, and fuzzed, without the composition root.
// Any thread; owns nothing.
class UpdaterInput
{
public:
    // One line up to the first line feed or the end of |input|, as UTF-8; empty for a null
    // device.
    static SecureString readPassword(QIODevice* input);

private:
    UpdaterInput() = delete;
};

#endif  // CLIENT_START_UPDATER_INPUT_H
