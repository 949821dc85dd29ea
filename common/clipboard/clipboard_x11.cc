#include "common/clipboard/clipboard_x11.h"

#include "base/logging.h"

#include <QSocketNotifier>
#include <QStringDecoder>
#include <QTimer>

// Last: Xlib's macros would clash with the Qt headers above.
#include <X11/Xlib.h>

namespace
{

// MIME types that travel under their own names as X targets.
constexpr const char* kMimeTargets[] = {Clipboard::kMimeTypeTextHtml, Clipboard::kMimeTypeTextRtf,
                                        Clipboard::kMimeTypeTextCsv, Clipboard::kMimeTypeImagePng,
                                        Clipboard::kMimeTypeImageSvg};

constexpr char kUtf8Target[] = "UTF8_STRING";
constexpr char kStringTarget[] = "STRING";

}  // namespace

// static
const std::vector<std::string>& ClipboardX11::captureTargets()
{
    static const std::vector<std::string> targets = []()
    {
        std::vector<std::string> result = {kUtf8Target, kStringTarget};
        for (const char* mime_type : kMimeTargets) result.push_back(mime_type);
        return result;
    }();
    return targets;
}

ClipboardX11::ClipboardX11(QObject* parent) : ClipboardX11(Options(), parent) {}

ClipboardX11::ClipboardX11(const Options& options, QObject* parent)
    : Clipboard(parent), options_(options)
{
}

ClipboardX11::~ClipboardX11()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Closing the connection also removes the engine's window on the server; errors that the
    // close still reports are the engine's to swallow, so it goes after.
    if (display_)
        XCloseDisplay(display_);
    display_ = nullptr;
    engine_.reset();
}

// static
XServerClipboard::FormatMap ClipboardX11::targetsFromEvent(const proto::clipboard::Event& event)
{
    XServerClipboard::FormatMap targets;
    if (const auto* text = findFormat(event, kMimeTypeTextUtf8))
        targets[kUtf8Target] = text->data();
    for (const char* mime_type : kMimeTargets)
    {
        if (const auto* format = findFormat(event, mime_type))
            targets[mime_type] = format->data();
    }
    return targets;
}

// static
proto::clipboard::Event ClipboardX11::eventFromTargets(const XServerClipboard::FormatMap& targets)
{
    proto::clipboard::Event event;

    std::string text;
    if (auto utf8 = targets.find(kUtf8Target); utf8 != targets.end())
    {
        text = utf8->second;
    }
    else if (auto latin = targets.find(kStringTarget); latin != targets.end())
    {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QByteArray bytes = QByteArray::fromStdString(latin->second);
        const QString decoded = decoder.decode(bytes);
        if (!decoder.hasError())
            text = latin->second;
        else
            text = QString::fromLatin1(bytes).toUtf8().toStdString();
    }
    if (!text.empty())
    {
        auto* format = event.add_format();
        format->set_mime_type(kMimeTypeTextUtf8);
        format->set_data(std::move(text));
    }

    for (const char* mime_type : kMimeTargets)
    {
        auto it = targets.find(mime_type);
        if (it == targets.end() || it->second.empty())
            continue;
        auto* format = event.add_format();
        format->set_mime_type(mime_type);
        format->set_data(it->second);
    }
    return event;
}

void ClipboardX11::init()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (display_)
        return;
    display_ =
        XOpenDisplay(options_.display_name.isEmpty() ? nullptr : options_.display_name.constData());
    if (!display_)
    {
        LOG(LS_ERROR) << "Couldn't open X display";
        return;
    }

    engine_ = std::make_unique<XServerClipboard>(options_.limits);
    engine_->init(display_, captureTargets(),
                  [this](XServerClipboard::FormatMap&& targets)
                  { onClipboardChanged(std::move(targets)); });

    notifier_ = new QSocketNotifier(ConnectionNumber(display_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ClipboardX11::pumpXEvents);

    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this,
            [this]()
            {
                pumpXEvents();
                engine_->onTick();
            });
    timer_->start(options_.tick_interval);

    pumpXEvents();
}

void ClipboardX11::setData(const proto::clipboard::Event& event)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!engine_)
        return;

    if (event.format_size() == 0)
    {
        // Owning the selections with nothing to offer empties the clipboard for X clients.
        engine_->setClipboard({});
        pumpXEvents();
        return;
    }

    XServerClipboard::FormatMap targets = targetsFromEvent(event);
    if (targets.empty())
        return;
    engine_->setClipboard(std::move(targets));
    pumpXEvents();
}

void ClipboardX11::onClipboardChanged(XServerClipboard::FormatMap&& targets)
{
    onData(eventFromTargets(targets));
}

void ClipboardX11::pumpXEvents()
{
    // XPending also flushes what the engine queued.
    while (XPending(display_))
    {
        XEvent event;
        XNextEvent(display_, &event);
        engine_->processXEvent(event);
    }
}
