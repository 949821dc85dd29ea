#include "tests/support/stand_in_tool.h"

#include "tests/support/test_util.h"

#include <QDir>
#include <QFile>

namespace test
{

namespace
{

// Stands in for a system program (apt-get, dnf, systemd-run, pkexec) in tests. Written into
// a test's folder under the program's name, it records how it was started beside itself:
//   <name>.argv   the arguments, $0 first, each ended by a NUL byte
//   <name>.env    the environment, each variable ended by a NUL byte
//   <name>.stdin  everything it read from its standard input
// then runs <name>.hook with sh when the test put one there, and ends as <name>.exit says:
// a number is the exit code, "crash" kills it with SIGSEGV; no file means 0.
// It is written from here rather than copied from the checkout: a test that drops its rights
// (runs as the user nobody) may not read the checkout, which can sit in a private home folder.
constexpr char kScript[] = R"sh(#!/bin/sh
dir=$(dirname "$0")
name=$(basename "$0")
out="$dir/$name"
printf '%s\0' "$0" "$@" > "$out.argv.part"
env -0 > "$out.env.part"
cat > "$out.stdin.part"
mv "$out.env.part" "$out.env"
mv "$out.stdin.part" "$out.stdin"
if [ -f "$out.hook" ]; then
  sh "$out.hook"
fi
# Last, so that a test waiting for it sees the rest complete.
mv "$out.argv.part" "$out.argv"
code=0
if [ -f "$out.exit" ]; then
  code=$(cat "$out.exit")
fi
if [ "$code" = "crash" ]; then
  kill -SEGV $$
fi
exit "$code"
)sh";

QStringList splitNul(const QByteArray& data)
{
    QStringList list;
    for (const QByteArray& item : data.split('\0')) list.append(QString::fromLocal8Bit(item));
    if (!list.isEmpty() && list.last().isEmpty())
        list.removeLast();
    return list;
}

}  // namespace

StandInTool::StandInTool(const QString& dir, const QString& name) : path_(QDir(dir).filePath(name))
{
    QFile::remove(path_);
    QFile file(path_);
    valid_ = file.open(QIODevice::WriteOnly) &&
             file.write(kScript, sizeof(kScript) - 1) == qint64(sizeof(kScript) - 1) &&
             file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                 QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                 QFile::ExeOther);
    // Closed before anyone runs it: a file still open for writing cannot be executed.
    file.close();
    valid_ = valid_ && file.error() == QFileDevice::NoError;
}

void StandInTool::setExit(const QString& code)
{
    QFile file(path_ + QStringLiteral(".exit"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(code.toUtf8());
}

void StandInTool::setHook(const QByteArray& script)
{
    QFile file(path_ + QStringLiteral(".hook"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(script);
}

bool StandInTool::hasRun() const
{
    return QFile::exists(path_ + QStringLiteral(".argv"));
}

bool StandInTool::waitForRun(std::chrono::milliseconds timeout) const
{
    return waitFor([this]() { return hasRun(); }, timeout);
}

void StandInTool::reset()
{
    for (const char* suffix : {".argv", ".env", ".stdin"})
        QFile::remove(path_ + QLatin1String(suffix));
}

QByteArray StandInTool::read(const char* suffix) const
{
    QFile file(path_ + QLatin1String(suffix));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList StandInTool::arguments() const
{
    return splitNul(read(".argv"));
}

QMap<QString, QString> StandInTool::environment() const
{
    QMap<QString, QString> map;
    for (const QString& item : splitNul(read(".env")))
    {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        if (equals > 0)
            map.insert(item.left(equals), item.mid(equals + 1));
    }
    return map;
}

QByteArray StandInTool::input() const
{
    return read(".stdin");
}

}  // namespace test
