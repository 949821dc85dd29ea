#include "client/ui/desktop/key_tracker.h"

#include "common/keyboard/keycode_converter.h"

KeyTracker::Key KeyTracker::track(uint32_t usb_keycode, uint32_t flags)
{
    if (flags & kPressedFlag)
        pressed_.insert(usb_keycode);
    else
        pressed_.erase(usb_keycode);
    return Key{usb_keycode, flags};
}

KeyTracker::Keys KeyTracker::releaseAll(uint32_t lock_flags, bool* ctrl_added)
{
    Keys keys;
    if (ctrl_added)
        *ctrl_added = false;
    if (pressed_.empty())
        return keys;

    const bool alt_or_gui =
        isPressed(kLeftAlt) || isPressed(kRightAlt) || isPressed(kLeftGui) || isPressed(kRightGui);
    const bool ctrl = isPressed(kLeftCtrl) || isPressed(kRightCtrl);
    if (alt_or_gui && !ctrl)
    {
        keys.push_back({kLeftCtrl, lock_flags | kPressedFlag});
        keys.push_back({kLeftCtrl, lock_flags});
        if (ctrl_added)
            *ctrl_added = true;
    }
    for (const uint32_t code : pressed_) keys.push_back({code, lock_flags});
    pressed_.clear();
    return keys;
}

// static
KeyTracker::Keys KeyTracker::combination(QKeyCombination combination, uint32_t lock_flags)
{
    Keys keys;
    const uint32_t code = KeycodeConverter::qtKeycodeToUsbKeycode(combination.key());
    if (code == KeycodeConverter::invalidUsbKeycode())
        return keys;

    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    std::vector<uint32_t> held;
    if (modifiers & Qt::AltModifier)
        held.push_back(kLeftAlt);
    if (modifiers & Qt::ControlModifier)
        held.push_back(kLeftCtrl);
    if (modifiers & Qt::ShiftModifier)
        held.push_back(kLeftShift);
    if (modifiers & Qt::MetaModifier)
        held.push_back(kLeftGui);

    const uint32_t down = lock_flags | kPressedFlag;
    for (const uint32_t modifier : held) keys.push_back({modifier, down});
    keys.push_back({code, down});
    keys.push_back({code, lock_flags});
    for (auto it = held.rbegin(); it != held.rend(); ++it) keys.push_back({*it, lock_flags});
    return keys;
}
