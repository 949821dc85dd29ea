// Stores an update server in the system settings file of the folder given and writes it with
// sync(); exits 0 when sync() reported success. Used by system_settings_test.cc to run the write
// under another user id.

#include "client/settings/system_settings.h"

#include <QString>

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 2;

    SystemSettings settings(QString::fromLocal8Bit(argv[1]));
    settings.setUpdateServer(QString::fromLocal8Bit(argv[2]));
    return settings.sync() ? 0 : 1;
}
