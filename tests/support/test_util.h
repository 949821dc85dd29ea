#ifndef TESTS_SUPPORT_TEST_UTIL_H
#define TESTS_SUPPORT_TEST_UTIL_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

class QProcess;

namespace test
{

// The source tree and the build tree, as CTest tells the test (falls back to the build-time
// paths when the test is started by hand).
QString sourceDir();
QString binaryDir();

// Runs the Qt event loop until |condition| holds or |timeout| passes; returns the condition.
bool waitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Compiles |ts_text| (the XML of a Qt translation source) with lrelease into |qm_path|; true on
// success. Lets a test load a translation of its own making.
bool compileTranslation(const QByteArray& ts_text, const QString& qm_path);

// The compiled translation of the program for |locale| ("de", "ru") in the build tree.
QString builtTranslation(const QString& locale);

// What |action| wrote to standard error, where ERROR lines go when no log file is set.
std::string errorOutput(const std::function<void()>& action);

// Debian's own Python, which has the reference modules the cross-checks need.
QString python3();

// What /etc/hosts says about "localhost" on Debian machines: the stock file maps it to both
// loopbacks (and lookups give ::1 first); many machines map it to 127.0.0.1 alone.
enum class HostsLayout
{
    DUAL_STACK,
    IPV4_ONLY
};

// Runs the cases of this test executable that |filter| selects in a child process that sees
// |layout| as its /etc/hosts: a private mount namespace with a file of ours bind-mounted over
// it, so the machine and every other process keep their own. Fails the calling test when the
// child fails or its lookups do not give the layout's first address; skips it where no private
// mount namespace can be made (that needs root, which CI has).
void runWithHostsLayout(HostsLayout layout, const QString& filter);

// The user nobody, whom tests run as root hand their unprivileged parts to.
inline constexpr unsigned kNobody = 65534;

// Starts |program| with |arguments| as the user |uid| (its group alike, no other groups) through
// setpriv. The program is opened here and started through its open file: the checkout, and the
// build tree with it, may sit in a folder other users cannot enter (a private home folder).
// Nothing the child does as that user may read the checkout either.
void startAsUser(QProcess* process, unsigned uid, const QString& program,
                 const QStringList& arguments);

// Runs the cases of this test executable that |filter| selects in a child process of the user
// nobody (startAsUser), for code that acts differently in a privileged process; |environment| is
// added to the child's. Fails the calling test when the child fails.
void runAsNobody(const QString& filter, const QList<std::pair<QString, QString>>& environment = {});

}  // namespace test

#endif  // TESTS_SUPPORT_TEST_UTIL_H
