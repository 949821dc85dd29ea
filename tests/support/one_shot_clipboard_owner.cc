/*
 * Runs xclip as a clipboard owner that serves its text once and then exits. The constructor starts
 * it and hands over the text, waitUntilOwner polls until the display offers text, and
 * waitUntilServed takes the end of the process as the sign of the paste.
 */
#include "tests/support/one_shot_clipboard_owner.h"

#include "tests/support/test_util.h"

#include <QProcessEnvironment>

using namespace std::chrono_literals;

namespace test
{

namespace
{

QProcessEnvironment displayEnvironment(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

}  // namespace

OneShotClipboardOwner::OneShotClipboardOwner(const QString& display, const QByteArray& text)
    : display_(display)
{
    process_.setProcessEnvironment(displayEnvironment(display));
    // -quiet keeps xclip in the foreground; otherwise it would fork and |process_| would end at
    // once.
    process_.start(QStringLiteral("xclip"),
                   {QStringLiteral("-i"), QStringLiteral("-quiet"), QStringLiteral("-selection"),
                    QStringLiteral("clipboard"), QStringLiteral("-loops"), QStringLiteral("1")});
    if (process_.waitForStarted(5000))
    {
        process_.write(text);
        // xclip reads its text up to end of file before it claims the selection.
        process_.closeWriteChannel();
    }
}

OneShotClipboardOwner::~OneShotClipboardOwner()
{
    if (process_.state() != QProcess::NotRunning)
    {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool OneShotClipboardOwner::waitUntilOwner()
{
    return waitFor(
        [this]()
        {
            QProcess targets;
            targets.setProcessEnvironment(displayEnvironment(display_));
            targets.start(
                QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                 QStringLiteral("-t"), QStringLiteral("TARGETS")});
            targets.waitForFinished(5000);
            // Another owner could offer UTF8_STRING as well, so this xclip must also still be
            // running.
            return process_.state() == QProcess::Running &&
                   targets.readAllStandardOutput().contains("UTF8_STRING");
        },
        10s);
}

bool OneShotClipboardOwner::waitUntilServed()
{
    // A process that never started is not running either, so call waitUntilOwner() first and check
    // its result.
    return waitFor([this]() { return process_.state() == QProcess::NotRunning; }, 10s);
}

}  // namespace test
