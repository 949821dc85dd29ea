#include "base/gui/gui_test_util.h"

#include "tests/support/test_util.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace test
{

QString guiChildPath()
{
    return QStringLiteral(FYREL_GUI_TEST_CHILD);
}

QProcessEnvironment guiChildEnvironment(const QString& temp_dir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp_dir);
    environment.insert(QStringLiteral("FYREL_LOG_TO_FILE"), QStringLiteral("0"));
    environment.insert(QStringLiteral("FYREL_LOG_TO_STDOUT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("FYREL_LOG_LEVEL"), QStringLiteral("1"));
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

WindowManager::WindowManager(const QProcessEnvironment& environment, int timeout_ms)
{
    const QString ready = dir_.filePath(QStringLiteral("ready"));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral("openbox"),
                   {QStringLiteral("--sm-disable"), QStringLiteral("--replace"),
                    QStringLiteral("--startup"), QStringLiteral("/usr/bin/touch ") + ready});
    if (!dir_.isValid() || !process_.waitForStarted(timeout_ms))
        return;
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(ready) && process_.state() == QProcess::Running &&
           timer.elapsed() < timeout_ms)
    {
        QThread::msleep(20);
    }
    ready_ = QFile::exists(ready);
}

WindowManager::~WindowManager()
{
    process_.terminate();
    if (!process_.waitForFinished(5000))
    {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

GuiChild::GuiChild(const QStringList& arguments, const QProcessEnvironment& environment,
                   const QString& program)
    : process_(std::make_unique<QProcess>())
{
    process_->setProcessEnvironment(environment);
    process_->start(program, arguments);
    process_->waitForStarted(5000);
}

GuiChild::~GuiChild()
{
    kill();
}

void GuiChild::kill()
{
    if (process_->state() != QProcess::NotRunning)
    {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

void GuiChild::readLines()
{
    pending_.append(process_->readAllStandardOutput());
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0)
    {
        lines_.append(QString::fromUtf8(pending_.left(end)));
        pending_.remove(0, end + 1);
    }
}

QString GuiChild::errors()
{
    errors_ += QString::fromUtf8(process_->readAllStandardError());
    return errors_;
}

QString GuiChild::waitForLine(const QString& prefix, int timeout_ms)
{
    QString found;
    test::waitFor(
        [&]()
        {
            readLines();
            for (const QString& line : std::as_const(lines_))
            {
                if (line.startsWith(prefix))
                {
                    found = line;
                    return true;
                }
            }
            return process_->state() == QProcess::NotRunning && process_->bytesAvailable() == 0;
        },
        std::chrono::milliseconds(timeout_ms));
    return found;
}

QMap<QString, QString> GuiChild::results() const
{
    QMap<QString, QString> map;
    for (const QString& line : lines_)
    {
        if (!line.startsWith(QLatin1String("RESULT ")))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() >= 3)
            map.insert(parts[1], parts.mid(2).join(QLatin1Char(' ')));
    }
    return map;
}

bool GuiChild::waitForError(const QString& text, int timeout_ms)
{
    return test::waitFor([&]() { return errors().contains(text); },
                         std::chrono::milliseconds(timeout_ms));
}

int GuiChild::waitForExit(int timeout_ms)
{
    if (!process_->waitForFinished(timeout_ms))
        return -1;
    readLines();
    errors();
    if (process_->exitStatus() != QProcess::NormalExit)
        return -1;
    return process_->exitCode();
}

void GuiChild::writeLine(const QByteArray& line)
{
    process_->write(line + '\n');
    process_->waitForBytesWritten(1000);
}

void GuiChild::closeInput()
{
    process_->closeWriteChannel();
}

}  // namespace test
