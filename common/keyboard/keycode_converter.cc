#include "common/keyboard/keycode_converter.h"

#include <QKeyEvent>

#include <array>

namespace
{

constexpr uint32_t usb(uint32_t page, uint32_t usage)
{
    return page << 16 | usage;
}

using Row = KeycodeConverter::Row;

// Sorted by USB code. Keypad rows carry the Qt key of the key they duplicate (keypad 7 is
// Home): that is what Qt reports for them without Num Lock, and a lookup by Qt key finds the
// main key first anyway.
constexpr std::array<Row, 209> kTable = {{
    {0, 0, Qt::Key_unknown},

    {usb(0x01, 0x82), 150, Qt::Key_Sleep},
    {usb(0x01, 0x83), 151, Qt::Key_WakeUp},

    {usb(0x07, 0x04), 38, Qt::Key_A},
    {usb(0x07, 0x05), 56, Qt::Key_B},
    {usb(0x07, 0x06), 54, Qt::Key_C},
    {usb(0x07, 0x07), 40, Qt::Key_D},
    {usb(0x07, 0x08), 26, Qt::Key_E},
    {usb(0x07, 0x09), 41, Qt::Key_F},
    {usb(0x07, 0x0A), 42, Qt::Key_G},
    {usb(0x07, 0x0B), 43, Qt::Key_H},
    {usb(0x07, 0x0C), 31, Qt::Key_I},
    {usb(0x07, 0x0D), 44, Qt::Key_J},
    {usb(0x07, 0x0E), 45, Qt::Key_K},
    {usb(0x07, 0x0F), 46, Qt::Key_L},
    {usb(0x07, 0x10), 58, Qt::Key_M},
    {usb(0x07, 0x11), 57, Qt::Key_N},
    {usb(0x07, 0x12), 32, Qt::Key_O},
    {usb(0x07, 0x13), 33, Qt::Key_P},
    {usb(0x07, 0x14), 24, Qt::Key_Q},
    {usb(0x07, 0x15), 27, Qt::Key_R},
    {usb(0x07, 0x16), 39, Qt::Key_S},
    {usb(0x07, 0x17), 28, Qt::Key_T},
    {usb(0x07, 0x18), 30, Qt::Key_U},
    {usb(0x07, 0x19), 55, Qt::Key_V},
    {usb(0x07, 0x1A), 25, Qt::Key_W},
    {usb(0x07, 0x1B), 53, Qt::Key_X},
    {usb(0x07, 0x1C), 29, Qt::Key_Y},
    {usb(0x07, 0x1D), 52, Qt::Key_Z},

    {usb(0x07, 0x1E), 10, Qt::Key_1},
    {usb(0x07, 0x1F), 11, Qt::Key_2},
    {usb(0x07, 0x20), 12, Qt::Key_3},
    {usb(0x07, 0x21), 13, Qt::Key_4},
    {usb(0x07, 0x22), 14, Qt::Key_5},
    {usb(0x07, 0x23), 15, Qt::Key_6},
    {usb(0x07, 0x24), 16, Qt::Key_7},
    {usb(0x07, 0x25), 17, Qt::Key_8},
    {usb(0x07, 0x26), 18, Qt::Key_9},
    {usb(0x07, 0x27), 19, Qt::Key_0},

    {usb(0x07, 0x28), 36, Qt::Key_Return},
    {usb(0x07, 0x29), 9, Qt::Key_Escape},
    {usb(0x07, 0x2A), 22, Qt::Key_Backspace},
    {usb(0x07, 0x2B), 23, Qt::Key_Tab},
    {usb(0x07, 0x2C), 65, Qt::Key_Space},
    {usb(0x07, 0x2D), 20, Qt::Key_Minus},
    {usb(0x07, 0x2E), 21, Qt::Key_Equal},
    {usb(0x07, 0x2F), 34, Qt::Key_BracketLeft},
    {usb(0x07, 0x30), 35, Qt::Key_BracketRight},
    {usb(0x07, 0x31), 51, Qt::Key_Backslash},
    {usb(0x07, 0x32), 0, Qt::Key_unknown},  // Non-US # and ~: no evdev key of its own.
    {usb(0x07, 0x33), 47, Qt::Key_Semicolon},
    {usb(0x07, 0x34), 48, Qt::Key_Apostrophe},
    {usb(0x07, 0x35), 49, Qt::Key_QuoteLeft},
    {usb(0x07, 0x36), 59, Qt::Key_Comma},
    {usb(0x07, 0x37), 60, Qt::Key_Period},
    {usb(0x07, 0x38), 61, Qt::Key_Slash},
    {usb(0x07, 0x39), 66, Qt::Key_CapsLock},

    {usb(0x07, 0x3A), 67, Qt::Key_F1},
    {usb(0x07, 0x3B), 68, Qt::Key_F2},
    {usb(0x07, 0x3C), 69, Qt::Key_F3},
    {usb(0x07, 0x3D), 70, Qt::Key_F4},
    {usb(0x07, 0x3E), 71, Qt::Key_F5},
    {usb(0x07, 0x3F), 72, Qt::Key_F6},
    {usb(0x07, 0x40), 73, Qt::Key_F7},
    {usb(0x07, 0x41), 74, Qt::Key_F8},
    {usb(0x07, 0x42), 75, Qt::Key_F9},
    {usb(0x07, 0x43), 76, Qt::Key_F10},
    {usb(0x07, 0x44), 95, Qt::Key_F11},
    {usb(0x07, 0x45), 96, Qt::Key_F12},

    {usb(0x07, 0x46), 107, Qt::Key_Print},
    {usb(0x07, 0x47), 78, Qt::Key_ScrollLock},
    {usb(0x07, 0x48), 127, Qt::Key_Pause},
    {usb(0x07, 0x49), 118, Qt::Key_Insert},
    {usb(0x07, 0x4A), 110, Qt::Key_Home},
    {usb(0x07, 0x4B), 112, Qt::Key_PageUp},
    {usb(0x07, 0x4C), 119, Qt::Key_Delete},
    {usb(0x07, 0x4D), 115, Qt::Key_End},
    {usb(0x07, 0x4E), 117, Qt::Key_PageDown},
    {usb(0x07, 0x4F), 114, Qt::Key_Right},
    {usb(0x07, 0x50), 113, Qt::Key_Left},
    {usb(0x07, 0x51), 116, Qt::Key_Down},
    {usb(0x07, 0x52), 111, Qt::Key_Up},
    {usb(0x07, 0x53), 77, Qt::Key_NumLock},

    {usb(0x07, 0x54), 106, Qt::Key_Slash},
    {usb(0x07, 0x55), 63, Qt::Key_Asterisk},
    {usb(0x07, 0x56), 82, Qt::Key_Minus},
    {usb(0x07, 0x57), 86, Qt::Key_Plus},
    {usb(0x07, 0x58), 104, Qt::Key_Enter},
    {usb(0x07, 0x59), 87, Qt::Key_End},
    {usb(0x07, 0x5A), 88, Qt::Key_Down},
    {usb(0x07, 0x5B), 89, Qt::Key_PageDown},
    {usb(0x07, 0x5C), 83, Qt::Key_Left},
    {usb(0x07, 0x5D), 84, Qt::Key_5},
    {usb(0x07, 0x5E), 85, Qt::Key_Right},
    {usb(0x07, 0x5F), 79, Qt::Key_Home},
    {usb(0x07, 0x60), 80, Qt::Key_Up},
    {usb(0x07, 0x61), 81, Qt::Key_PageUp},
    {usb(0x07, 0x62), 90, Qt::Key_Insert},
    {usb(0x07, 0x63), 91, Qt::Key_Delete},

    {usb(0x07, 0x64), 94, Qt::Key_unknown},
    {usb(0x07, 0x65), 135, Qt::Key_unknown},
    {usb(0x07, 0x66), 124, Qt::Key_unknown},
    {usb(0x07, 0x67), 125, Qt::Key_Equal},

    {usb(0x07, 0x68), 191, Qt::Key_F13},
    {usb(0x07, 0x69), 192, Qt::Key_F14},
    {usb(0x07, 0x6A), 193, Qt::Key_F15},
    {usb(0x07, 0x6B), 194, Qt::Key_F16},
    {usb(0x07, 0x6C), 195, Qt::Key_F17},
    {usb(0x07, 0x6D), 196, Qt::Key_F18},
    {usb(0x07, 0x6E), 197, Qt::Key_F19},
    {usb(0x07, 0x6F), 198, Qt::Key_F20},
    {usb(0x07, 0x70), 199, Qt::Key_F21},
    {usb(0x07, 0x71), 200, Qt::Key_F22},
    {usb(0x07, 0x72), 201, Qt::Key_F23},
    {usb(0x07, 0x73), 202, Qt::Key_F24},

    {usb(0x07, 0x74), 142, Qt::Key_unknown},
    {usb(0x07, 0x75), 146, Qt::Key_Help},
    {usb(0x07, 0x77), 140, Qt::Key_Select},
    {usb(0x07, 0x79), 137, Qt::Key_unknown},
    {usb(0x07, 0x7A), 139, Qt::Key_Undo},
    {usb(0x07, 0x7B), 145, Qt::Key_Cut},
    {usb(0x07, 0x7C), 141, Qt::Key_Copy},
    {usb(0x07, 0x7D), 143, Qt::Key_Paste},
    {usb(0x07, 0x7E), 144, Qt::Key_Find},
    {usb(0x07, 0x7F), 121, Qt::Key_VolumeMute},
    {usb(0x07, 0x80), 123, Qt::Key_VolumeUp},
    {usb(0x07, 0x81), 122, Qt::Key_VolumeDown},
    {usb(0x07, 0x85), 129, Qt::Key_Comma},

    {usb(0x07, 0x87), 97, Qt::Key_unknown},
    {usb(0x07, 0x88), 101, Qt::Key_unknown},
    {usb(0x07, 0x89), 132, Qt::Key_unknown},
    {usb(0x07, 0x8A), 100, Qt::Key_unknown},
    {usb(0x07, 0x8B), 102, Qt::Key_unknown},
    {usb(0x07, 0x90), 130, Qt::Key_unknown},
    {usb(0x07, 0x91), 131, Qt::Key_unknown},
    {usb(0x07, 0x92), 98, Qt::Key_unknown},
    {usb(0x07, 0x93), 99, Qt::Key_unknown},
    {usb(0x07, 0x94), 93, Qt::Key_unknown},

    {usb(0x07, 0xB6), 187, Qt::Key_BracketLeft},
    {usb(0x07, 0xB7), 188, Qt::Key_BracketRight},
    {usb(0x07, 0xD7), 126, Qt::Key_unknown},

    {usb(0x07, 0xE0), 37, Qt::Key_Control},
    {usb(0x07, 0xE1), 50, Qt::Key_Shift},
    {usb(0x07, 0xE2), 64, Qt::Key_Alt},
    {usb(0x07, 0xE3), 133, Qt::Key_Meta},
    {usb(0x07, 0xE4), 105, Qt::Key_Control},
    {usb(0x07, 0xE5), 62, Qt::Key_Shift},
    {usb(0x07, 0xE6), 108, Qt::Key_Alt},
    {usb(0x07, 0xE7), 134, Qt::Key_Meta},

    {usb(0x0C, 0x60), 366, Qt::Key_unknown},
    {usb(0x0C, 0x61), 378, Qt::Key_unknown},
    {usb(0x0C, 0x6F), 233, Qt::Key_unknown},
    {usb(0x0C, 0x70), 232, Qt::Key_unknown},
    {usb(0x0C, 0x72), 439, Qt::Key_unknown},
    {usb(0x0C, 0x73), 600, Qt::Key_unknown},
    {usb(0x0C, 0x74), 601, Qt::Key_unknown},
    {usb(0x0C, 0x75), 252, Qt::Key_unknown},
    {usb(0x0C, 0x83), 413, Qt::Key_unknown},
    {usb(0x0C, 0x8C), 177, Qt::Key_unknown},
    {usb(0x0C, 0x8D), 370, Qt::Key_unknown},
    {usb(0x0C, 0x94), 182, Qt::Key_unknown},
    {usb(0x0C, 0x9C), 418, Qt::Key_unknown},
    {usb(0x0C, 0x9D), 419, Qt::Key_unknown},
    {usb(0x0C, 0xB0), 215, Qt::Key_MediaPlay},
    {usb(0x0C, 0xB2), 175, Qt::Key_MediaRecord},
    {usb(0x0C, 0xB3), 216, Qt::Key_unknown},
    {usb(0x0C, 0xB4), 176, Qt::Key_unknown},
    {usb(0x0C, 0xB5), 171, Qt::Key_unknown},
    {usb(0x0C, 0xB6), 173, Qt::Key_unknown},
    {usb(0x0C, 0xB7), 174, Qt::Key_MediaStop},
    {usb(0x0C, 0xB8), 169, Qt::Key_unknown},
    {usb(0x0C, 0xCD), 172, Qt::Key_unknown},
    {usb(0x0C, 0xCF), 590, Qt::Key_unknown},
    {usb(0x0C, 0xE5), 217, Qt::Key_unknown},

    {usb(0x0C, 0x183), 179, Qt::Key_unknown},
    {usb(0x0C, 0x184), 429, Qt::Key_unknown},
    {usb(0x0C, 0x186), 431, Qt::Key_unknown},
    {usb(0x0C, 0x18A), 163, Qt::Key_unknown},
    {usb(0x0C, 0x18D), 437, Qt::Key_unknown},
    {usb(0x0C, 0x18E), 405, Qt::Key_unknown},
    {usb(0x0C, 0x192), 148, Qt::Key_unknown},
    {usb(0x0C, 0x194), 152, Qt::Key_unknown},
    {usb(0x0C, 0x196), 158, Qt::Key_unknown},
    {usb(0x0C, 0x19C), 441, Qt::Key_unknown},
    {usb(0x0C, 0x19E), 160, Qt::Key_unknown},
    {usb(0x0C, 0x19F), 587, Qt::Key_unknown},
    {usb(0x0C, 0x1A2), 588, Qt::Key_unknown},
    {usb(0x0C, 0x1A7), 243, Qt::Key_unknown},
    {usb(0x0C, 0x1AB), 440, Qt::Key_unknown},
    {usb(0x0C, 0x1AE), 382, Qt::Key_unknown},
    {usb(0x0C, 0x1B1), 589, Qt::Key_unknown},
    {usb(0x0C, 0x1B7), 400, Qt::Key_unknown},

    {usb(0x0C, 0x201), 189, Qt::Key_unknown},
    {usb(0x0C, 0x203), 214, Qt::Key_unknown},
    {usb(0x0C, 0x207), 242, Qt::Key_unknown},
    {usb(0x0C, 0x208), 218, Qt::Key_unknown},
    {usb(0x0C, 0x221), 225, Qt::Key_unknown},
    {usb(0x0C, 0x223), 180, Qt::Key_unknown},
    {usb(0x0C, 0x224), 166, Qt::Key_unknown},
    {usb(0x0C, 0x225), 167, Qt::Key_unknown},
    {usb(0x0C, 0x226), 136, Qt::Key_unknown},
    {usb(0x0C, 0x227), 181, Qt::Key_unknown},
    {usb(0x0C, 0x22A), 164, Qt::Key_unknown},
    {usb(0x0C, 0x22D), 426, Qt::Key_unknown},
    {usb(0x0C, 0x22E), 427, Qt::Key_unknown},
    {usb(0x0C, 0x279), 190, Qt::Key_unknown},
    {usb(0x0C, 0x289), 240, Qt::Key_unknown},
    {usb(0x0C, 0x28B), 241, Qt::Key_unknown},
    {usb(0x0C, 0x28C), 239, Qt::Key_unknown},
}};

}  // namespace

// static
uint32_t KeycodeConverter::nativeKeycodeToUsbKeycode(int native_keycode)
{
    for (const Row& row : kTable)
    {
        if (row.native_keycode == native_keycode)
            return row.usb_keycode;
    }
    return invalidUsbKeycode();
}

// static
uint32_t KeycodeConverter::qtKeycodeToUsbKeycode(int qt_keycode)
{
    for (const Row& row : kTable)
    {
        if (row.qt_keycode == qt_keycode)
            return row.usb_keycode;
    }
    return invalidUsbKeycode();
}

// static
QString KeycodeConverter::printableText(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool command = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
    if (command && !(modifiers & Qt::AltModifier))
        return QString();

    const QString text = event.text();
    for (const char32_t code_point : text.toUcs4())
    {
        if (!QChar::isPrint(code_point))
            return QString();
    }
    return text;
}

// static
std::span<const KeycodeConverter::Row> KeycodeConverter::table()
{
    return kTable;
}
