// Writes the system settings file given on the command line and exits 0 when sync() succeeded.
// The tests start it as an ordinary user to see the write refused.

#include "client/storage/system_settings.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    SystemSettings settings(QString::fromLocal8Bit(argv[1]));
    settings.setUpdateServer("updates.example");
    return settings.sync() ? 0 : 1;
}
