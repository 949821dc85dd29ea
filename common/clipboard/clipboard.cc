/*
 * Filters clipboard content in both directions between a session and the platform's clipboard.
 * Remote events enter through injectClipboardEvent(), pass sanitizedEvent() and reach the back
 * end's setData(). Local changes come from the back end through onData(), pass the same filter and
 * leave as sig_clipboardEvent. An event without formats means "clear" to setData(), so an event
 * that the filter empties is stopped before it gets there, and clearClipboard() sends an empty one
 * on purpose.
 */
#include "common/clipboard/clipboard.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "common/clipboard/clipboard_x11.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Rank of a MIME type: lower ranks get the size budget first.
int formatPriority(const std::string& mime_type)
{
    // The position in this array is the rank. A new type needs an entry here and in
    // kSupportedMimeTypes: without the first it sorts last, without the second it is dropped.
    static constexpr std::string_view kRanked[] = {
        Clipboard::kMimeTypeFileList, Clipboard::kMimeTypeTextUtf8, Clipboard::kMimeTypeTextHtml,
        Clipboard::kMimeTypeTextRtf,  Clipboard::kMimeTypeTextCsv,  Clipboard::kMimeTypeImagePng,
        Clipboard::kMimeTypeImageSvg};
    for (int rank = 0; rank < static_cast<int>(std::size(kRanked)); ++rank)
    {
        if (mime_type == kRanked[rank])
            return rank;
    }
    return 7;
}

bool isSupported(const std::string& mime_type)
{
    return std::find(Clipboard::kSupportedMimeTypes.begin(), Clipboard::kSupportedMimeTypes.end(),
                     mime_type) != Clipboard::kSupportedMimeTypes.end();
}

// Supported, non-empty formats in priority order, one per type (the first), within the size
// budget. Used in both directions. The input's formats are moved out.
proto::clipboard::Event sanitizedEvent(proto::clipboard::Event&& event)
{
    // The pointers refer to formats inside the event, which must not gain or lose formats until
    // the loop below has moved them out.
    std::vector<proto::clipboard::Event_Format*> kept;
    for (proto::clipboard::Event_Format& format : *event.mutable_format())
    {
        if (isSupported(format.mime_type()))
            kept.push_back(&format);
    }
    // Stable, so formats of one type keep their order of arrival and the earliest usable one wins.
    std::stable_sort(
        kept.begin(), kept.end(),
        [](const proto::clipboard::Event_Format* left, const proto::clipboard::Event_Format* right)
        { return formatPriority(left->mime_type()) < formatPriority(right->mime_type()); });

    proto::clipboard::Event result;
    size_t total = 0;
    for (proto::clipboard::Event_Format* format : kept)
    {
        // Skipped before the duplicate check, so an empty format does not shut out a later filled
        // one of the same type.
        if (format->data().empty())
            continue;
        if (Clipboard::findFormat(result, format->mime_type()))
            continue;
        // Read before the format is moved from. With text of 1,500,000 bytes, HTML of 1,000,000
        // and a PNG of 400,000, the text is kept, the HTML would pass 2,097,152 and is dropped,
        // and the PNG still fits at 1,900,000.
        const size_t size = format->data().size();
        if (total + size <= Clipboard::kMaxEventDataSize)
        {
            *result.add_format() = std::move(*format);
            total += size;
            continue;
        }
        // A smaller format further down may still fit.
        LOG(LS_WARNING) << "Clipboard format" << QString::fromStdString(format->mime_type())
                        << "with size" << size << "dropped by size limit";
    }
    return result;
}

}  // namespace

Clipboard::Clipboard(QObject* parent) : QObject(parent)
{
    // A static local is initialised once per process, however many clipboards are built. Queued
    // signal connections need these types registered.
    static const bool registered = []()
    {
        qRegisterMetaType<LocalFileEntry>();
        qRegisterMetaType<QList<LocalFileEntry>>();
        return true;
    }();
    Q_UNUSED(registered);
}

// static
Clipboard* Clipboard::create(QObject* parent)
{
    return new ClipboardX11(parent);
}

// static
const proto::clipboard::Event_Format* Clipboard::findFormat(const proto::clipboard::Event& event,
                                                            std::string_view mime_type)
{
    // The result points into the event and is valid only as long as that event lives unchanged.
    for (const proto::clipboard::Event_Format& format : event.format())
    {
        if (format.mime_type() == mime_type)
            return &format;
    }
    return nullptr;
}

void Clipboard::start()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // init() is pure virtual here, so it cannot be called from the constructor, where the back end
    // does not exist yet.
    init();
}

void Clipboard::injectClipboardEvent(const proto::clipboard::Event& event)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Works on a copy because the filter moves data out of its input and the caller's event is
    // const.
    proto::clipboard::Event sanitized = sanitizedEvent(proto::clipboard::Event(event));
    if (sanitized.format_size() == 0)
    {
        LOG(LS_ERROR) << "No supported formats in clipboard event";
        return;
    }
    setData(sanitized);
}

void Clipboard::clearClipboard()
{
    DCHECK_ON_OBJECT_THREAD(this);
    setData(proto::clipboard::Event());
}

void Clipboard::addFileData(int /* file_index */, const QByteArray& /* data */, bool /* is_last */)
{
    DCHECK_ON_OBJECT_THREAD(this);
}

void Clipboard::onData(proto::clipboard::Event&& event)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::clipboard::Event sanitized = sanitizedEvent(std::move(event));
    if (sanitized.format_size() == 0)
        return;
    Q_EMIT sig_clipboardEvent(sanitized);
}
