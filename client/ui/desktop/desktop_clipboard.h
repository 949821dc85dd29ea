#ifndef CLIENT_UI_DESKTOP_DESKTOP_CLIPBOARD_H
#define CLIENT_UI_DESKTOP_DESKTOP_CLIPBOARD_H

#include "common/clipboard/clipboard.h"
#include "common/clipboard/local_file_entry.h"
#include "messages/desktop_clipboard.pb.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class ClipboardFileTransfer;

// Joins the local clipboard and the clipboard file transfer to a desktop session: clipboard
// contents go both ways on the clipboard channel, the data of files copied through the clipboard
// on the file-data channel. Nothing moves while the session's configuration has the clipboard
// off, file lists pass only when the host announced that it takes them, and the events are
// counted each way for the statistics (the counts outlive reconnections).
//
// GUI thread; a child of the desktop window, which calls the steps from its session hooks and
// sends what sig_sendMessage gives.
class DesktopClipboard : public QObject
{
    Q_OBJECT

public:
    static constexpr quint8 kClipboardChannel = 6;
    static constexpr quint8 kFileChannel = 10;

    using Factory = std::function<Clipboard*(QObject* parent)>;

    // |enabled| tells whether the session's configuration has the clipboard on, at the time of
    // each event. |factory| makes the local clipboard (null when it cannot be had).
    DesktopClipboard(std::function<bool()> enabled, Factory factory, QObject* parent);
    ~DesktopClipboard() override;

    // Each connection attempt: a new local clipboard while the clipboard is on, none while off.
    void onRegisterWorkers();
    // Each session start: a new file transfer, so transfers in progress end with the session.
    void onSessionStarted();

    void setHostFileClipboard(bool supported) { host_file_clipboard_ = supported; }
    bool hostFileClipboard() const { return host_file_clipboard_; }

    int eventsRead() const { return events_read_; }
    int eventsSent() const { return events_sent_; }
    Clipboard* clipboard() const { return clipboard_; }

public Q_SLOTS:
    void onClipboardMessage(const QByteArray& buffer);
    void onFileMessage(const QByteArray& buffer);

Q_SIGNALS:
    void sig_sendMessage(quint8 channel_id, const QByteArray& buffer);

private:
    void readClipboardEvent(const proto::clipboard::Event& event);
    void onClipboardEvent(const proto::clipboard::Event& event);
    void onLocalFileListChanged(const QList<LocalFileEntry>& files);
    void onFileDataRequest(int file_index);

    const std::function<bool()> enabled_;
    const Factory factory_;
    QPointer<Clipboard> clipboard_;                   // A child, released with deleteLater.
    ClipboardFileTransfer* file_transfer_ = nullptr;  // A child; none before the first session.
    bool host_file_clipboard_ = false;
    int events_read_ = 0;
    int events_sent_ = 0;

    Q_DISABLE_COPY(DesktopClipboard)
};

#endif  // CLIENT_UI_DESKTOP_DESKTOP_CLIPBOARD_H
