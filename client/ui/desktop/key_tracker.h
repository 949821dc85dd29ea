#ifndef CLIENT_UI_DESKTOP_KEY_TRACKER_H
#define CLIENT_UI_DESKTOP_KEY_TRACKER_H

#include <QKeyCombination>

#include <cstdint>
#include <set>
#include <vector>

// The keys the drawing widget reported to the host as held, so that it can release them when it
// loses the keyboard; and the key sequences it sends for a whole key combination. Produces the
// key events to send as (USB code, flags) pairs; sends nothing itself.
//
// Lives on the GUI thread as a member of the drawing widget.
class KeyTracker
{
public:
    static constexpr uint32_t kCapsLockFlag = 0x1;
    static constexpr uint32_t kNumLockFlag = 0x2;
    static constexpr uint32_t kPressedFlag = 0x4;

    static constexpr uint32_t kLeftCtrl = 0x700E0;
    static constexpr uint32_t kLeftShift = 0x700E1;
    static constexpr uint32_t kLeftAlt = 0x700E2;
    static constexpr uint32_t kLeftGui = 0x700E3;
    static constexpr uint32_t kRightCtrl = 0x700E4;
    static constexpr uint32_t kRightAlt = 0x700E6;
    static constexpr uint32_t kRightGui = 0x700E7;

    struct Key
    {
        uint32_t usb_keycode = 0;
        uint32_t flags = 0;
        bool operator==(const Key&) const = default;
    };
    using Keys = std::vector<Key>;

    // One key going down or up; a press is remembered, a release forgets it. Both are sent,
    // also a repeated press and the release of a key never seen pressed.
    Key track(uint32_t usb_keycode, uint32_t flags);

    // Releases of every held key, with |lock_flags|. When Alt or GUI is held without Ctrl, a
    // Ctrl press and release comes first, so that the host does not take the lone Alt or GUI
    // release as a request for its menu. |ctrl_added| tells whether it did.
    Keys releaseAll(uint32_t lock_flags, bool* ctrl_added = nullptr);

    // The presses and releases that type |combination|: the modifiers it holds pressed in the
    // order Alt, Ctrl, Shift, GUI, the key pressed and released, and the modifiers released in
    // the reverse order. Empty when the key has no USB code. Held keys are not touched.
    static Keys combination(QKeyCombination combination, uint32_t lock_flags);

    bool isPressed(uint32_t usb_keycode) const { return pressed_.count(usb_keycode) != 0; }
    bool empty() const { return pressed_.empty(); }

private:
    std::set<uint32_t> pressed_;
};

#endif  // CLIENT_UI_DESKTOP_KEY_TRACKER_H
