#ifndef TESTS_PEERS_X_SELECTION_PEER_H
#define TESTS_PEERS_X_SELECTION_PEER_H

#include <QByteArray>

#include <map>
#include <set>
#include <string>
#include <vector>

typedef struct _XDisplay Display;

// Another X client for the selection tests, on a connection of its own and written from the
// selection conventions only: an owner of CLIPBOARD or PRIMARY that can be told to misbehave
// (refuse targets, answer late or into the wrong property, send by INCR and stall, send more
// than any sane limit) and a requestor that can do the same (never delete the property, vanish
// mid-transfer). It moves only when pump() is called, so a test interleaves it with the code
// under test step by step.
//
// Used on one thread; owns its connection and window.
class XSelectionPeer
{
public:
    struct OwnerScript
    {
        // Target name -> bytes served.
        std::map<std::string, std::string> formats;
        // Names listed in TARGETS but refused when asked for (no entry in |formats|).
        std::vector<std::string> extra_targets;
        // Answer TARGETS with the property None.
        bool refuse_targets = false;
        // Answer TARGETS with an INCR announcement.
        bool targets_by_incr = false;
        // Targets sent by INCR in chunks of |incr_chunk| bytes.
        std::set<std::string> by_incr;
        size_t incr_chunk = 65536;
        // Stop sending after this many INCR chunks (-1: never stop).
        int stall_after_chunks = -1;
        // Reply with a time one before the request's.
        bool old_timestamp = false;
        // Reply with the time 0.
        bool zero_timestamp = false;
        // Write every reply into another property than the one asked for, and name that one.
        bool wrong_property = false;
        // Never answer at all.
        bool silent = false;
    };

    struct Received
    {
        bool done = false;
        bool refused = false;
        bool incr = false;
        std::string property;  // Named by the owner's reply.
        std::string type;
        std::string data;
        std::vector<std::string> atoms;  // Format-32 ATOM replies, as names.
    };

    explicit XSelectionPeer(const QByteArray& display_name);
    ~XSelectionPeer();

    // Opens a connection to |display_name|, waiting out a server that is resetting.
    static Display* openDisplay(const QByteArray& display_name);

    bool isOpen() const { return display_ != nullptr; }
    Display* display() const { return display_; }

    // Takes |selection| ("CLIPBOARD", "PRIMARY") and serves it as |script| says.
    bool takeSelection(const std::string& selection, OwnerScript script);
    // Requests served so far, by target name.
    const std::vector<std::string>& requestedTargets() const { return requested_targets_; }

    // Asks the owner of |selection| for |target|; the answer builds up in received().
    // |without_property|: the way obsolete requestors ask, naming no property.
    void convert(const std::string& selection, const std::string& target,
                 bool without_property = false);
    const Received& received() const { return received_; }
    // The requestor never deletes what it reads, so an INCR sender waits for ever.
    void setNeverDelete(bool never_delete) { never_delete_ = never_delete; }
    // The requestor stops deleting once it has read |chunks| INCR chunks (-1: never stops).
    void setPauseAfterChunks(int chunks) { pause_after_chunks_ = chunks; }
    // The requestor window vanishes after the first INCR chunk has been read.
    void setDestroyAfterFirstChunk(bool destroy) { destroy_after_first_chunk_ = destroy; }

    // Handles every queued event and flushes.
    void pump();

private:
    unsigned long atom(const std::string& name);
    std::string atomName(unsigned long atom);
    void onSelectionRequest(const void* event);
    void onSelectionNotify(const void* event);
    void onPropertyNotify(const void* event);
    void readReply(bool first);
    void sendNextIncrChunk();

    Display* display_ = nullptr;
    unsigned long window_ = 0;
    unsigned long property_ = 0;
    OwnerScript script_;
    std::vector<std::string> requested_targets_;

    // The one outgoing INCR transfer of this peer.
    struct Outgoing
    {
        bool active = false;
        unsigned long requestor = 0;
        unsigned long property = 0;
        unsigned long type = 0;
        std::string data;
        size_t offset = 0;
        int chunks_sent = 0;
        bool closed = false;
    } outgoing_;

    Received received_;
    bool receiving_incr_ = false;
    bool never_delete_ = false;
    int pause_after_chunks_ = -1;
    int chunks_read_ = 0;
    bool destroy_after_first_chunk_ = false;
};

#endif  // TESTS_PEERS_X_SELECTION_PEER_H
