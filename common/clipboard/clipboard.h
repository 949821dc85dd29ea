#ifndef COMMON_CLIPBOARD_CLIPBOARD_H
#define COMMON_CLIPBOARD_CLIPBOARD_H

#include "common/clipboard/local_file_entry.h"
#include "messages/desktop_clipboard.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <array>
#include <string_view>

// The local side of a desktop session's shared clipboard, independent of the platform: decides
// which formats may leave or enter the local clipboard (supported types only, by priority, at
// most 2 MiB in all) and reports changes of the local clipboard by signal. A back end watches
// and writes the platform's clipboard; create() builds the X11 one.
//
// Lives on the GUI thread, as a child of the desktop window.
class Clipboard : public QObject
{
    Q_OBJECT

public:
    static constexpr char kMimeTypeFileList[] = "file-list";
    static constexpr char kMimeTypeTextUtf8[] = "text/plain; charset=UTF-8";
    static constexpr char kMimeTypeTextHtml[] = "text/html";
    static constexpr char kMimeTypeTextRtf[] = "text/rtf";
    static constexpr char kMimeTypeTextCsv[] = "text/csv";
    static constexpr char kMimeTypeImagePng[] = "image/png";
    static constexpr char kMimeTypeImageSvg[] = "image/svg+xml";

    // The types that may pass the sanitiser; "file-list" is not one of them.
    static constexpr std::array<std::string_view, 6> kSupportedMimeTypes = {
        kMimeTypeTextUtf8, kMimeTypeTextHtml, kMimeTypeTextRtf,
        kMimeTypeTextCsv,  kMimeTypeImagePng, kMimeTypeImageSvg};

    // Inclusive limit on the data of the formats one sanitised event keeps.
    static constexpr size_t kMaxEventDataSize = 2097152;

    explicit Clipboard(QObject* parent = nullptr);

    // The X11 back end, owned by |parent|; inert until start().
    static Clipboard* create(QObject* parent);

    // The first format of |event| whose MIME type is exactly |mime_type|, or null.
    static const proto::clipboard::Event_Format* findFormat(const proto::clipboard::Event& event,
                                                            std::string_view mime_type);

public Q_SLOTS:
    // Starts watching the local clipboard; called once, after the signals are connected.
    void start();
    // Puts the host's clipboard into the local one, sanitised; an event with nothing left is
    // logged and changes nothing.
    void injectClipboardEvent(const proto::clipboard::Event& event);
    void clearClipboard();
    // Chunks of a remote clipboard file; back ends that offer files take them.
    virtual void addFileData(int file_index, const QByteArray& data, bool is_last);

Q_SIGNALS:
    // The local clipboard's new content, sanitised, never without formats.
    void sig_clipboardEvent(const proto::clipboard::Event& event);
    void sig_localFileListChanged(const QList<LocalFileEntry>& files);
    void sig_fileDataRequest(int file_index);

protected:
    // Starts watching the platform's clipboard.
    virtual void init() = 0;
    // Makes |event| the platform clipboard's content; no formats means: clear it.
    virtual void setData(const proto::clipboard::Event& event) = 0;

    // The back end reports the local clipboard's content.
    void onData(proto::clipboard::Event&& event);
};

#endif  // COMMON_CLIPBOARD_CLIPBOARD_H
