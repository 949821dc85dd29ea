#include "base/linux/x_server_clipboard.h"

#include "base/logging.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <type_traits>

// Last: Xlib's macros would clash with the Qt headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

static_assert(std::is_same_v<Atom, unsigned long> && std::is_same_v<Window, unsigned long>,
              "the header spells Xlib's Atom and Window as unsigned long");

namespace
{

// Stands for "no window" until init has made one: the protocol's BadValue code, which no
// server hands out as a resource id.
constexpr Window kNoWindow = 2;
// One property read asks for at most this many 32-bit units (16 MiB).
constexpr long kMaxPropertyUnits = 4194304;

// The process-wide Xlib error handler is shared by every engine (and by anything else in the
// process that talks X), so its state is too.
std::mutex g_ignored_displays_lock;
std::set<Display*> g_ignored_displays;
XErrorHandler g_previous_error_handler = nullptr;
bool g_error_handler_installed = false;

// Errors on an engine's own connection come from other clients going away mid-transfer and
// must not end the process; everything else goes to whoever handled errors before us.
int xErrorHandler(Display* display, XErrorEvent* error)
{
    XErrorHandler previous = nullptr;
    {
        std::lock_guard lock(g_ignored_displays_lock);
        if (g_ignored_displays.count(display))
            return 0;
        previous = g_previous_error_handler;
    }
    return previous ? previous(display, error) : 0;
}

// |utf8| as Latin-1 when every character fits; nothing when one does not or the bytes are not
// UTF-8.
std::optional<std::string> utf8ToLatin1(const std::string& utf8)
{
    std::string result;
    result.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();)
    {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80)
        {
            result.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        // Only two-byte sequences can stay at or below U+00FF: C2 80 .. C3 BF.
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= utf8.size())
            return std::nullopt;
        const unsigned char trail = static_cast<unsigned char>(utf8[i + 1]);
        if ((trail & 0xC0) != 0x80)
            return std::nullopt;
        result.push_back(static_cast<char>(((lead & 0x1F) << 6) | (trail & 0x3F)));
        i += 2;
    }
    return result;
}

void freeXData(void* data)
{
    XFree(data);
}

// The engine's requests as Xlib calls on the back end's connection.
class XlibConnection final : public XServerClipboard::Connection
{
public:
    explicit XlibConnection(Display* display) : display_(display) {}

    ~XlibConnection() override
    {
        // The window goes with the connection, which the back end closes.
        if (window_made_)
        {
            std::lock_guard lock(g_ignored_displays_lock);
            g_ignored_displays.erase(display_);
        }
    }

    int xfixesEventBase() override
    {
        int event_base = 0;
        int error_base = 0;
        if (!XFixesQueryExtension(display_, &event_base, &error_base))
            return -1;
        return event_base;
    }

    Window createWindow() override
    {
        {
            std::lock_guard lock(g_ignored_displays_lock);
            g_ignored_displays.insert(display_);
            if (!g_error_handler_installed)
            {
                g_previous_error_handler = XSetErrorHandler(xErrorHandler);
                g_error_handler_installed = true;
            }
        }
        window_made_ = true;

        const int screen = DefaultScreen(display_);
        const Window window =
            XCreateSimpleWindow(display_, RootWindow(display_, screen), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display_, window, PropertyChangeMask);
        return window;
    }

    Atom internAtom(const std::string& name) override
    {
        return XInternAtom(display_, name.c_str(), False);
    }

    void watchSelectionOwner(Window window, Atom selection) override
    {
        XFixesSelectSelectionInput(display_, window, selection, XFixesSetSelectionOwnerNotifyMask);
    }

    void setSelectionOwner(Atom selection, Window owner) override
    {
        XSetSelectionOwner(display_, selection, owner, CurrentTime);
    }

    Window selectionOwner(Atom selection) override
    {
        return XGetSelectionOwner(display_, selection);
    }

    void convertSelection(Atom selection, Atom target, Atom property, Window requestor,
                          unsigned long time) override
    {
        XConvertSelection(display_, selection, target, property, requestor, time);
    }

    void sendEvent(Window destination, XEvent* event) override
    {
        XSendEvent(display_, destination, False, 0, event);
    }

    void changeProperty(Window window, Atom property, Atom type, int format,
                        const unsigned char* data, int items) override
    {
        XChangeProperty(display_, window, property, type, format, PropModeReplace, data, items);
    }

    void selectInput(Window window, long mask) override { XSelectInput(display_, window, mask); }

    bool takeProperty(Window window, Atom property, long max_units,
                      XServerClipboard::PropertyReply* reply) override
    {
        reply->free_data = &freeXData;
        return XGetWindowProperty(display_, window, property, 0, max_units, True, AnyPropertyType,
                                  &reply->type, &reply->format, &reply->items, &reply->bytes_after,
                                  &reply->data) == Success;
    }

    void deleteProperty(Window window, Atom property) override
    {
        XDeleteProperty(display_, window, property);
    }

    void flush() override { XFlush(display_); }

private:
    Display* const display_;  // Not owned.
    bool window_made_ = false;
};

}  // namespace

XServerClipboard::PropertyReply::PropertyReply(PropertyReply&& other) noexcept
    : type(other.type),
      format(other.format),
      items(other.items),
      bytes_after(other.bytes_after),
      data(other.data),
      free_data(other.free_data)
{
    other.data = nullptr;
}

void XServerClipboard::PropertyReply::release()
{
    if (data && free_data)
        free_data(data);
    data = nullptr;
}

XServerClipboard::XServerClipboard() : XServerClipboard(Limits()) {}

XServerClipboard::XServerClipboard(const Limits& limits) : limits_(limits), window_(kNoWindow) {}

XServerClipboard::~XServerClipboard()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
}

TimePoint XServerClipboard::now() const
{
    return limits_.clock ? limits_.clock() : std::chrono::steady_clock::now();
}

void XServerClipboard::init(Display* display, const std::vector<std::string>& targets,
                            ChangeCallback callback)
{
    init(display ? std::make_unique<XlibConnection>(display) : nullptr, targets,
         std::move(callback));
}

void XServerClipboard::init(std::unique_ptr<Connection> connection,
                            const std::vector<std::string>& targets, ChangeCallback callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    connection_ = std::move(connection);
    callback_ = std::move(callback);

    const int event_base = connection_ ? connection_->xfixesEventBase() : -1;
    if (event_base < 0)
    {
        LOG(LS_ERROR) << "X server does not support XFixes";
        return;
    }
    xfixes_event_base_ = event_base;

    window_ = connection_->createWindow();

    clipboard_atom_ = connection_->internAtom("CLIPBOARD");
    incr_atom_ = connection_->internAtom("INCR");
    targets_atom_ = connection_->internAtom("TARGETS");
    for (int i = 0; i < 4; ++i)
        capture_properties_[i] = connection_->internAtom("SELECTION_STRING_" + std::to_string(i));
    timestamp_atom_ = connection_->internAtom("TIMESTAMP");
    utf8_string_atom_ = connection_->internAtom("UTF8_STRING");

    for (const std::string& name : targets)
    {
        const Atom atom = connection_->internAtom(name);
        wanted_targets_.push_back(atom);
        atom_to_name_[atom] = name;
        name_to_atom_[name] = atom;
    }

    connection_->watchSelectionOwner(window_, clipboard_atom_);
}

bool XServerClipboard::isActive() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return window_ != kNoWindow;
}

void XServerClipboard::processXEvent(const XEvent& event)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (window_ == kNoWindow)
        return;

    switch (event.type)
    {
        case PropertyNotify:
            onPropertyNotify(event);
            break;
        case SelectionClear:
            if (event.xselectionclear.window == window_)
                onSelectionClear(event);
            break;
        case SelectionRequest:
            if (event.xselectionrequest.owner == window_)
                onSelectionRequest(event);
            break;
        case SelectionNotify:
            if (event.xselection.requestor == window_)
                onSelectionNotify(event);
            break;
        default:
            break;
    }

    if (event.type == xfixes_event_base_ + XFixesSelectionNotify)
    {
        const auto& notify = reinterpret_cast<const XFixesSelectionNotifyEvent&>(event);
        onSetSelectionOwnerNotify(notify.selection, notify.timestamp);
    }
}

void XServerClipboard::setClipboard(FormatMap formats)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (window_ == kNoWindow)
        return;

    cancelCapture();
    pending_timestamp_ = 0;

    // Transfers under way keep the old bytes through their own shared pointers.
    served_formats_.clear();
    for (auto& [name, bytes] : formats)
        served_formats_[name] = std::make_shared<const std::string>(std::move(bytes));

    assertSelectionOwnership(XA_PRIMARY);
    assertSelectionOwnership(clipboard_atom_);
}

void XServerClipboard::onTick()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (window_ == kNoWindow)
        return;

    if (captureRunning() && now() - *capture_progress_ >= limits_.capture_timeout)
    {
        LOG(LS_WARNING)
            << "Capture session made no progress for"
            << std::chrono::duration_cast<std::chrono::seconds>(limits_.capture_timeout).count()
            << "seconds, finishing with what was captured";
        finishCapture(true);
    }
    purgeStaleTransfers();
    connection_->flush();
}

// Owner side -------------------------------------------------------------------------------------

void XServerClipboard::assertSelectionOwnership(XAtom selection)
{
    connection_->setSelectionOwner(selection, window_);
    if (connection_->selectionOwner(selection) == window_)
        owned_selections_.insert(selection);
    else
        LOG(LS_ERROR) << "XSetSelectionOwner failed for selection" << selection;
}

bool XServerClipboard::isSelectionOwner(XAtom selection) const
{
    return owned_selections_.count(selection) != 0;
}

void XServerClipboard::onSelectionClear(const XEvent& event)
{
    owned_selections_.erase(event.xselectionclear.selection);
}

void XServerClipboard::onSelectionRequest(const XEvent& event)
{
    const XSelectionRequestEvent& request = event.xselectionrequest;

    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = request.display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;

    // Obsolete requestors name no property: the target doubles as one.
    const Atom property = request.property == None ? request.target : request.property;

    Atom answered = None;
    if (isSelectionOwner(request.selection))
    {
        if (request.target == targets_atom_)
        {
            sendTargetsResponse(request.requestor, property);
            answered = property;
        }
        else if (request.target == timestamp_atom_)
        {
            sendTimestampResponse(request.requestor, property);
            answered = property;
        }
        else if (sendDataResponse(request.requestor, property, request.target))
        {
            answered = property;
        }
    }
    reply.xselection.property = answered;

    connection_->sendEvent(request.requestor, &reply);
}

void XServerClipboard::sendTargetsResponse(XWindow requestor, XAtom property)
{
    // Format 32 properties travel as longs on the client side.
    std::vector<long> targets = {static_cast<long>(timestamp_atom_),
                                 static_cast<long>(targets_atom_)};
    for (const auto& served : served_formats_)
    {
        auto atom = name_to_atom_.find(served.first);
        if (atom != name_to_atom_.end())
            targets.push_back(static_cast<long>(atom->second));
    }
    if (served_formats_.count("UTF8_STRING") && !served_formats_.count("STRING"))
        targets.push_back(static_cast<long>(XA_STRING));

    connection_->changeProperty(requestor, property, XA_ATOM, 32,
                                reinterpret_cast<const unsigned char*>(targets.data()),
                                static_cast<int>(targets.size()));
}

void XServerClipboard::sendTimestampResponse(XWindow requestor, XAtom property)
{
    // Ownership is always taken at CurrentTime.
    const long timestamp = 0;
    connection_->changeProperty(requestor, property, XA_INTEGER, 32,
                                reinterpret_cast<const unsigned char*>(&timestamp), 1);
}

bool XServerClipboard::sendDataResponse(XWindow requestor, XAtom property, XAtom target)
{
    SharedBytes bytes;
    auto name = atom_to_name_.find(target);
    if (name != atom_to_name_.end())
    {
        auto served = served_formats_.find(name->second);
        if (served != served_formats_.end())
            bytes = served->second;
    }

    if (target == XA_STRING && !served_formats_.count("STRING"))
    {
        auto utf8 = served_formats_.find("UTF8_STRING");
        if (utf8 == served_formats_.end())
            return false;
        // Made once per served content: later requests and TARGETS see it as served.
        std::optional<std::string> latin1 = utf8ToLatin1(*utf8->second);
        bytes = latin1 ? std::make_shared<const std::string>(std::move(*latin1)) : utf8->second;
        served_formats_["STRING"] = bytes;
    }

    if (!bytes || bytes->empty())
        return false;

    if (bytes->size() <= kMaxDirectReplySize)
    {
        connection_->changeProperty(requestor, property, target, 8,
                                    reinterpret_cast<const unsigned char*>(bytes->data()),
                                    static_cast<int>(bytes->size()));
        return true;
    }

    std::erase_if(outgoing_transfers_, [&](const OutgoingIncrTransfer& transfer)
                  { return transfer.requestor == requestor && transfer.property == property; });
    connection_->selectInput(requestor, PropertyChangeMask);
    const long total = static_cast<long>(bytes->size());
    connection_->changeProperty(requestor, property, incr_atom_, 32,
                                reinterpret_cast<const unsigned char*>(&total), 1);
    outgoing_transfers_.push_back({requestor, property, target, bytes, 0, now()});
    return true;
}

void XServerClipboard::continueOutgoingTransfer(XWindow requestor, XAtom property)
{
    auto transfer = std::find_if(outgoing_transfers_.begin(), outgoing_transfers_.end(),
                                 [&](const OutgoingIncrTransfer& t)
                                 { return t.requestor == requestor && t.property == property; });
    if (transfer == outgoing_transfers_.end())
        return;

    transfer->last_activity = now();
    const std::string& data = *transfer->data;
    if (transfer->offset < data.size())
    {
        const size_t chunk = std::min(data.size() - transfer->offset, kMaxDirectReplySize);
        connection_->changeProperty(
            requestor, property, transfer->type, 8,
            reinterpret_cast<const unsigned char*>(data.data() + transfer->offset),
            static_cast<int>(chunk));
        transfer->offset += chunk;
        return;
    }

    // The closing chunk.
    connection_->changeProperty(requestor, property, transfer->type, 8, nullptr, 0);
    outgoing_transfers_.erase(transfer);
    unwatchRequestor(requestor);
}

void XServerClipboard::unwatchRequestor(XWindow requestor)
{
    for (const OutgoingIncrTransfer& transfer : outgoing_transfers_)
    {
        if (transfer.requestor == requestor)
            return;
    }
    connection_->selectInput(requestor, NoEventMask);
}

void XServerClipboard::purgeStaleTransfers()
{
    const TimePoint current = now();
    std::vector<XWindow> dropped;
    std::erase_if(outgoing_transfers_,
                  [&](const OutgoingIncrTransfer& transfer)
                  {
                      if (current - transfer.last_activity <= limits_.stale_transfer_limit)
                          return false;
                      LOG(LS_WARNING) << "Dropping stalled outgoing INCR transfer";
                      dropped.push_back(transfer.requestor);
                      return true;
                  });
    for (XWindow requestor : dropped) unwatchRequestor(requestor);
}

void XServerClipboard::onPropertyNotify(const XEvent& event)
{
    const XPropertyEvent& property = event.xproperty;
    if (property.window == window_)
    {
        if (incoming_incr_active_ && property.atom == captureProperty() &&
            property.state == PropertyNewValue)
        {
            onIncrChunk();
        }
        return;
    }
    if (property.state == PropertyDelete)
        continueOutgoingTransfer(property.window, property.atom);
}

// Capture side -----------------------------------------------------------------------------------

void XServerClipboard::onSetSelectionOwnerNotify(XAtom selection, unsigned long timestamp)
{
    if (selection != clipboard_atom_)
        return;
    // Our own takeover.
    if (isSelectionOwner(clipboard_atom_))
        return;
    if (captureRunning())
    {
        pending_timestamp_ = timestamp;
        return;
    }
    startCapture(timestamp);
}

void XServerClipboard::startCapture(unsigned long timestamp)
{
    cancelCapture();
    pending_timestamp_ = 0;
    capture_progress_ = now();
    capture_timestamp_ = timestamp;
    connection_->convertSelection(clipboard_atom_, targets_atom_, captureProperty(), window_,
                                  capture_timestamp_);
}

void XServerClipboard::cancelCapture()
{
    // The abandoned owner may still write into the old property: the next capture uses another.
    if (captureRunning())
        capture_property_index_ = (capture_property_index_ + 1) % 4;
    resetCaptureState();
}

void XServerClipboard::resetCaptureState()
{
    capture_progress_.reset();
    capture_timestamp_ = 0;
    target_queue_.clear();
    fetching_target_ = None;
    captured_formats_.clear();
    incoming_incr_active_ = false;
    incoming_incr_dropped_ = false;
    incoming_incr_buffer_.clear();
    incoming_incr_buffer_.shrink_to_fit();
}

void XServerClipboard::replayPendingCapture()
{
    if (!pending_timestamp_)
        return;
    const unsigned long timestamp = pending_timestamp_;
    pending_timestamp_ = 0;
    onSetSelectionOwnerNotify(clipboard_atom_, timestamp);
}

XServerClipboard::PropertyReply XServerClipboard::readCaptureProperty(const char* failure_text)
{
    PropertyReply reply;
    if (!connection_->takeProperty(window_, captureProperty(), kMaxPropertyUnits, &reply))
        LOG(LS_WARNING) << failure_text;
    return reply;
}

void XServerClipboard::onSelectionNotify(const XEvent& event)
{
    const XSelectionEvent& notify = event.xselection;
    // A late reply to an earlier capture.
    if (notify.time != 0 && notify.time != capture_timestamp_)
        return;

    if (notify.target == targets_atom_)
    {
        if (!captureRunning() || fetching_target_ != None)
            return;
        const bool accepted = notify.property == captureProperty() ||
                              (notify.property == None && notify.time == capture_timestamp_);
        if (!accepted)
            return;
        capture_progress_ = now();
        handleTargetsNotify(event);
        return;
    }

    if (fetching_target_ == None || notify.target != fetching_target_)
        return;

    if (notify.property == None)
    {
        if (notify.time != capture_timestamp_)
            return;
        capture_progress_ = now();
        finishCurrentTarget();
        return;
    }
    if (notify.property != captureProperty())
        return;

    capture_progress_ = now();
    PropertyReply reply = readCaptureProperty("XGetWindowProperty failed for a selection reply");
    if (reply.type == incr_atom_)
    {
        // Deleting the property (done by the read) tells the owner to start sending; the
        // announced size is not trusted for anything.
        incoming_incr_active_ = true;
        incoming_incr_dropped_ = false;
        incoming_incr_buffer_.clear();
        return;
    }
    if (reply.bytes_after > 0)
    {
        LOG(LS_WARNING) << "Selection reply exceeds" << kMaxCapturedFormatSize
                        << "bytes, dropping format";
        connection_->deleteProperty(window_, captureProperty());
        reply.release();
        finishCurrentTarget();
        return;
    }
    if (reply.type != None && reply.format == 8 && reply.data && reply.items > 0)
    {
        auto name = atom_to_name_.find(fetching_target_);
        if (name != atom_to_name_.end())
        {
            captured_formats_[name->second].assign(reinterpret_cast<const char*>(reply.data),
                                                   reply.items);
        }
    }
    reply.release();
    finishCurrentTarget();
}

void XServerClipboard::handleTargetsNotify(const XEvent& event)
{
    target_queue_.clear();
    captured_formats_.clear();

    bool listed = false;
    if (event.xselection.property != None)
    {
        PropertyReply reply = readCaptureProperty("XGetWindowProperty failed for a TARGETS reply");
        bool usable = true;
        if (reply.bytes_after > 0)
        {
            LOG(LS_WARNING) << "TARGETS reply exceeds" << kMaxCapturedFormatSize
                            << "bytes, ignoring it";
            connection_->deleteProperty(window_, captureProperty());
            usable = false;
        }
        if (reply.type == incr_atom_)
        {
            reply.release();
            finishCapture(true);
            return;
        }
        if (usable && reply.type != None && reply.format == 32 && reply.data)
        {
            listed = true;
            const Atom* offered = reinterpret_cast<const Atom*>(reply.data);
            auto isOffered = [&](Atom atom)
            {
                return std::find(offered, offered + reply.items, atom) != offered + reply.items;
            };
            const bool utf8_offered = isOffered(utf8_string_atom_);
            for (Atom wanted : wanted_targets_)
            {
                if (!isOffered(wanted))
                    continue;
                if (wanted == XA_STRING && utf8_offered)
                    continue;
                target_queue_.push_back(wanted);
            }
        }
    }

    // An owner without a usable list is still asked for plain text. One that listed its
    // targets is taken at its word: owners that answer any target with their one format (xclip
    // does) would otherwise have a picture's bytes taken for Latin-1 text.
    const bool string_wanted = std::find(wanted_targets_.begin(), wanted_targets_.end(),
                                         XA_STRING) != wanted_targets_.end();
    if (!listed && string_wanted)
        target_queue_.push_back(XA_STRING);

    requestNextTarget();
}

void XServerClipboard::requestNextTarget()
{
    if (target_queue_.empty())
    {
        finishCapture(false);
        return;
    }
    fetching_target_ = target_queue_.front();
    target_queue_.pop_front();
    connection_->convertSelection(clipboard_atom_, fetching_target_, captureProperty(), window_,
                                  capture_timestamp_);
}

void XServerClipboard::finishCurrentTarget()
{
    fetching_target_ = None;
    incoming_incr_active_ = false;
    incoming_incr_dropped_ = false;
    requestNextTarget();
}

void XServerClipboard::onIncrChunk()
{
    PropertyReply reply = readCaptureProperty("XGetWindowProperty failed for an INCR chunk");
    if (reply.type == None)
        return;

    if (reply.bytes_after > 0)
    {
        LOG(LS_WARNING) << "INCR chunk exceeds" << kMaxCapturedFormatSize
                        << "bytes, dropping format";
        connection_->deleteProperty(window_, captureProperty());
        incoming_incr_dropped_ = true;
        incoming_incr_buffer_.clear();
        incoming_incr_buffer_.shrink_to_fit();
        return;
    }

    if (reply.items > 0)
    {
        if (reply.format != 8 || incoming_incr_dropped_ || !reply.data)
            return;
        capture_progress_ = now();
        // Checked before appending: the owner decides how much it sends, not us.
        if (incoming_incr_buffer_.size() + reply.items > kMaxCapturedFormatSize)
        {
            LOG(LS_WARNING) << "Incoming INCR transfer exceeds" << kMaxCapturedFormatSize
                            << "bytes, dropping format";
            incoming_incr_dropped_ = true;
            incoming_incr_buffer_.clear();
            incoming_incr_buffer_.shrink_to_fit();
            return;
        }
        incoming_incr_buffer_.append(reinterpret_cast<const char*>(reply.data), reply.items);
        return;
    }

    // The empty chunk ends the transfer.
    capture_progress_ = now();
    if (!incoming_incr_dropped_)
    {
        auto name = atom_to_name_.find(fetching_target_);
        if (name != atom_to_name_.end())
            captured_formats_[name->second] = std::move(incoming_incr_buffer_);
    }
    incoming_incr_active_ = false;
    incoming_incr_buffer_.clear();
    reply.release();
    finishCurrentTarget();
}

void XServerClipboard::finishCapture(bool advance_property)
{
    FormatMap captured = std::move(captured_formats_);
    if (!captured.empty())
    {
        // While we still own PRIMARY it serves the clipboard's latest content.
        served_formats_.clear();
        for (const auto& [name, bytes] : captured)
            served_formats_[name] = std::make_shared<const std::string>(bytes);
    }
    if (advance_property)
        capture_property_index_ = (capture_property_index_ + 1) % 4;
    resetCaptureState();

    // After the state is reset, so that a callback that calls back into the engine finds it
    // idle.
    if (!captured.empty() && callback_)
        callback_(std::move(captured));
    replayPendingCapture();
}
