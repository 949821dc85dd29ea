#ifndef TESTS_SUPPORT_ONE_SHOT_CLIPBOARD_OWNER_H
#define TESTS_SUPPORT_ONE_SHOT_CLIPBOARD_OWNER_H

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace test
{

// A program owning the X CLIPBOARD that serves its text once and quits, as an application does
// that quit after copying: real xclip with "-loops 1" on the given display. Asking it for its
// targets does not count as the one time. Killed (by its own pid, via QProcess) when the object
// goes.
class OneShotClipboardOwner
{
public:
    OneShotClipboardOwner(const QString& display, const QByteArray& text);
    ~OneShotClipboardOwner();

    // Waits until it owns the clipboard and offers text.
    bool waitUntilOwner();
    // Waits until it has served its text and quit.
    bool waitUntilServed();

private:
    QString display_;
    QProcess process_;
};

}  // namespace test

#endif  // TESTS_SUPPORT_ONE_SHOT_CLIPBOARD_OWNER_H
