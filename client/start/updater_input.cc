#include "client/start/updater_input.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// static
SecureString UpdaterInput::readPassword(QIODevice* input)
{
    // Byte by byte: readLine() on the standard input's stream ends the line at a NUL byte and
    // drops the rest of it.
    QByteArray line;
    char c = 0;
    while (input && input->getChar(&c) && c != '\n') line.append(c);
    SecureString password(QString::fromUtf8(line));
    line.fill('\0');
    return password;
}
