#include "common/keyboard/keycode_converter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <map>
#include <set>

namespace
{

constexpr uint32_t kPage07 = 0x70000;

QString qtKeyName(int key)
{
    return QString::fromLatin1(QMetaEnum::fromType<Qt::Key>().valueToKey(key));
}

// The usage names of the HID usage tables as Debian's usb.ids lists them, by page << 16 | id.
std::map<uint32_t, QString> usbUsageNames()
{
    std::map<uint32_t, QString> names;
    QFile file(QStringLiteral("/usr/share/misc/usb.ids"));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    static const QRegularExpression kPage(QStringLiteral("^HUT ([0-9a-fA-F]+)\\s"));
    static const QRegularExpression kUsage(QStringLiteral("^\\t([0-9a-fA-F]+)\\s+(.+)$"));
    int page = -1;
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines)
    {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (!line.startsWith(QLatin1Char('\t')))
        {
            const QRegularExpressionMatch match = kPage.match(line);
            page = match.hasMatch() ? match.captured(1).toInt(nullptr, 16) : -1;
            continue;
        }
        if (page < 0 || line.startsWith(QStringLiteral("\t\t")))
            continue;
        const QRegularExpressionMatch match = kUsage.match(line);
        if (match.hasMatch())
        {
            names[static_cast<uint32_t>(page) << 16 | match.captured(1).toUInt(nullptr, 16)] =
                match.captured(2);
        }
    }
    return names;
}

// KEY_ names of <linux/input-event-codes.h> by code.
std::map<int, QStringList> linuxKeyNames()
{
    std::map<int, QStringList> names;
    QFile file(QStringLiteral("/usr/include/linux/input-event-codes.h"));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    static const QRegularExpression kDefine(
        QStringLiteral("^#define\\s+KEY_(\\w+)\\s+(0x[0-9a-fA-F]+|\\d+)\\b"));
    for (const QString& line : QString::fromLatin1(file.readAll()).split(QLatin1Char('\n')))
    {
        const QRegularExpressionMatch match = kDefine.match(line);
        if (match.hasMatch())
            names[match.captured(2).toInt(nullptr, 0)].append(match.captured(1).toLower());
    }
    return names;
}

// Whether a Linux key name (lower case, underscores dropped) is spelt out by the words of a usage
// name: the name must split into words of the usage, allowing the abbreviations Linux uses.
bool namesMatch(const QString& usage_name, QString linux_name)
{
    static const QRegularExpression kSeparators(QStringLiteral("[^a-z0-9]+"));
    QStringList words = usage_name.toLower().split(kSeparators, Qt::SkipEmptyParts);
    static const std::map<QString, QStringList> kSynonyms = {
        {QStringLiteral("keypad"), {QStringLiteral("kp")}},
        {QStringLiteral("control"), {QStringLiteral("ctrl")}},
        {QStringLiteral("gui"), {QStringLiteral("meta")}},
        {QStringLiteral("braces"), {QStringLiteral("brace")}},
        {QStringLiteral("period"), {QStringLiteral("dot")}},
        {QStringLiteral("division"), {QStringLiteral("slash")}},
        {QStringLiteral("multiplication"), {QStringLiteral("asterisk")}},
        {QStringLiteral("subtraction"), {QStringLiteral("minus")}},
        {QStringLiteral("addition"), {QStringLiteral("plus")}},
        {QStringLiteral("accent"), {QStringLiteral("grave")}},
        {QStringLiteral("acute"), {QStringLiteral("apostrophe")}},
        {QStringLiteral("escape"), {QStringLiteral("esc")}},
        {QStringLiteral("telephone"), {QStringLiteral("phone")}},
        {QStringLiteral("configuration"), {QStringLiteral("config")}},
        {QStringLiteral("email"), {QStringLiteral("mail")}},
        {QStringLiteral("calculator"), {QStringLiteral("calc")}},
    };
    QStringList vocabulary = words;
    for (const QString& word : words)
    {
        const auto it = kSynonyms.find(word);
        if (it != kSynonyms.end())
            vocabulary += it->second;
    }
    linux_name.remove(QLatin1Char('_'));
    // Can linux_name[from..] be split into vocabulary words?
    std::vector<bool> reachable(linux_name.size() + 1, false);
    reachable[0] = true;
    for (qsizetype from = 0; from < linux_name.size(); ++from)
    {
        if (!reachable[from])
            continue;
        for (const QString& word : vocabulary)
        {
            if (QStringView(linux_name).mid(from).startsWith(word))
                reachable[from + word.size()] = true;
        }
    }
    return reachable.back();
}

TEST(KeycodeConverterTest, TableIsSortedWithTheEmptyRowFirst)
{
    const auto table = KeycodeConverter::table();
    ASSERT_EQ(table.size(), 209u);
    EXPECT_EQ(table[0].usb_keycode, 0u);
    EXPECT_EQ(table[0].native_keycode, 0);
    EXPECT_EQ(table[0].qt_keycode, Qt::Key_unknown);
    for (size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].usb_keycode, table[i].usb_keycode) << i;
}

// Every row's native code names the same key in the Linux headers as its USB code does in the
// HID usage tables; both lists are maintained apart from this program.
TEST(KeycodeConverterTest, NativeColumnNamesTheKeyOfTheUsbUsage)
{
    const std::map<uint32_t, QString> usages = usbUsageNames();
    const std::map<int, QStringList> linux_keys = linuxKeyNames();
    if (usages.empty() || linux_keys.empty())
        GTEST_SKIP() << "usb.ids and linux-libc-dev are needed (scripts/packages.txt)";

    // Rows checked by hand, each with why the names differ.
    struct Exception
    {
        uint32_t usb;
        const char* why;
    };
    const std::vector<Exception> exceptions = {
        // The key Linux calls KEY_BACKSLASH is owned by 07:31; the non-US key shares its place.
        {0x70032, "no key of its own: 0 because an earlier row owns the key"},
        {0x70046, "Linux calls the Print Screen key SYSRQ"},
        {0x7005E, "usb.ids skips keypad 6 and shifts the names of keypad 6 to 9 by one"},
        {0x7005F, "usb.ids: keypad 7 listed as 'Keypad 6'"},
        {0x70060, "usb.ids: keypad 8 listed as 'Keypad 7'"},
        {0x70061, "usb.ids: keypad 9 listed as 'Keypad 8'"},
        {0x70062, "usb.ids: keypad 0 listed as a second 'Keypad 8'"},
        {0x70063, "Linux calls the keypad's decimal point KPDOT"},
        {0x70064, "Linux calls the non-US backslash key 102ND after the 102-key layout"},
        {0x70074, "Linux has no Execute key; the key with that usage is OPEN"},
        {0x70077, "Linux calls the Select key FRONT"},
        {0x70087, "International 1 is the Japanese Ro key (KEY_RO)"},
        {0x70088, "International 2 is Katakana/Hiragana"},
        {0x70089, "International 3 is the Yen key"},
        {0x7008A, "International 4 is Henkan"},
        {0x7008B, "International 5 is Muhenkan"},
        {0x70090, "LANG 1 is the Korean Hangeul key"},
        {0x700B6, "usb.ids lists no keypad parentheses"},
        {0x700B7, "usb.ids lists no keypad parentheses"},
        {0x700D7, "usb.ids lists no keypad plus-minus"},
        {0x700E6, "usb.ids spells 'Alt Rigth'"},
        {0xC0060, "Data on Screen is the INFO key"},
        {0xC0061, "Closed Caption is the SUBTITLE key"},
        {0xC006F, "usb.ids lists no display brightness usages"},
        {0xC0070, "usb.ids lists no display brightness usages"},
        {0xC0072, "usb.ids lists no display brightness usages"},
        {0xC0073, "usb.ids lists no display brightness usages"},
        {0xC0074, "usb.ids lists no display brightness usages"},
        {0xC0075, "usb.ids lists no display brightness usages"},
        {0xC0094, "Quit is the EXIT key"},
        {0xC009C, "Linux gives Channel Increment the SHUFFLE key"},
        {0xC009D, "Linux gives Channel Decrement the BREAK key"},
        {0xC00B5, "Scan Next Track is NEXTSONG"},
        {0xC00B6, "Scan Previous Track is PREVIOUSSONG"},
        {0xC00B7, "Stop is the STOPCD key"},
        {0xC00B8, "Eject is the EJECTCD key"},
        {0xC00CF, "usb.ids lists no Voice Command usage"},
        {0xC0194, "AL Local Machine Browser is the FILE key"},
        {0xC0196, "AL Internet Browser is the WWW key"},
        {0xC019E, "AL Terminal Lock/Screensaver is the COFFEE key"},
        {0xC01A2, "AL Select Task/Application is APPSELECT"},
        {0xC01A7, "usb.ids lists no AL Documents usage"},
        {0xC01AB, "usb.ids lists no AL Spell Check usage"},
        {0xC01AE, "usb.ids lists no AL Keyboard Layout usage"},
        {0xC01B1, "usb.ids lists no AL Screen Saver usage"},
        {0xC01B7, "usb.ids lists no AL Audio Browser usage"},
        {0xC0223, "AC Home is the HOMEPAGE key"},
        {0xC022A, "usb.ids lists no AC Bookmarks usage"},
        {0xC0279, "usb.ids lists no AC Redo usage"},
        {0xC0289, "usb.ids lists no AC Reply usage"},
        {0xC028B, "usb.ids lists no AC Forward Msg usage"},
        {0xC028C, "usb.ids lists no AC Send usage"},
    };
    std::set<uint32_t> excepted;
    for (const Exception& exception : exceptions) excepted.insert(exception.usb);

    int checked = 0;
    for (const KeycodeConverter::Row& row : KeycodeConverter::table().subspan(1))
    {
        SCOPED_TRACE(QString::number(row.usb_keycode, 16).toStdString());
        if (excepted.count(row.usb_keycode))
            continue;
        const auto usage = usages.find(row.usb_keycode);
        ASSERT_NE(usage, usages.end()) << "usb.ids has no name";
        const auto keys = linux_keys.find(row.native_keycode - 8);
        ASSERT_NE(keys, linux_keys.end()) << "no Linux key " << row.native_keycode - 8;
        bool matched = false;
        for (const QString& key : keys->second) matched = matched || namesMatch(usage->second, key);
        EXPECT_TRUE(matched) << usage->second.toStdString() << " vs "
                             << keys->second.join(QLatin1Char(',')).toStdString();
        ++checked;
    }
    // The exceptions stay few: most rows are checked by name.
    EXPECT_EQ(checked + static_cast<int>(exceptions.size()), 208);

    // A native code is never given to two rows, so no row is unreachable by native code.
    std::set<int> natives;
    for (const KeycodeConverter::Row& row : KeycodeConverter::table().subspan(1))
    {
        if (row.native_keycode != 0)
        {
            EXPECT_TRUE(natives.insert(row.native_keycode).second) << row.native_keycode;
        }
    }
}

// The Qt column against the keysyms that an X server with evdev key codes binds to each native
// code: the Qt key must be the toolkit's name of one of them.
TEST(KeycodeConverterX11Test, QtColumnMatchesTheServersKeysyms)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
    if (QStandardPaths::findExecutable(QStringLiteral("xmodmap")).isEmpty())
        GTEST_SKIP() << "xmodmap is needed (x11-xserver-utils)";

    QProcess xmodmap;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    xmodmap.setProcessEnvironment(environment);
    xmodmap.start(QStringLiteral("xmodmap"), {QStringLiteral("-pke")});
    ASSERT_TRUE(xmodmap.waitForFinished(10000));
    ASSERT_EQ(xmodmap.exitCode(), 0);

    std::map<int, QStringList> keysyms;
    static const QRegularExpression kLine(QStringLiteral("^keycode\\s+(\\d+) =(.*)$"));
    for (const QString& line :
         QString::fromLatin1(xmodmap.readAllStandardOutput()).split(QLatin1Char('\n')))
    {
        const QRegularExpressionMatch match = kLine.match(line);
        if (match.hasMatch())
            keysyms[match.captured(1).toInt()] =
                match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    ASSERT_FALSE(keysyms.empty());

    static const std::map<QString, QString> kSynonyms = {
        {QStringLiteral("prior"), QStringLiteral("pageup")},
        {QStringLiteral("next"), QStringLiteral("pagedown")},
        {QStringLiteral("super"), QStringLiteral("meta")},
        {QStringLiteral("grave"), QStringLiteral("quoteleft")},
        {QStringLiteral("divide"), QStringLiteral("slash")},
        {QStringLiteral("multiply"), QStringLiteral("asterisk")},
        {QStringLiteral("subtract"), QStringLiteral("minus")},
        {QStringLiteral("add"), QStringLiteral("plus")},
        {QStringLiteral("lowervolume"), QStringLiteral("volumedown")},
        {QStringLiteral("raisevolume"), QStringLiteral("volumeup")},
        {QStringLiteral("mute"), QStringLiteral("volumemute")},
    };
    auto normalise = [](QString keysym)
    {
        static const QRegularExpression kPrefix(QStringLiteral("^(XF86Audio|XF86|KP_)"));
        static const QRegularExpression kSide(QStringLiteral("_[LR]$"));
        keysym.remove(kPrefix).remove(kSide).remove(QLatin1Char('_'));
        keysym = keysym.toLower();
        const auto it = kSynonyms.find(keysym);
        return it == kSynonyms.end() ? keysym : it->second;
    };

    const std::set<uint32_t> exceptions = {
        // xkb's evdev rules bind the F13 to F24 key codes to launcher keysyms (XF86Tools,
        // XF86Launch5, ...); the Linux names of these codes are KEY_F13 to KEY_F24.
        0x70068, 0x70069, 0x7006A, 0x7006B, 0x7006C, 0x7006D, 0x7006E, 0x7006F, 0x70070, 0x70071,
        0x70072, 0x70073,
        // The Select key is bound to SunFront.
        0x70077,
        // The keypad comma is bound to KP_Decimal; the row keeps Qt's comma so that a lookup by
        // Key_Comma still finds the main comma first.
        0x70085,
        // The keypad parentheses carry the bracket keys: Qt has no parenthesis key of its own
        // that a key combination could name.
        0x700B6, 0x700B7};

    for (const KeycodeConverter::Row& row : KeycodeConverter::table())
    {
        if (row.qt_keycode == Qt::Key_unknown || exceptions.count(row.usb_keycode))
            continue;
        QString qt_name = qtKeyName(row.qt_keycode).mid(4).toLower();
        if (qt_name.startsWith(QLatin1String("media")))
            qt_name = qt_name.mid(5);
        bool matched = false;
        for (const QString& keysym : keysyms[row.native_keycode])
            matched = matched || normalise(keysym) == qt_name;
        EXPECT_TRUE(matched) << std::hex << row.usb_keycode << ": "
                             << qtKeyName(row.qt_keycode).toStdString() << " vs "
                             << keysyms[row.native_keycode].join(QLatin1Char(' ')).toStdString();
    }
}

TEST(KeycodeConverterTest, Lookups)
{
    struct Case
    {
        int native;
        uint32_t usb;
    };
    for (const Case& c : std::vector<Case>{{38, 0x70004},
                                           {0, 0},
                                           {8, 0},
                                           {9, 0x70029},
                                           {105, 0x700E4},
                                           {150, 0x10082},
                                           {239, 0xC028C}})
    {
        EXPECT_EQ(KeycodeConverter::nativeKeycodeToUsbKeycode(c.native), c.usb) << c.native;
    }

    struct QtCase
    {
        int key;
        uint32_t usb;
    };
    for (const QtCase& c : std::vector<QtCase>{{Qt::Key_Delete, 0x7004C},
                                               {Qt::Key_Enter, 0x70058},
                                               {Qt::Key_Return, 0x70028},
                                               {Qt::Key_Menu, 0},
                                               {Qt::Key_unknown, 0},
                                               {Qt::Key_Control, 0x700E0},
                                               {Qt::Key_Meta, 0x700E3},
                                               {Qt::Key_Slash, 0x70038},
                                               {Qt::Key_Minus, 0x7002D},
                                               {Qt::Key_Equal, 0x7002E},
                                               {Qt::Key_Comma, 0x70036},
                                               {Qt::Key_5, 0x70022},
                                               {Qt::Key_Home, 0x7004A},
                                               {Qt::Key_BracketLeft, 0x7002F},
                                               {Qt::Key_MediaPlay, 0xC00B0}})
    {
        EXPECT_EQ(KeycodeConverter::qtKeycodeToUsbKeycode(c.key), c.usb)
            << qtKeyName(c.key).toStdString();
    }
}

TEST(KeycodeConverterTest, PrintableText)
{
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QString expected;
    };
    const std::vector<Case> cases = {
        {Qt::Key_C, Qt::NoModifier, QStringLiteral("c"), QStringLiteral("c")},
        {Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"), QString()},
        {Qt::Key_C, Qt::MetaModifier, QStringLiteral("c"), QString()},
        {Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"),
         QStringLiteral("@")},
        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), QString()},
        {Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), QStringLiteral("A")},
        // A character outside the BMP is judged as one code point, not as two halves.
        {Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(U"\U0001F600", 1),
         QString::fromUcs4(U"\U0001F600", 1)},
        {Qt::Key_Shift, Qt::ShiftModifier, QString(), QString()},
    };
    for (const Case& c : cases)
    {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(KeycodeConverter::printableText(event), c.expected) << c.text.toStdString();
    }
}

}  // namespace
