/*
 * Plays both sides of an X selection transfer on one connection: the owner, which answers requests
 * as its script says, and the requestor, which collects a reply. takeSelection() and convert()
 * only send the opening requests; all later steps happen when pump() reads events and hands them
 * to the handlers. In an INCR transfer each deletion of the property by the requestor asks the
 * owner for the next chunk, and both roles follow this through PropertyNotify events. The
 * connection may have failed to open, so isOpen() has to be checked before anything but pump() is
 * called.
 */
#include "tests/peers/x_selection_peer.h"

#include <algorithm>

#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace
{

// Property writes go in pieces of this size, so that any total fits the server's request limit.
constexpr size_t kWritePiece = 262144;

// The first write replaces the old value and happens even for empty data, which leaves a property
// of length zero; the others append. 600000 bytes go as 262144, 262144 and 75712.
void writeProperty(Display* display, Window window, Atom property, Atom type,
                   const std::string& data)
{
    XChangeProperty(display, window, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()),
                    static_cast<int>(std::min(data.size(), kWritePiece)));
    for (size_t offset = kWritePiece; offset < data.size(); offset += kWritePiece)
    {
        XChangeProperty(display, window, property, type, 8, PropModeAppend,
                        reinterpret_cast<const unsigned char*>(data.data() + offset),
                        static_cast<int>(std::min(data.size() - offset, kWritePiece)));
    }
}

}  // namespace

// Tries 100 times, 20 ms apart, so it gives up after about two seconds and returns null.
Display* XSelectionPeer::openDisplay(const QByteArray& display_name)
{
    // Xvfb resets when its last client leaves and refuses connections for a moment then.
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        if (Display* display = XOpenDisplay(display_name.constData()))
            return display;
        usleep(20000);
    }
    return nullptr;
}

XSelectionPeer::XSelectionPeer(const QByteArray& display_name)
{
    display_ = openDisplay(display_name);
    if (!display_)
        return;
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    // Without this mask no PropertyNotify would arrive for the peer's own window, and incoming
    // INCR chunks would go unnoticed. Selection events need no mask.
    XSelectInput(display_, window_, PropertyChangeMask);
    property_ = atom("PEER_PROPERTY");
    // Waits until the server has handled the requests above, so the window exists once the
    // constructor returns.
    XSync(display_, False);
}

XSelectionPeer::~XSelectionPeer()
{
    if (display_)
        XCloseDisplay(display_);
}

unsigned long XSelectionPeer::atom(const std::string& name)
{
    return XInternAtom(display_, name.c_str(), False);
}

std::string XSelectionPeer::atomName(unsigned long value)
{
    char* name = XGetAtomName(display_, value);
    std::string result = name ? name : "";
    if (name)
        XFree(name);
    return result;
}

// Replaces the script of an earlier call, for every selection this peer owns; requested_targets_
// keeps growing across calls.
bool XSelectionPeer::takeSelection(const std::string& selection, OwnerScript script)
{
    script_ = std::move(script);
    const Atom selection_atom = atom(selection);
    XSetSelectionOwner(display_, selection_atom, window_, CurrentTime);
    // XSetSelectionOwner() reports no result, so the owner is read back to learn whether the claim
    // took hold.
    const bool owned = XGetSelectionOwner(display_, selection_atom) == window_;
    XFlush(display_);
    return owned;
}

void XSelectionPeer::convert(const std::string& selection, const std::string& target,
                             bool without_property)
{
    received_ = Received();
    receiving_incr_ = false;
    chunks_read_ = 0;
    // An owner asked without a property answers into the one named after the target, as
    // onSelectionRequest() does below, so that is the property to clear beforehand.
    property_ = without_property ? atom(target) : atom("PEER_PROPERTY");
    XDeleteProperty(display_, window_, property_);
    XConvertSelection(display_, atom(selection), atom(target), without_property ? None : property_,
                      window_, CurrentTime);
    XFlush(display_);
}

void XSelectionPeer::pump()
{
    if (!display_)
        return;
    // XPending() does not block, while XNextEvent() would on an empty queue. Events that arrive
    // while others are being handled are taken in the same call.
    while (XPending(display_))
    {
        XEvent event;
        XNextEvent(display_, &event);
        switch (event.type)
        {
            case SelectionRequest:
                onSelectionRequest(&event);
                break;
            case SelectionNotify:
                onSelectionNotify(&event);
                break;
            case PropertyNotify:
                onPropertyNotify(&event);
                break;
            default:
                break;
        }
    }
    XFlush(display_);
}

void XSelectionPeer::onSelectionRequest(const void* raw)
{
    const XSelectionRequestEvent& request = static_cast<const XEvent*>(raw)->xselectionrequest;
    const std::string target = atomName(request.target);
    // Recorded before the silent check, so a test can see requests that get no answer.
    requested_targets_.push_back(target);
    if (script_.silent)
        return;

    Atom property = request.property == None ? request.target : request.property;
    if (script_.wrong_property)
        property = atom("PEER_WRONG_PROPERTY");

    bool answered = true;
    if (target == "TARGETS")
    {
        if (script_.refuse_targets)
        {
            answered = false;
        }
        else if (script_.targets_by_incr)
        {
            // Xlib takes format-32 data as an array of long, even where long has 64 bits. No
            // outgoing transfer is set up here, so no chunks follow this announcement.
            const long size = 64;
            XChangeProperty(display_, request.requestor, property, atom("INCR"), 32,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(&size), 1);
        }
        else
        {
            std::vector<long> atoms = {static_cast<long>(atom("TARGETS"))};
            for (const auto& format : script_.formats)
                atoms.push_back(static_cast<long>(atom(format.first)));
            for (const std::string& extra : script_.extra_targets)
                atoms.push_back(static_cast<long>(atom(extra)));
            XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(atoms.data()),
                            static_cast<int>(atoms.size()));
        }
    }
    else
    {
        auto format = script_.formats.find(target);
        if (format == script_.formats.end())
        {
            // Names from extra_targets end here: listed in TARGETS, but refused when asked for.
            answered = false;
        }
        else if (script_.by_incr.count(target))
        {
            // There is one transfer slot, so a new INCR request abandons a transfer still running.
            outgoing_ = Outgoing();
            outgoing_.active = true;
            outgoing_.requestor = request.requestor;
            outgoing_.property = property;
            outgoing_.type = request.target;
            outgoing_.data = format->second;
            // Selected before the announcement is written, so that the requestor's first deletion
            // cannot be missed. Event masks are kept per client, so the requestor's own mask is
            // untouched.
            XSelectInput(display_, request.requestor, PropertyChangeMask);
            const long size = static_cast<long>(format->second.size());
            XChangeProperty(display_, request.requestor, property, atom("INCR"), 32,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(&size), 1);
        }
        else
        {
            writeProperty(display_, request.requestor, property, request.target, format->second);
        }
    }

    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = answered ? property : None;
    // A request time of 0 is left alone, as subtracting 1 would wrap around. zero_timestamp wins
    // when both flags are set.
    reply.xselection.time = script_.old_timestamp && request.time ? request.time - 1 : request.time;
    if (script_.zero_timestamp)
        reply.xselection.time = 0;
    // With an event mask of 0 the event goes to the client that created the requestor window.
    XSendEvent(display_, request.requestor, False, 0, &reply);
}

// Sends one chunk per deletion seen. With 100000 bytes and chunks of 65536 it writes 65536, then
// 34464, then an empty chunk, which marks the end and closes the transfer.
void XSelectionPeer::sendNextIncrChunk()
{
    if (!outgoing_.active)
        return;
    // The empty end chunk counts as well: with a limit of 2, the example of 100000 bytes is sent
    // in full but never ended. A limit of 0 stops right after the announcement.
    if (script_.stall_after_chunks >= 0 && outgoing_.chunks_sent >= script_.stall_after_chunks)
        return;
    const size_t size = std::min(outgoing_.data.size() - outgoing_.offset, script_.incr_chunk);
    XChangeProperty(
        display_, outgoing_.requestor, outgoing_.property, outgoing_.type, 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(outgoing_.data.data() + outgoing_.offset),
        static_cast<int>(size));
    outgoing_.offset += size;
    ++outgoing_.chunks_sent;
    if (size == 0)
        outgoing_.active = false;
}

void XSelectionPeer::onSelectionNotify(const void* raw)
{
    const XSelectionEvent& notify = static_cast<const XEvent*>(raw)->xselection;
    // Also drops late replies once the window has been destroyed, as window_ is 0 then.
    if (notify.requestor != window_)
        return;
    if (notify.property == None)
    {
        received_.done = true;
        received_.refused = true;
        return;
    }
    // Read where the owner said it wrote.
    property_ = notify.property;
    received_.property = atomName(notify.property);
    readReply(true);
}

// |first| marks the read prompted by SelectionNotify, which finds either the whole value or an
// INCR announcement; later reads each take one chunk.
void XSelectionPeer::readReply(bool first)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length is counted in 4-byte units and is large enough to fetch the whole value at once.
    // Deleting on read also tells an INCR sender to go on, so with never_delete_ set the transfer
    // stands still.
    XGetWindowProperty(display_, window_, property_, 0, 0x7fffffff, never_delete_ ? False : True,
                       AnyPropertyType, &type, &format, &items, &after, &data);
    const std::string type_name = type == None ? std::string() : atomName(type);
    if (first && type_name == "INCR")
    {
        received_.incr = true;
        receiving_incr_ = true;
    }
    else if (first)
    {
        // A property that does not exist ends up here too: the type and data stay empty and the
        // reply counts as done.
        received_.type = type_name;
        if (format == 8 && data)
            received_.data.assign(reinterpret_cast<const char*>(data), items);
        if (format == 32 && data && type == XA_ATOM)
        {
            const long* values = reinterpret_cast<const long*>(data);
            for (unsigned long i = 0; i < items; ++i)
                received_.atoms.push_back(atomName(static_cast<Atom>(values[i])));
        }
        received_.done = true;
    }
    else if (type != None)
    {
        received_.type = type_name;
        // An empty chunk ends the transfer. A missing property has type None and never gets this
        // far, so it is not mistaken for the end.
        if (items == 0)
        {
            receiving_incr_ = false;
            received_.done = true;
        }
        else if (data)
        {
            received_.data.append(reinterpret_cast<const char*>(data), items);
            // This chunk was already deleted by the read above, so the flag acts from the next
            // one. With a limit of 2, chunks 1 and 2 are deleted, and chunk 3 is read but left in
            // place. The flag outlives this transfer; convert() does not clear it.
            if (pause_after_chunks_ >= 0 && ++chunks_read_ >= pause_after_chunks_)
                never_delete_ = true;
            if (destroy_after_first_chunk_)
            {
                XDestroyWindow(display_, window_);
                // The cleared id keeps later events from matching. received_ holds the first chunk
                // with done still false.
                window_ = 0;
                receiving_incr_ = false;
            }
        }
    }
    if (data)
        XFree(data);
}

void XSelectionPeer::onPropertyNotify(const void* raw)
{
    const XPropertyEvent& event = static_cast<const XEvent*>(raw)->xproperty;
    // The peer's own deletions raise events too, with state PropertyDelete, and are passed over.
    // The announcement's own PropertyNewValue comes before its SelectionNotify, when
    // receiving_incr_ is still false.
    if (event.window == window_ && event.atom == property_ && event.state == PropertyNewValue &&
        receiving_incr_)
    {
        readReply(false);
        return;
    }
    // The requestor has taken the last chunk, or the announcement, so the next chunk may be
    // written without overwriting unread data.
    if (outgoing_.active && event.window == outgoing_.requestor &&
        event.atom == outgoing_.property && event.state == PropertyDelete)
    {
        sendNextIncrChunk();
    }
}
