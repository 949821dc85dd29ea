#ifndef BASE_LINUX_X_SERVER_CLIPBOARD_H
#define BASE_LINUX_X_SERVER_CLIPBOARD_H

#include "base/threading/thread_checker.h"
#include "base/threading/time_point.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Xlib's own types, declared here so that this header does not pull <X11/Xlib.h> (and its
// macros: None, Bool, Status...) into Qt code. Repeating a typedef with the same type is legal.
typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

// Keeps the X CLIPBOARD (and PRIMARY) selection in step with a session's clipboard over a plain
// Xlib connection with the XFixes extension. As owner it serves the formats it was given to any
// X client, large ones through the incremental protocol (INCR); as requestor it fetches the
// formats of whichever client takes CLIPBOARD and hands them to the change callback. It works on
// target names and byte strings only and never waits for another client: every transfer moves
// one step per X event, and the tick finishes what stalls.
//
// Lives on the thread that pumps its connection (the GUI thread) and is owned by the X11
// clipboard back end, which also owns the connection.
class XServerClipboard
{
public:
    // Target name -> bytes.
    using FormatMap = std::map<std::string, std::string>;
    using ChangeCallback = std::function<void(FormatMap&& formats)>;
    using Clock = std::function<TimePoint()>;
    // Xlib's Atom and Window.
    using XAtom = unsigned long;
    using XWindow = unsigned long;

    // What one property read gave: |items| units of |format| bits at |data| (32-bit units as
    // longs, the way Xlib hands them out). The reply owns the data and frees it with
    // |free_data| when it goes.
    struct PropertyReply
    {
        PropertyReply() = default;
        PropertyReply(PropertyReply&& other) noexcept;
        PropertyReply& operator=(PropertyReply&&) = delete;
        ~PropertyReply() { release(); }

        void release();

        XAtom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long bytes_after = 0;
        unsigned char* data = nullptr;
        void (*free_data)(void*) = nullptr;
    };

    // The requests the engine makes of the X server. It speaks to the server through nothing
    // else, so its event handlers can also be driven without one (the fuzzer plays the other
    // clients there); init() with a Display uses Xlib's.
    class Connection
    {
    public:
        virtual ~Connection() = default;

        // The first event code of the XFixes extension; -1 when the server lacks it.
        virtual int xfixesEventBase() = 0;
        // The engine's own window, with its property changes selected.
        virtual XWindow createWindow() = 0;
        virtual XAtom internAtom(const std::string& name) = 0;
        // Asks for XFixes' notice whenever |selection| changes hands.
        virtual void watchSelectionOwner(XWindow window, XAtom selection) = 0;
        virtual void setSelectionOwner(XAtom selection, XWindow owner) = 0;
        virtual XWindow selectionOwner(XAtom selection) = 0;
        virtual void convertSelection(XAtom selection, XAtom target, XAtom property,
                                      XWindow requestor, unsigned long time) = 0;
        virtual void sendEvent(XWindow destination, XEvent* event) = 0;
        virtual void changeProperty(XWindow window, XAtom property, XAtom type, int format,
                                    const unsigned char* data, int items) = 0;
        virtual void selectInput(XWindow window, long mask) = 0;
        // Reads at most |max_units| 32-bit units of |property| of |window| and deletes the
        // property when it was read whole. False when the request failed.
        virtual bool takeProperty(XWindow window, XAtom property, long max_units,
                                  PropertyReply* reply) = 0;
        virtual void deleteProperty(XWindow window, XAtom property) = 0;
        virtual void flush() = 0;
    };

    // Durations of the two watchdogs and the clock they read; tests shorten them or drive the
    // clock by hand.
    struct Limits
    {
        // A capture that makes no progress for this long finishes with what it has.
        std::chrono::milliseconds capture_timeout{std::chrono::seconds(10)};
        // An outgoing INCR transfer whose requestor made no progress for longer is dropped.
        std::chrono::milliseconds stale_transfer_limit{std::chrono::seconds(30)};
        // Empty: the steady clock.
        Clock clock;
    };

    // Largest reply written in one property; larger data goes by INCR in chunks of this size.
    static constexpr size_t kMaxDirectReplySize = 262144;
    // Largest format taken from another client, directly or by INCR.
    static constexpr size_t kMaxCapturedFormatSize = 16777216;

    XServerClipboard();
    explicit XServerClipboard(const Limits& limits);
    ~XServerClipboard();

    // Starts the engine on |display| (not owned). |targets| are the target names wanted from
    // other owners, in order of preference. Without XFixes on the server the engine stays inert.
    void init(Display* display, const std::vector<std::string>& targets, ChangeCallback callback);
    // The same on a connection of the caller's making.
    void init(std::unique_ptr<Connection> connection, const std::vector<std::string>& targets,
              ChangeCallback callback);
    // False until init succeeded, and for good when the server lacks XFixes.
    bool isActive() const;

    void processXEvent(const XEvent& event);
    // Serves |formats| and takes PRIMARY and CLIPBOARD; an empty map empties the clipboard for
    // other clients.
    void setClipboard(FormatMap formats);
    // About once a second: capture time-out, stale outgoing transfers, flush.
    void onTick();

private:
    using SharedBytes = std::shared_ptr<const std::string>;

    struct OutgoingIncrTransfer
    {
        XWindow requestor = 0;
        XAtom property = 0;
        XAtom type = 0;
        SharedBytes data;
        size_t offset = 0;
        TimePoint last_activity;
    };

    TimePoint now() const;

    // Owner side.
    void assertSelectionOwnership(XAtom selection);
    bool isSelectionOwner(XAtom selection) const;
    void onSelectionClear(const XEvent& event);
    void onSelectionRequest(const XEvent& event);
    void sendTargetsResponse(XWindow requestor, XAtom property);
    void sendTimestampResponse(XWindow requestor, XAtom property);
    bool sendDataResponse(XWindow requestor, XAtom property, XAtom target);
    void continueOutgoingTransfer(XWindow requestor, XAtom property);
    void unwatchRequestor(XWindow requestor);
    void purgeStaleTransfers();
    void onPropertyNotify(const XEvent& event);

    // Capture side.
    void onSetSelectionOwnerNotify(XAtom selection, unsigned long timestamp);
    void startCapture(unsigned long timestamp);
    void cancelCapture();
    void resetCaptureState();
    void replayPendingCapture();
    void onSelectionNotify(const XEvent& event);
    void handleTargetsNotify(const XEvent& event);
    void requestNextTarget();
    void finishCurrentTarget();
    void finishCapture(bool advance_property);
    void onIncrChunk();
    bool captureRunning() const { return capture_progress_.has_value(); }
    XAtom captureProperty() const { return capture_properties_[capture_property_index_]; }
    PropertyReply readCaptureProperty(const char* failure_text);

    const Limits limits_;

    std::unique_ptr<Connection> connection_;
    XWindow window_;
    int xfixes_event_base_ = -1;

    XAtom clipboard_atom_ = 0;
    XAtom incr_atom_ = 0;
    XAtom targets_atom_ = 0;
    XAtom timestamp_atom_ = 0;
    XAtom utf8_string_atom_ = 0;

    XAtom capture_properties_[4] = {};
    int capture_property_index_ = 0;

    std::vector<XAtom> wanted_targets_;
    std::map<XAtom, std::string> atom_to_name_;
    std::map<std::string, XAtom> name_to_atom_;

    std::set<XAtom> owned_selections_;
    std::map<std::string, SharedBytes> served_formats_;
    std::vector<OutgoingIncrTransfer> outgoing_transfers_;

    // Capture state: no progress time means no capture runs.
    std::optional<TimePoint> capture_progress_;
    unsigned long capture_timestamp_ = 0;
    unsigned long pending_timestamp_ = 0;
    std::deque<XAtom> target_queue_;
    XAtom fetching_target_ = 0;
    FormatMap captured_formats_;
    bool incoming_incr_active_ = false;
    bool incoming_incr_dropped_ = false;
    std::string incoming_incr_buffer_;

    ChangeCallback callback_;

    ThreadChecker thread_checker_;
};

#endif  // BASE_LINUX_X_SERVER_CLIPBOARD_H
