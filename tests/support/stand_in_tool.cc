#include "tests/support/stand_in_tool.h"

#include "tests/support/test_util.h"

#include <QDir>
#include <QFile>

namespace test
{

namespace
{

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
    valid_ = QFile::copy(sourceDir() + QStringLiteral("/tests/support/stand_in_tool.sh"), path_) &&
             QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::ExeOther);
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
