#ifndef CLIENT_START_UPDATER_INPUT_H
#define CLIENT_START_UPDATER_INPUT_H

#include "base/crypto/secure_string.h"

#include <QtGlobal>

#include <optional>

class QIODevice;

// What the elevated updater reads from its standard input: the proxy password the client writes
// into the pipe when the proxy names a user. Kept apart from the updater's dialogs so that the
// bytes crossing the privilege boundary can be read, and fuzzed, without the composition root.
// Any thread; owns nothing.
class UpdaterInput
{
public:
    // Far beyond any proxy's password; the line comes from the unprivileged side of the pipe.
    static constexpr qsizetype kMaxPasswordBytes = 64 * 1024;

    // One line up to the first line feed or the end of |input|, as UTF-8; empty for a null
    // device. Nothing when the line runs past kMaxPasswordBytes (the rest is left unread).
    static std::optional<SecureString> readPassword(QIODevice* input);

private:
    UpdaterInput() = delete;
};

#endif  // CLIENT_START_UPDATER_INPUT_H
