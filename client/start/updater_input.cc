#include "client/start/updater_input.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// static
std::optional<SecureString> UpdaterInput::readPassword(QIODevice* input)
{
    // Byte by byte: readLine() on the standard input's stream ends the line at a NUL byte and
    // drops the rest of it. The buffer is reserved whole so that growing it leaves no copy of
    // the secret behind in freed memory.
    QByteArray line;
    line.reserve(kMaxPasswordBytes);
    bool too_long = false;
    char c = 0;
    while (input && input->getChar(&c) && c != '\n')
    {
        if (line.size() == kMaxPasswordBytes)
        {
            too_long = true;
            break;
        }
        line.append(c);
    }
    std::optional<SecureString> password;
    if (!too_long)
        password.emplace(QString::fromUtf8(line));
    line.fill('\0');
    return password;
}
