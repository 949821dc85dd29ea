#ifndef TESTS_SUPPORT_STAND_IN_TOOL_H
#define TESTS_SUPPORT_STAND_IN_TOOL_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace test
{

// A system program played by a small shell script (see stand_in_tool.cc): a copy named like
// the program in a test's folder, which records its arguments, environment and standard input
// and exits as the test tells it. One per program; the folder belongs to the test.
class StandInTool
{
public:
    StandInTool(const QString& dir, const QString& name);

    QString path() const { return path_; }
    bool isValid() const { return valid_; }

    // "crash" or a number.
    void setExit(const QString& code);
    // A shell script run while the program "works".
    void setHook(const QByteArray& script);

    // True once a run has recorded everything; waits up to |timeout| (the program may run
    // detached from the test).
    bool waitForRun(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool hasRun() const;
    // Forgets the last run.
    void reset();

    // The last run's arguments with the program's own path first.
    QStringList arguments() const;
    QMap<QString, QString> environment() const;
    QByteArray input() const;

private:
    QByteArray read(const char* suffix) const;

    QString path_;
    bool valid_ = false;
};

}  // namespace test

#endif  // TESTS_SUPPORT_STAND_IN_TOOL_H
