// Plays the other X clients against the clipboard's selection engine, without an X server: the
// engine talks to a small stand-in for one (windows, properties, selection owners, with Xlib's
// rules for reading a property back), and the script decides what the other clients write and
// which events reach the engine. That covers both sides: as requestor (targets lists, replies,
// incremental transfers, late and mismatched notices) and as owner (requests for every target,
// incremental transfers that the requestor drives by deleting properties). What the engine
// captures goes on through the X11 back end's conversion and the clipboard's own checks.
//
// Whatever the script does: every format captured is one the engine asked for and within the
// capture limit; every request is answered with one notice naming a property that was written,
// or none; no chunk of an outgoing transfer exceeds the direct-reply size.

#include "base/linux/x_server_clipboard.h"
#include "common/clipboard/clipboard.h"
#include "common/clipboard/clipboard_x11.h"
#include "fuzz/record_reader.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Last: Xlib's macros clash with the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace
{

using XAtom = XServerClipboard::XAtom;
using XWindow = XServerClipboard::XWindow;

constexpr XWindow kEngineWindow = 0x200001;
constexpr XWindow kOtherWindows[] = {0x400001, 0x400002, 0x400003};
constexpr int kXFixesEventBase = 87;
// Properties larger than what one script can carry are made of a few of its bytes repeated: enough
// to go past the engine's limits, not so much that a run outgrows its memory or its time.
constexpr size_t kMaxLargeBytesPerScript = 20 * 1024 * 1024;

// A property as the server keeps it: its type, its format and its bytes on the wire.
struct Property
{
    XAtom type = None;
    int format = 8;
    std::string bytes;
};

// Just enough of an X server for one engine: atoms, windows' properties and selection owners.
// Reading a property follows XGetWindowProperty: at most the asked length, the rest counted in
// bytes_after, deleted only when read whole, 32-bit units handed out as longs.
class FakeServer final : public XServerClipboard::Connection
{
public:
    FakeServer()
    {
        // The predefined atoms the engine relies on by number.
        atoms_["PRIMARY"] = XA_PRIMARY;
        atoms_["ATOM"] = XA_ATOM;
        atoms_["INTEGER"] = XA_INTEGER;
        atoms_["STRING"] = XA_STRING;
    }

    int xfixesEventBase() override { return kXFixesEventBase; }
    XWindow createWindow() override { return kEngineWindow; }

    XAtom internAtom(const std::string& name) override
    {
        auto it = atoms_.find(name);
        if (it != atoms_.end())
            return it->second;
        const XAtom atom = next_atom_++;
        atoms_[name] = atom;
        return atom;
    }

    void watchSelectionOwner(XWindow window, XAtom selection) override
    {
        if (window != kEngineWindow)
            abort();
        watched_.insert(selection);
    }

    void setSelectionOwner(XAtom selection, XWindow owner) override { owners_[selection] = owner; }

    XWindow selectionOwner(XAtom selection) override
    {
        auto it = owners_.find(selection);
        return it == owners_.end() ? None : it->second;
    }

    void convertSelection(XAtom selection, XAtom target, XAtom property, XWindow requestor,
                          unsigned long time) override
    {
        if (requestor != kEngineWindow || property == None)
            abort();
        last_conversion_ = {selection, target, property, time};
        has_conversion_ = true;
    }

    void sendEvent(XWindow destination, XEvent* event) override
    {
        sent_.push_back({destination, *event});
    }

    void changeProperty(XWindow window, XAtom property, XAtom type, int format,
                        const unsigned char* data, int items) override
    {
        if (items < 0 || (format != 8 && format != 16 && format != 32) || (!data && items > 0))
            abort();
        Property& stored = properties_[{window, property}];
        stored.type = type;
        stored.format = format;
        stored.bytes.clear();
        if (format == 8)
        {
            stored.bytes.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(items));
        }
        else
        {
            // The client side hands 16- and 32-bit units as shorts and longs.
            for (int i = 0; i < items; ++i)
            {
                const unsigned long value =
                    format == 16
                        ? reinterpret_cast<const unsigned short*>(data)[i]
                        : static_cast<unsigned long>(reinterpret_cast<const long*>(data)[i]);
                for (int b = 0; b < format / 8; ++b)
                    stored.bytes.push_back(static_cast<char>(value >> (8 * b)));
            }
        }
        if (window != kEngineWindow && format == 8 &&
            stored.bytes.size() > XServerClipboard::kMaxDirectReplySize)
            abort();  // Larger replies go incrementally.
    }

    void selectInput(XWindow window, long mask) override { masks_[window] = mask; }

    bool takeProperty(XWindow window, XAtom property, long max_units,
                      XServerClipboard::PropertyReply* reply) override
    {
        reply->free_data = &std::free;
        if (fail_next_read_)
        {
            fail_next_read_ = false;
            return false;
        }
        auto it = properties_.find({window, property});
        if (it == properties_.end())
            return true;

        const Property& stored = it->second;
        const size_t unit = static_cast<size_t>(stored.format / 8);
        const size_t limit = static_cast<size_t>(max_units) * 4;
        size_t length = std::min(stored.bytes.size(), limit);
        length -= length % unit;
        const size_t items = length / unit;
        const size_t client_unit = stored.format == 32   ? sizeof(long)
                                   : stored.format == 16 ? sizeof(short)
                                                         : 1;
        auto* data = static_cast<unsigned char*>(std::calloc(items * client_unit + 1, 1));
        if (!data)
            abort();
        for (size_t i = 0; i < items; ++i)
        {
            unsigned long value = 0;
            for (size_t b = 0; b < unit; ++b)
                value |=
                    static_cast<unsigned long>(static_cast<uint8_t>(stored.bytes[i * unit + b]))
                    << (8 * b);
            if (stored.format == 32)
                reinterpret_cast<long*>(data)[i] = static_cast<long>(static_cast<uint32_t>(value));
            else if (stored.format == 16)
                reinterpret_cast<short*>(data)[i] = static_cast<short>(value);
            else
                data[i] = static_cast<unsigned char>(value);
        }
        reply->type = stored.type;
        reply->format = stored.format;
        reply->items = items;
        reply->bytes_after = stored.bytes.size() - length;
        reply->data = data;
        if (reply->bytes_after == 0)
            properties_.erase(it);
        return true;
    }

    void deleteProperty(XWindow window, XAtom property) override
    {
        properties_.erase({window, property});
    }

    void flush() override {}

    // What the other clients do.
    void writeProperty(XWindow window, XAtom property, Property value)
    {
        // The server keeps whole units only.
        value.bytes.resize(value.bytes.size() - value.bytes.size() % (value.format / 8));
        properties_[{window, property}] = std::move(value);
    }
    bool hasProperty(XWindow window, XAtom property) const
    {
        return properties_.count({window, property}) != 0;
    }
    void failNextRead() { fail_next_read_ = true; }

    struct Conversion
    {
        XAtom selection = None;
        XAtom target = None;
        XAtom property = None;
        unsigned long time = 0;
    };
    bool hasConversion() const { return has_conversion_; }
    const Conversion& lastConversion() const { return last_conversion_; }

    struct Sent
    {
        XWindow destination;
        XEvent event;
    };
    std::vector<Sent> takeSent() { return std::move(sent_); }

private:
    std::map<std::string, XAtom> atoms_;
    XAtom next_atom_ = XA_LAST_PREDEFINED + 1;
    std::set<XAtom> watched_;
    std::map<XAtom, XWindow> owners_;
    std::map<std::pair<XWindow, XAtom>, Property> properties_;
    std::map<XWindow, long> masks_;
    Conversion last_conversion_;
    bool has_conversion_ = false;
    std::vector<Sent> sent_;
    bool fail_next_read_ = false;
};

// The back end's clipboard after the engine: what the X11 back end makes of a capture, through
// the clipboard's own checks.
class CheckingClipboard final : public Clipboard
{
public:
    void init() override {}
    void setData(const proto::clipboard::Event& /* event */) override {}
    void report(proto::clipboard::Event&& event) { onData(std::move(event)); }
};

class EngineScript
{
public:
    EngineScript()
    {
        limits_.clock = [this]()
        {
            return now_;
        };
        engine_ = std::make_unique<XServerClipboard>(limits_);
        auto server = std::make_unique<FakeServer>();
        server_ = server.get();
        engine_->init(std::move(server), ClipboardX11::captureTargets(),
                      [this](XServerClipboard::FormatMap&& formats) { onCaptured(formats); });
        if (!engine_->isActive())
            abort();

        // Every name the script can pick, interned as the engine would find them.
        static const char* const kNames[] = {"CLIPBOARD",
                                             "PRIMARY",
                                             "TARGETS",
                                             "TIMESTAMP",
                                             "INCR",
                                             "UTF8_STRING",
                                             "STRING",
                                             "SELECTION_STRING_0",
                                             "SELECTION_STRING_1",
                                             "SELECTION_STRING_2",
                                             "SELECTION_STRING_3",
                                             "text/html",
                                             "text/rtf",
                                             "text/csv",
                                             "image/png",
                                             "image/svg+xml",
                                             "ATOM",
                                             "INTEGER",
                                             "MULTIPLE",
                                             "text/plain"};
        atoms_.push_back(None);
        for (const char* name : kNames) atoms_.push_back(server_->internAtom(name));
        for (const std::string& name : ClipboardX11::captureTargets()) wanted_.insert(name);
    }

    void run(RecordReader& script)
    {
        while (!script.empty())
        {
            step(script);
            checkAnswers();
        }
        engine_->onTick();
        checkAnswers();
    }

private:
    XAtom pickAtom(RecordReader& script)
    {
        const uint8_t index = script.byte();
        if (index < atoms_.size())
            return atoms_[index];
        return index;  // Anything a client may name, interned or not.
    }

    XWindow pickWindow(RecordReader& script)
    {
        const uint8_t index = script.byte();
        if (index % 4 == 0)
            return kEngineWindow;
        return kOtherWindows[index % 4 - 1];
    }

    unsigned long pickTime(RecordReader& script)
    {
        switch (script.byte() % 4)
        {
            case 0:
                return 0;
            case 1:
                return timestamp_;
            case 2:
                return server_->hasConversion() ? server_->lastConversion().time : 0;
            default:
                return script.length16();
        }
    }

    Property readProperty(RecordReader& script)
    {
        Property value;
        value.type = pickAtom(script);
        static const int kFormats[] = {8, 16, 32};
        value.format = kFormats[script.byte() % 3];
        value.bytes = script.bytes(script.length16() % 4096).toStdString();
        return value;
    }

    Property largeProperty(RecordReader& script)
    {
        Property value;
        value.type = pickAtom(script);
        value.format = 8;
        // Mostly a few hundred kilobytes; now and then within a few kilobytes of the 16 MiB
        // limits, either side.
        const uint8_t pick = script.byte();
        size_t size = pick < 0xF0 ? size_t(pick) * 2048
                                  : XServerClipboard::kMaxCapturedFormatSize - 8192 +
                                        size_t(pick - 0xF0) * 1024;
        size = std::min(size, kMaxLargeBytesPerScript - large_bytes_);
        large_bytes_ += size;
        // The fuzzer's bytes, repeated.
        value.bytes = repeatedBytes(script.bytes(script.byte()), size, size).toStdString();
        return value;
    }

    void deliver(XEvent& event)
    {
        event.xany.display = nullptr;
        engine_->processXEvent(event);
    }

    void deliverPropertyNotify(XWindow window, XAtom atom, int state, unsigned long time = 0)
    {
        XEvent event{};
        event.xproperty.type = PropertyNotify;
        event.xproperty.window = window;
        event.xproperty.atom = atom;
        event.xproperty.state = state;
        event.xproperty.time = time;
        deliver(event);
    }

    void step(RecordReader& script)
    {
        const uint8_t op = script.byte();
        XEvent event{};
        switch (op % 12)
        {
            case 0:  // A client takes a selection.
            {
                auto& notify = reinterpret_cast<XFixesSelectionNotifyEvent&>(event);
                notify.type = kXFixesEventBase + XFixesSelectionNotify;
                notify.subtype = XFixesSetSelectionOwnerNotify;
                notify.window = kEngineWindow;
                notify.owner = kOtherWindows[0];
                notify.selection = pickAtom(script);
                timestamp_ = script.length16() + 1;
                notify.timestamp = timestamp_;
                notify.selection_timestamp = timestamp_;
                deliver(event);
                break;
            }
            case 1:  // A notice of a conversion, as any client may send one.
                event.xselection.type = SelectionNotify;
                event.xselection.requestor = pickWindow(script);
                event.xselection.selection = pickAtom(script);
                event.xselection.target = pickAtom(script);
                event.xselection.property = pickAtom(script);
                event.xselection.time = pickTime(script);
                deliver(event);
                break;
            case 2:  // A property changed or went.
            {
                const XWindow window = pickWindow(script);
                const XAtom atom = pickAtom(script);
                const int state = (script.byte() & 1) ? PropertyDelete : PropertyNewValue;
                deliverPropertyNotify(window, atom, state, pickTime(script));
                break;
            }
            case 3:  // A client asks the owner for a target.
            {
                XSelectionRequestEvent& request = event.xselectionrequest;
                request.type = SelectionRequest;
                request.owner = pickWindow(script);
                request.requestor = kOtherWindows[script.byte() % 3];
                request.selection = pickAtom(script);
                request.target = pickAtom(script);
                request.property = pickAtom(script);
                request.time = pickTime(script);
                pending_requests_.push_back(request);
                deliver(event);
                break;
            }
            case 4:  // The engine lost a selection.
                event.xselectionclear.type = SelectionClear;
                event.xselectionclear.window = pickWindow(script);
                event.xselectionclear.selection = pickAtom(script);
                event.xselectionclear.time = pickTime(script);
                deliver(event);
                break;
            case 5:  // A client writes a property.
            {
                const XWindow window = pickWindow(script);
                const XAtom property = pickAtom(script);
                server_->writeProperty(window, property, readProperty(script));
                break;
            }
            case 6:  // The same, larger than any script.
            {
                const XAtom property = pickAtom(script);
                server_->writeProperty(kEngineWindow, property, largeProperty(script));
                break;
            }
            case 7:  // The owner answers the engine's latest conversion: it writes the property
                     // asked for (or not) and sends the notice.
            {
                const uint8_t how = script.byte();
                Property value = readProperty(script);
                if (!server_->hasConversion())
                    break;
                const FakeServer::Conversion conversion = server_->lastConversion();
                if (how & 1)
                    value = largeProperty(script);
                if (how & 2)
                {
                    // The incremental protocol: an INCR property with the announced size.
                    value.type = atoms_[5];
                    value.format = 32;
                    value.bytes = std::string("\x00\x10\x00\x00", 4);
                }
                if (!(how & 4))
                    server_->writeProperty(kEngineWindow, conversion.property, std::move(value));
                event.xselection.type = SelectionNotify;
                event.xselection.requestor = kEngineWindow;
                event.xselection.selection = conversion.selection;
                event.xselection.target = conversion.target;
                event.xselection.property = (how & 8) ? None : conversion.property;
                event.xselection.time = conversion.time;
                deliver(event);
                break;
            }
            case 8:  // One chunk of an incremental transfer into the engine's property.
            {
                const uint8_t how = script.byte();
                Property value = (how & 1) ? largeProperty(script) : readProperty(script);
                if (!server_->hasConversion())
                    break;
                const XAtom property = server_->lastConversion().property;
                server_->writeProperty(kEngineWindow, property, std::move(value));
                deliverPropertyNotify(kEngineWindow, property, PropertyNewValue);
                break;
            }
            case 9:  // The session's clipboard arrives: the engine serves it.
            {
                XServerClipboard::FormatMap formats;
                const int count = script.byte() % 4;
                for (int i = 0; i < count; ++i)
                {
                    const std::vector<std::string>& names = ClipboardX11::captureTargets();
                    const std::string& name = names[script.byte() % names.size()];
                    const uint8_t size = script.byte();
                    // Now and then larger than one property holds.
                    const QByteArray bytes = script.bytes(size & 0x7F);
                    formats[name] =
                        (size & 0x80)
                            ? repeatedBytes(bytes, SIZE_MAX,
                                            XServerClipboard::kMaxDirectReplySize + (size & 0x7F))
                                  .toStdString()
                            : bytes.toStdString();
                }
                engine_->setClipboard(std::move(formats));
                break;
            }
            case 10:  // A requestor of an incremental transfer deletes the property it read.
            {
                const XWindow window = kOtherWindows[script.byte() % 3];
                deliverPropertyNotify(window, pickAtom(script), PropertyDelete);
                break;
            }
            case 11:  // Time passes; the tick runs; or the next read fails.
            {
                const uint8_t how = script.byte();
                if (how & 0x80)
                {
                    server_->failNextRead();
                    break;
                }
                now_ += std::chrono::seconds(how);
                engine_->onTick();
                break;
            }
        }
    }

    // Each request to the owner got one notice, to its requestor, naming what was written.
    void checkAnswers()
    {
        std::vector<FakeServer::Sent> sent = server_->takeSent();
        size_t next = 0;
        for (const XSelectionRequestEvent& request : pending_requests_)
        {
            if (request.owner != kEngineWindow)
                continue;
            if (next >= sent.size())
                abort();
            const FakeServer::Sent& answer = sent[next++];
            const XSelectionEvent& notice = answer.event.xselection;
            if (answer.destination != request.requestor || notice.type != SelectionNotify ||
                notice.requestor != request.requestor || notice.target != request.target ||
                notice.selection != request.selection)
                abort();
            const XAtom asked = request.property == None ? request.target : request.property;
            if (notice.property != None &&
                (notice.property != asked || !server_->hasProperty(request.requestor, asked)))
                abort();
        }
        if (next != sent.size())
            abort();
        pending_requests_.clear();
    }

    void onCaptured(const XServerClipboard::FormatMap& formats)
    {
        for (const auto& [name, bytes] : formats)
        {
            if (!wanted_.count(name) || bytes.size() > XServerClipboard::kMaxCapturedFormatSize)
                abort();
        }
        clipboard_.report(ClipboardX11::eventFromTargets(formats));
    }

    XServerClipboard::Limits limits_;
    TimePoint now_ = TimePoint() + std::chrono::hours(1);
    std::unique_ptr<XServerClipboard> engine_;
    FakeServer* server_ = nullptr;  // Owned by the engine.
    std::vector<XAtom> atoms_;
    std::set<std::string> wanted_;
    unsigned long timestamp_ = 0;
    std::vector<XSelectionRequestEvent> pending_requests_;
    size_t large_bytes_ = 0;
    CheckingClipboard clipboard_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /* argc */, char*** /* argv */)
{
    static int argc = 1;
    static char name[] = "x_clipboard_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    RecordReader script(data, size);
    EngineScript engine;
    engine.run(script);
    return 0;
}
