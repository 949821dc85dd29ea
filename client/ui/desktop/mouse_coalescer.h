#ifndef CLIENT_UI_DESKTOP_MOUSE_COALESCER_H
#define CLIENT_UI_DESKTOP_MOUSE_COALESCER_H

#include <QPoint>

#include <cstdint>
#include <optional>

// Decides which pointer events go to the host: a button change or a wheel step goes at once; a
// plain move waits for the next flush tick and is replaced by a newer one meanwhile, and a move
// back to the position already sent is not sent at all. Counts what it sends and drops. Holds
// plain values only, so the busiest input path allocates nothing.
//
// Lives on the GUI thread as a member of the desktop window.
class MouseCoalescer
{
public:
    // The vertical wheel bits; the horizontal ones count as buttons here.
    static constexpr uint32_t kWheelMask = 0x08 | 0x10;

    struct Event
    {
        uint32_t mask = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // Either the event to send now, or nothing when it waits for the flush tick (the caller
    // starts the flush timer unless it runs).
    std::optional<Event> add(const Event& event);

    enum class Flush
    {
        STOP_TIMER,  // nothing waited
        SEND,        // send |*event|
        DROPPED      // the pointer had not moved since the last sent event
    };
    Flush flush(Event* event);

    // Every event that goes out passes here (also those sent without coalescing).
    void sent(const Event& event);

    void reset();

    int sentCount() const { return sent_; }
    int droppedCount() const { return dropped_; }

private:
    std::optional<Event> pending_;
    QPoint last_sent_pos_;
    uint32_t last_sent_buttons_ = 0;
    int sent_ = 0;
    int dropped_ = 0;
};

#endif  // CLIENT_UI_DESKTOP_MOUSE_COALESCER_H
