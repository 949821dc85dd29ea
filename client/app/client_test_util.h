#ifndef CLIENT_APP_CLIENT_TEST_UTIL_H
#define CLIENT_APP_CLIENT_TEST_UTIL_H

#include "base/crypto/os_crypt.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class Database;

namespace test
{

// The program's environment with |home| as its home and data, settings and runtime folders, so
// that no real address book or setting is touched; the whole log goes to standard error.
QProcessEnvironment clientEnvironment(const QTemporaryDir& home);

// Makes an address book with the master password "Secret123" in |home|'s data folder, as an
// earlier run of the program would have left it. |remember| keeps its key on "this computer";
// with |machine| the id of another computer, the kept key is one this computer cannot use.
// |fill| (when given) writes more into it while it is open and unlocked. Leaves nothing selected
// in the calling process.
QString makeDatabase(const QTemporaryDir& home, bool remember,
                     OSCrypt::HardwareIdSource machine = nullptr,
                     const std::function<void(Database& database)>& fill = {});

// Opens the address book |id| that makeDatabase made in |home| with its master password and hands
// it to |read|. Leaves nothing selected in the calling process.
void readDatabase(const QTemporaryDir& home, const QString& id,
                  const std::function<void(Database& database)>& read);

// A run of the program that goes on while the test watches its log (standard output and error
// together); ended by its own pid when the object goes.
class ClientRun
{
public:
    ClientRun(const QProcessEnvironment& environment, const QStringList& arguments = {});
    ~ClientRun();

    // Whether the log shows |text| |count| times within |timeout_ms|.
    bool waitForLog(const QByteArray& text, qsizetype count = 1, int timeout_ms = 20000);
    // The exit code; -1 after a crash or when the program still runs after |timeout_ms|.
    int waitForExit(int timeout_ms = 20000);

    const QByteArray& output() const { return output_; }
    qint64 pid() const { return process_.processId(); }

private:
    QProcess process_;
    QByteArray output_;
};

}  // namespace test

#endif  // CLIENT_APP_CLIENT_TEST_UTIL_H
