#ifndef COMMON_KEYBOARD_KEYCODE_CONVERTER_H
#define COMMON_KEYBOARD_KEYCODE_CONVERTER_H

#include <QString>

#include <cstdint>
#include <span>

class QKeyEvent;

// Turns a local key into the USB HID usage code (page << 16 | usage id) that travels to the
// host, so the host sees the key's place on the keyboard whatever the local layout is; gives the
// text of a key event that may be typed as text instead. Static functions over one constant
// table; no state, any thread.
class KeycodeConverter
{
public:
    struct Row
    {
        uint32_t usb_keycode;
        // The X11 key code under evdev key codes (Linux input code + 8); 0 where there is none.
        int native_keycode;
        // A Qt::Key value, or Qt::Key_unknown.
        int qt_keycode;
    };

    static constexpr uint32_t invalidUsbKeycode() { return 0; }

    // The first row in table order wins, so keys that several rows share (left and right
    // modifiers, keypad keys) give the lower USB code.
    static uint32_t nativeKeycodeToUsbKeycode(int native_keycode);
    static uint32_t qtKeycodeToUsbKeycode(int qt_keycode);

    // The event's text when it may be sent as typed text: no Ctrl or Meta held unless Alt is held
    // too (Ctrl+Alt is how AltGr often arrives), and nothing unprintable in it. Else empty.
    static QString printableText(const QKeyEvent& event);

    // The whole table, sorted by USB code, the empty row first.
    static std::span<const Row> table();

private:
    KeycodeConverter() = delete;
};

#endif  // COMMON_KEYBOARD_KEYCODE_CONVERTER_H
