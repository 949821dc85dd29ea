#ifndef COMMON_CLIPBOARD_CLIPBOARD_X11_H
#define COMMON_CLIPBOARD_CLIPBOARD_X11_H

#include "base/linux/x_server_clipboard.h"
#include "common/clipboard/clipboard.h"

#include <QByteArray>

#include <chrono>
#include <memory>

class QSocketNotifier;
class QTimer;

// The clipboard back end of an X11 desktop: opens an X connection of its own (not the
// toolkit's), pumps its events into the selection engine, gives the engine its tick, and
// translates between event formats and X selection targets.
//
// Lives on the GUI thread as a child of the desktop window; owns the connection and the engine.
class ClipboardX11 final : public Clipboard
{
    Q_OBJECT

public:
    // Where and how fast; tests point it at their own display and shorten the durations.
    struct Options
    {
        // Empty: the display the environment names.
        QByteArray display_name;
        std::chrono::milliseconds tick_interval{1000};
        XServerClipboard::Limits limits;
    };

    // The target names fetched from other owners, in order of preference.
    static const std::vector<std::string>& captureTargets();

    explicit ClipboardX11(QObject* parent = nullptr);
    ClipboardX11(const Options& options, QObject* parent);
    ~ClipboardX11() override;

    // What X clients are offered for |event|: its text as UTF8_STRING and the other supported
    // types under their own names, the first format of each type.
    static XServerClipboard::FormatMap targetsFromEvent(const proto::clipboard::Event& event);
    // The event a captured X clipboard gives, before sanitising.
    static proto::clipboard::Event eventFromTargets(const XServerClipboard::FormatMap& targets);

protected:
    void init() override;
    void setData(const proto::clipboard::Event& event) override;

private:
    void onClipboardChanged(XServerClipboard::FormatMap&& targets);
    void pumpXEvents();

    const Options options_;
    std::unique_ptr<XServerClipboard> engine_;
    QSocketNotifier* notifier_ = nullptr;  // Child of this object.
    QTimer* timer_ = nullptr;              // Child of this object.
    Display* display_ = nullptr;           // Owned.
};

#endif  // COMMON_CLIPBOARD_CLIPBOARD_X11_H
