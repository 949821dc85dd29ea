/*
 * Checks the tool at two levels. The first group of tests calls the free functions for picture
 * sizes, points, drag paths, key names and text pieces with fixed inputs; the second sends JSON
 * arguments through DesktopClientTool::call() and compares the answer's text and what a recording
 * window received. The fixture shares one window, registered as client 3, between the fake main
 * window and the test, so setting its frame, image, screens or sign-in result decides what the
 * tool sees. Records in that window add up over calls, so a test clears them before it counts
 * again. Nearly all actions answer before call() returns; a double click answers from a timer and
 * needs the event loop.
 */
#include "client/mcp/desktop_client_tool.h"

#include "client/mcp/desktop_client_input.h"
#include "client/mcp/mcp_test_main_window.h"
#include "client/settings/user_settings.h"
#include "tests/support/test_util.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace
{

using ClientState = McpController::ClientState;

using test::RecordingDesktopWindow;

// The HID keyboard usage names of Debian's usb.ids, by USB code (page 7 in the upper bits).
std::map<quint32, QString> keyboardUsageNames()
{
    // Stays empty when the file cannot be opened or has no keyboard section, which the caller
    // takes as a reason to skip instead of failing.
    std::map<quint32, QString> names;
    QFile file(QStringLiteral("/usr/share/misc/usb.ids"));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    // One tab and exactly three hex digits: a deeper entry starts with two tabs and does not
    // match, so its code is not taken for a usage.
    static const QRegularExpression kUsage(QStringLiteral("^\\t([0-9a-fA-F]{3})\\s+(.+)$"));
    bool keyboard = false;
    for (const QString& line : QString::fromLatin1(file.readAll()).split(QLatin1Char('\n')))
    {
        // A line without a leading tab ends the section before it, even when it is blank or a
        // comment. Usages of the other pages have the same shape, so without this flag they would
        // overwrite keyboard names.
        if (!line.startsWith(QLatin1Char('\t')))
        {
            keyboard = line.startsWith(QStringLiteral("HUT 07"));
            continue;
        }
        // The page goes into the upper bits to match what parseKeys() gives: "0e0" becomes 0x70000
        // | 0xE0 = 0x700E0. The match already guarantees hex digits, so the conversion needs no
        // check of its own.
        const QRegularExpressionMatch match = kUsage.match(line);
        if (keyboard && match.hasMatch())
            names[0x70000 | match.captured(1).toUInt(nullptr, 16)] = match.captured(2);
    }
    return names;
}

// Gives the tool two connected clients: 3 with a window that records its input, and 4 of the chat
// type with no window, for the refusal of other session types. The window starts without a frame,
// so a test that needs points, keys or text calls setFrame() first.
class DesktopClientToolTest : public test::McpToolTest
{
protected:
    void SetUp() override
    {
        McpToolTest::SetUp();
        main_window_.clients = {
            test::mcpClient(3, ClientState::CONNECTED),
            test::mcpClient(4, ClientState::CONNECTED, proto::peer::SESSION_TYPE_CHAT)};
        // Only the address goes into the map; the fixture keeps the window, and a test can take
        // the entry out to act as if the user had closed it.
        main_window_.desktop_windows.insert(3, &window_);
    }

    // Calls the tool with |json| as arguments and gives its one answer.
    test::McpAnswers::Answer call(const char* json)
    {
        // The answer has to be there when call() returns. An accepted double_click answers later
        // from its timer, so its test calls the tool directly and keeps its own McpAnswers alive.
        test::McpAnswers answers;
        tool_.call(QJsonDocument::fromJson(json).object(), answers.reply());
        EXPECT_EQ(answers.list.size(), 1) << json;
        // With an empty list this gives a default answer, so a missing reply shows as a failed
        // expectation and not as an index out of range.
        return answers.list.value(0);
    }

    // Gives the error text for the caller to compare, after checking that the answer is marked as
    // failed and carries no picture.
    QString failure(const char* json)
    {
        const test::McpAnswers::Answer answer = call(json);
        EXPECT_FALSE(answer.ok) << json;
        EXPECT_TRUE(answer.image.isEmpty());
        return answer.text;
    }

    // Sets the reported size and the image together so that they agree. The fill is needed because
    // a new QImage of a given size has uninitialised pixels.
    void setFrame(const QSize& size)
    {
        window_.frame_size = size;
        window_.image = QImage(size, QImage::Format_RGB32);
        window_.image.fill(Qt::gray);
    }

    RecordingDesktopWindow window_;
    // Called directly, not through the controller's registry, so the arguments reach it exactly as
    // a test wrote them.
    DesktopClientTool tool_;
};

// The longer side becomes 1280 and the other is scaled by the same factor and rounded down: 768 *
// 1280 / 1366 = 719.6 gives 719. Frames that already fit keep their size. A very thin frame loses
// its short side: 1 * 1280 / 2000 = 0.64 gives 0, and such a picture has no valid point.
TEST(DesktopClientInputTest, PictureSizes)
{
    const struct
    {
        QSize frame;
        QSize picture;
    } cases[] = {
        {{1920, 1080}, {1280, 720}},  {{3840, 2160}, {1280, 720}},  {{1366, 768}, {1280, 719}},
        {{1080, 1920}, {720, 1280}},  {{1280, 1281}, {1279, 1280}}, {{800, 600}, {800, 600}},
        {{1280, 1280}, {1280, 1280}}, {{5120, 1440}, {1280, 360}},  {{1, 2000}, {0, 1280}},
        {{2000, 1}, {1280, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktopPictureSize(c.frame), c.picture)
            << c.frame.width() << "x" << c.frame.height();
}

// Each axis is scaled by frame / picture and rounded down: 1279 * 1920 / 1280 = 1918.5 gives 1918.
// Rounding down keeps the last picture pixel inside the frame. The axes use their own ratios,
// since 1366x768 becomes 1280x719: y 718 * 768 / 719 = 766.9 gives 766.
TEST(DesktopClientInputTest, PicturePointsInFramePixels)
{
    const struct
    {
        QPoint point;
        QSize frame;
        QPoint sent;
    } cases[] = {
        {{640, 360}, {1920, 1080}, {960, 540}},    {{1279, 719}, {1920, 1080}, {1918, 1078}},
        {{1279, 718}, {1366, 768}, {1364, 766}},   {{0, 0}, {3840, 2160}, {0, 0}},
        {{1279, 359}, {5120, 1440}, {5116, 1436}}, {{10, 20}, {800, 600}, {10, 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureToFrame(c.point, desktopPictureSize(c.frame), c.frame), c.sent);
}

// A path has ten points, a tenth of the way apart, with the start left out and the end included.
// For x from 100 to 103 the offsets are 0.3, 0.6, ... 3.0, so the fifth, 1.5, rounds to 2 and
// gives 102.
TEST(DesktopClientInputTest, DragPathsRoundHalfAwayFromZero)
{
    EXPECT_EQ(dragPath({100, 200}, {103, 150}), (QList<QPoint>{{100, 195},
                                                               {101, 190},
                                                               {101, 185},
                                                               {101, 180},
                                                               {102, 175},
                                                               {102, 170},
                                                               {102, 165},
                                                               {102, 160},
                                                               {103, 155},
                                                               {103, 150}}));
    // Backwards: -0.5 rounds to -1, not to 0.
    EXPECT_EQ(dragPath({10, 10}, {5, 10}), (QList<QPoint>{{9, 10},
                                                          {9, 10},
                                                          {8, 10},
                                                          {8, 10},
                                                          {7, 10},
                                                          {7, 10},
                                                          {6, 10},
                                                          {6, 10},
                                                          {5, 10},
                                                          {5, 10}}));
    // Far ends stay inside the 32-bit range.
    EXPECT_EQ(dragPath({-2147483647, 0}, {2147483647, 0}).last(), QPoint(2147483647, 0));
    // A drag that goes nowhere still has its ten points, so the number of events sent does not
    // depend on the distance.
    EXPECT_EQ(dragPath({7, 7}, {7, 7}), QList<QPoint>(10, QPoint(7, 7)));
}

// Every name the description lists against the HID usage names of usb.ids, never against the
// tool's own tables.
TEST(DesktopClientInputTest, KeyNamesAreTheirHidUsages)
{
    const std::map<quint32, QString> usages = keyboardUsageNames();
    // The names come from a system file that may not be installed. Without it there is nothing
    // independent to compare with, so the test is skipped.
    if (usages.empty())
        GTEST_SKIP() << "usb.ids is needed (scripts/packages.txt)";

    // Several names may share one usage: win, meta, super and cmd are all the left GUI key. Plain
    // modifier names mean the left-hand key.
    const std::pair<const char*, const char*> named[] = {
        {"ctrl", "Control Left"},
        {"shift", "Shift Left"},
        {"alt", "Alt Left"},
        {"win", "GUI Left"},
        {"meta", "GUI Left"},
        {"super", "GUI Left"},
        {"cmd", "GUI Left"},
        {"escape", "Escape"},
        {"tab", "Tab"},
        {"backspace", "Delete (Backspace)"},
        {"enter", "Return (Enter)"},
        {"insert", "Insert"},
        {"delete", "Delete Forward"},
        {"home", "Home"},
        {"end", "End"},
        {"left", "Left Arrow"},
        {"up", "Up Arrow"},
        {"right", "Right Arrow"},
        {"down", "Down Arrow"},
        {"pageup", "Page Up"},
        {"pagedown", "Page Down"},
        {"space", "Space Bar"},
        {"printscreen", "Print Screen"},
        {"pause", "Pause"},
        {"numpad1", "Keypad 1"},
        {"numpad2", "Keypad 2"},
        {"numpad3", "Keypad 3"},
        {"numpad4", "Keypad 4"},
        {"numpad5", "Keypad 5"},
        {"numpaddecimal", "Keypad ."},
        {"numpadadd", "Keypad +"},
        {"numpadsubtract", "Keypad -"},
        {"numpadmultiply", "Keypad *"},
        {"numpaddivide", "Keypad /"},
        {"numpadenter", "Keypad Enter"},
        {"-", "- and _"},
        {"=", "= and +"},
        {"[", "[ and {"},
        {"]", "] and }"},
        {"\\", "\\ and |"},
        {";", "; and :"},
        {"`", "` and ~"},
        {",", ", and <"},
        {".", ". and >"},
        {"/", "/ and ?"},
    };
    std::vector<std::pair<QString, QString>> names;
    for (const auto& [name, usage] : named)
        names.push_back({QString::fromLatin1(name), QString::fromLatin1(usage)});
    // The function keys go up to f24; f0 and f25 are refused in the test of combinations below.
    for (int n = 1; n <= 24; ++n)
        names.push_back({QStringLiteral("f%1").arg(n), QStringLiteral("F%1").arg(n)});
    for (char c = 'a'; c <= 'z'; ++c)
        names.push_back({QString(QLatin1Char(c)), QString(QLatin1Char(c - 'a' + 'A'))});
    // A digit key is listed with its shifted character, as in "1 and !", so the expected text
    // stops at "and" and the comparison accepts whatever follows.
    for (char c = '1'; c <= '9'; ++c)
        names.push_back(
            {QString(QLatin1Char(c)), QString(QLatin1Char(c)) + QStringLiteral(" and")});
    names.push_back({QStringLiteral("0"), QStringLiteral("0 and")});

    for (const auto& [name, usage] : names)
    {
        const std::optional<QList<quint32>> codes = parseKeys(name);
        // A single name must give exactly one code. ASSERT stops here because the next line reads
        // the first code, which a refused name does not have.
        ASSERT_TRUE(codes && codes->size() == 1) << name.toStdString();
        const auto it = usages.find(codes->first());
        ASSERT_NE(it, usages.end()) << name.toStdString();
        // Either the whole name or the name followed by a space. The space matters: without it
        // "F1" would accept "F10", and a wrong function key would pass.
        EXPECT_TRUE(it->second == usage || it->second.startsWith(usage + QLatin1Char(' ')))
            << name.toStdString() << " is " << it->second.toStdString();
    }

    // usb.ids skips keypad 6 and lists 6 to 8 one code too high, and 9 and 0 not at all: checked
    // against the shifted names and by their place after keypad 5 and before the decimal key.
    for (const auto& [name, shifted] : std::vector<std::pair<const char*, const char*>>{
             {"numpad6", "Keypad 6"}, {"numpad7", "Keypad 7"}, {"numpad8", "Keypad 8"}})
    {
        // The list has these three one code too high, so the name of the tool's code stands at
        // code + 1: numpad7 is 0x7005F and its name is looked up at 0x70060.
        const quint32 code = parseKeys(QString::fromLatin1(name))->first();
        EXPECT_TRUE(usages.at(code + 1).startsWith(QString::fromLatin1(shifted))) << name;
    }
    // The keypad codes run on without a gap from 5 to the decimal key: 5 is 0x7005D, so 9 is
    // 0x70061, 0 is 0x70062 and the decimal key 0x70063.
    const quint32 five = parseKeys(QStringLiteral("numpad5"))->first();
    EXPECT_EQ(parseKeys(QStringLiteral("numpad9"))->first(), five + 4);
    EXPECT_EQ(parseKeys(QStringLiteral("numpad0"))->first(), five + 5);
    EXPECT_EQ(parseKeys(QStringLiteral("numpaddecimal"))->first(), five + 6);
    // usb.ids calls the apostrophe key by its acute accent.
    EXPECT_TRUE(usages.at(parseKeys(QStringLiteral("'"))->first())
                    .endsWith(QStringLiteral("(Accent Acute and Double Quotes)")));
}

// Codes come out in the order they were written, modifiers first and at most one other key, which
// must be last. Modifiers alone are accepted. Case and spaces around the plus do not matter, and
// "f01" is read as F1. As plus is the separator, it cannot be named as a key: "+" and "ctrl++"
// leave empty parts and are refused.
TEST(DesktopClientInputTest, KeyCombinations)
{
    using Codes = QList<quint32>;
    // A refused combination gives nullopt, not an empty or partial list, so no modifier can be
    // pressed for a combination that turns out to be wrong.
    const struct
    {
        const char* keys;
        std::optional<Codes> codes;
    } cases[] = {
        {"ctrl+alt+delete", Codes{0x700E0, 0x700E2, 0x7004C}},
        {"Ctrl + C", Codes{0x700E0, 0x70006}},
        {"ctrl+shift+escape", Codes{0x700E0, 0x700E1, 0x70029}},
        {"win", Codes{0x700E3}},
        {"alt+f4", Codes{0x700E2, 0x7003D}},
        {"f01", Codes{0x7003A}},
        {"f", Codes{0x70009}},
        {"home", Codes{0x7004A}},
        {"numpad7", Codes{0x7005F}},
        {"shift+win", Codes{0x700E1, 0x700E3}},
        {"a+ctrl", std::nullopt},
        {"ctrl+", std::nullopt},
        {"+", std::nullopt},
        {"", std::nullopt},
        {"!", std::nullopt},
        {"f25", std::nullopt},
        {"f0", std::nullopt},
        {"numpad10", std::nullopt},
        {"ctrl+a+b", std::nullopt},
        {"enter+ctrl", std::nullopt},
        {"ctrl++", std::nullopt},
        {"é", std::nullopt},
    };
    // Read as UTF-8 so that the accented letter arrives as one character and is refused for having
    // no key name, not for being garbled.
    for (const auto& c : cases) EXPECT_EQ(parseKeys(QString::fromUtf8(c.keys)), c.codes) << c.keys;
}

TEST(DesktopClientInputTest, TextInPiecesThatNeverSplitAPair)
{
    // The limit is 128 UTF-16 units a piece, so 300 units are cut as 128 + 128 + 44.
    const QString ascii(300, QLatin1Char('x'));
    QStringList pieces = splitInputText(ascii);
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[0].size(), 128);
    EXPECT_EQ(pieces[1].size(), 128);
    EXPECT_EQ(pieces[2].size(), 44);

    // A pair that would straddle the cut moves whole into the next piece.
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    // 127 + 2 + 1 = 130 units. A cut at 128 would fall between the halves of the pair, so the
    // first piece stops at 127 and the second takes the remaining 3.
    const QString straddling = QString(127, QLatin1Char('a')) + pair + QStringLiteral("b");
    pieces = splitInputText(straddling);
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0], QString(127, QLatin1Char('a')));
    EXPECT_EQ(pieces[1], pair + QStringLiteral("b"));

    // A text of exactly the limit gives no empty piece after it, and an empty text gives no pieces
    // at all.
    EXPECT_EQ(splitInputText(QString(128, QLatin1Char('y'))).size(), 1);
    EXPECT_TRUE(splitInputText(QString()).isEmpty());
    // Pairs only: every piece ends after a whole pair.
    QString emoji;
    // 100 pairs are 200 units. The joined pieces must equal the input, so nothing is lost or sent
    // twice at the cuts.
    for (int i = 0; i < 100; ++i) emoji += pair;
    pieces = splitInputText(emoji);
    EXPECT_EQ(pieces.join(QString()), emoji);
    for (const QString& piece : pieces)
    {
        EXPECT_LE(piece.size(), 128);
        // A high surrogate at the end would mean that its other half starts the next piece, and
        // neither piece would be valid text alone.
        EXPECT_FALSE(piece.back().isHighSurrogate());
    }
}

// The calls combine faults to show which check wins: client 99 with an unknown action gets the
// text about the action, so the name is checked before the client is looked up. Then come the
// existence of the client, its session type and, for a screenshot, the frame. The permission for
// desktop sessions comes before all of these.
TEST_F(DesktopClientToolTest, ChecksComeInTheirOrder)
{
    EXPECT_EQ(failure(R"({"client_id":"3","action":"screenshot"})"),
              QStringLiteral("The client_id must be an integer."));
    EXPECT_EQ(failure(R"({"client_id":3.5,"action":"screenshot"})"),
              QStringLiteral("The client_id must be an integer."));
    const QString actions = QStringLiteral(
        "The action must be one of screenshot, move, click, double_click, drag, scroll, key, "
        "type, list_screens, select_screen, sign_in.");
    // Action names are case-sensitive: "Screenshot" is refused just like a missing action.
    EXPECT_EQ(failure(R"({"client_id":99,"action":"Screenshot"})"), actions);
    EXPECT_EQ(failure(R"({"client_id":99})"), actions);
    EXPECT_EQ(failure(R"({"client_id":99,"action":"screenshot"})"),
              QStringLiteral("There is no client 99. Use list_clients to get the ids."));
    EXPECT_EQ(failure(R"({"client_id":4,"action":"screenshot"})"),
              QStringLiteral("The client 4 is not a desktop client."));
    // JSON has one number type, so 3.0 counts as the integer 3 while 3.5 above does not. The
    // client is then found, and the call stops at the missing frame.
    EXPECT_EQ(failure(R"({"client_id":3.0,"action":"screenshot"})"),
              QStringLiteral("The client 3 has no picture of the desktop yet."));

    // With desktop sessions excluded, even a client that does not exist gets that text.
    UserSettings().setMcpSessionTypes(4);
    EXPECT_EQ(failure(R"({"client_id":99,"action":"nothing"})"),
              QStringLiteral("The user does not allow MCP to work with desktop sessions. The "
                             "types of sessions are chosen in the MCP settings of Fyrel Client."));
    EXPECT_TRUE(window_.sentNothing());
}

TEST_F(DesktopClientToolTest, WithoutAFrameOnlyScreensAndSignInWork)
{
    for (const char* action :
         {"screenshot", "move", "click", "double_click", "drag", "scroll", "key", "type"})
    {
        // One set of arguments that is valid for each of the eight actions, so the missing frame
        // is the only reason left to refuse them.
        const QByteArray json = QByteArray(R"({"client_id":3,"x":1,"y":1,"keys":"a","text":"a",)"
                                           R"("direction":"up","to_x":2,"to_y":2,"action":")") +
                                action + "\"}";
        EXPECT_EQ(failure(json.constData()),
                  QStringLiteral("The client 3 has no picture of the desktop yet."))
            << action;
    }
    EXPECT_EQ(call(R"({"client_id":3,"action":"list_screens"})").text,
              QStringLiteral(R"({"screens":[]})"));
    // These two fail as well, but with texts of their own, which shows that they got past the
    // frame check: there is no screen with the id 0, and the host is not asking for credentials.
    EXPECT_EQ(failure(R"({"client_id":3,"action":"select_screen","screen_id":0})"),
              QStringLiteral("The screen_id must be an id from list_screens."));
    EXPECT_EQ(failure(R"({"client_id":3,"action":"sign_in"})"),
              QStringLiteral("The host of the client 3 does not ask for credentials now."));
    EXPECT_TRUE(window_.sentNothing());
}

TEST_F(DesktopClientToolTest, ScreenshotIsThePictureAsPng)
{
    // Four quadrants of distinct colours on a 1920 x 1080 frame.
    QImage image(1920, 1080, QImage::Format_RGB32);
    // Indexed by bottom * 2 + right: top left, top right, bottom left, bottom right. The pixel
    // (960, 0) gets colour 1 and (0, 540) gets colour 2. The script below reads the quadrants in
    // the same order.
    const QRgb colours[] = {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200),
                            qRgb(220, 220, 40)};
    for (int y = 0; y < 1080; ++y)
    {
        for (int x = 0; x < 1920; ++x) image.setPixel(x, y, colours[(y >= 540) * 2 + (x >= 960)]);
    }
    // Set by hand because setFrame() would replace the quadrants with plain grey.
    window_.frame_size = image.size();
    window_.image = image;

    const test::McpAnswers::Answer answer = call(R"({"client_id":3,"action":"screenshot"})");
    ASSERT_TRUE(answer.ok);
    EXPECT_EQ(answer.text, QStringLiteral("The desktop of the client 3 is 1920x1080 pixels, the "
                                          "picture is 1280x720 pixels."));
    // The eight bytes that every PNG file starts with.
    ASSERT_TRUE(answer.image.startsWith("\x89PNG\r\n\x1a\n"));

    // Read by another implementation: size and the colour of each quadrant's middle.
    const QString path = dir_.filePath(QStringLiteral("shot.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(answer.image);
    // Closing writes out what is still buffered; otherwise the other process could read a cut-off
    // file.
    file.close();
    QProcess python;
    // Prints the format and size on one line, then one line of red, green and blue for each
    // quadrant. The points are at a quarter and three quarters of 1280x720, far from the colour
    // borders where scaling may blend, so the colours can be compared exactly.
    python.start(test::python3(),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
                                 "im.load()\nprint(im.format, im.size[0], im.size[1])\n"
                                 "for p in ((320, 180), (960, 180), (320, 540), (960, 540)):\n"
                                 "    print(*im.convert('RGB').getpixel(p)[:3])\n"),
                  path});
    ASSERT_TRUE(python.waitForFinished(30000));
    const QStringList lines =
        QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Stops before the lines are indexed when the script printed too little, for example because
    // the imaging module is not installed, and shows its error output.
    ASSERT_GE(lines.size(), 5) << python.readAllStandardError().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("PNG 1280 720"));
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(lines[i + 1], QStringLiteral("%1 %2 %3")
                                    .arg(qRed(colours[i]))
                                    .arg(qGreen(colours[i]))
                                    .arg(qBlue(colours[i])));
    }

    // Small enough: sent at the frame's size.
    setFrame(QSize(800, 600));
    const test::McpAnswers::Answer small = call(R"({"client_id":3,"action":"screenshot"})");
    EXPECT_EQ(QImage::fromData(small.image).size(), QSize(800, 600));
    EXPECT_EQ(small.text, QStringLiteral("The desktop of the client 3 is 800x600 pixels, the "
                                         "picture is 800x600 pixels."));

    // A size but no image yet.
    window_.image = QImage();
    // The size is still 800x600 here, so a known size alone is not enough for a screenshot: the
    // image is checked too.
    EXPECT_EQ(failure(R"({"client_id":3,"action":"screenshot"})"),
              QStringLiteral("The client 3 has no picture of the desktop yet."));
}

TEST_F(DesktopClientToolTest, AFrameTooTallForAPictureRefusesPointsAndScreenshots)
{
    // The picture comes out as 0x1280. It cannot be encoded, and with a width of 0 not even x = 0
    // lies inside it, so points are refused before anything is sent.
    setFrame(QSize(1, 2000));
    EXPECT_EQ(failure(R"({"client_id":3,"action":"screenshot"})"),
              QStringLiteral("Unable to encode the picture."));
    EXPECT_EQ(failure(R"({"client_id":3,"action":"click","x":0,"y":0})"),
              QStringLiteral("The x and y must be integers inside the picture of 0x1280 pixels."));
    EXPECT_TRUE(window_.mouse.isEmpty());
}

// Each expected event is the button mask, the position in frame pixels and the frame's size. The
// masks seen here are 1 left, 2 middle, 4 right, 16 scroll down and 128 scroll left. Every
// sequence starts with a plain move to the point. A click adds a press and a release, a scroll
// repeats its mask once per step with no release, and a drag keeps its mask through the ten path
// points and releases at the last.
TEST_F(DesktopClientToolTest, MouseActionsSendTheirSequences)
{
    // Makes the scale 1.5 on both axes: the point (10, 1) becomes (15, 1), as 1.5 is rounded down.
    // The drag is divided into steps in picture pixels and scaled afterwards, so y 195 becomes
    // 292.
    setFrame(QSize(1920, 1080));
    using M = RecordingDesktopWindow::Mouse;
    const QString got = QStringLiteral("The client 3 got %1. Take a screenshot to see the result.");

    const struct
    {
        const char* json;
        QList<M> sent;
    } cases[] = {
        {R"({"client_id":3,"action":"move","x":640,"y":360})", {{0, 960, 540, 1920, 1080}}},
        {R"({"client_id":3,"action":"click","x":10.0,"y":1})",
         {{0, 15, 1, 1920, 1080}, {1, 15, 1, 1920, 1080}, {0, 15, 1, 1920, 1080}}},
        {R"({"client_id":3,"action":"click","x":0,"y":0,"button":"right"})",
         {{0, 0, 0, 1920, 1080}, {4, 0, 0, 1920, 1080}, {0, 0, 0, 1920, 1080}}},
        {R"({"client_id":3,"action":"scroll","x":2,"y":2,"direction":"down"})",
         {{0, 3, 3, 1920, 1080},
          {16, 3, 3, 1920, 1080},
          {16, 3, 3, 1920, 1080},
          {16, 3, 3, 1920, 1080}}},
        {R"({"client_id":3,"action":"scroll","x":2,"y":2,"direction":"left","amount":1})",
         {{0, 3, 3, 1920, 1080}, {128, 3, 3, 1920, 1080}}},
        {R"({"client_id":3,"action":"drag","x":100,"y":200,"to_x":103,"to_y":150,)"
         R"("button":"middle"})",
         {{0, 150, 300, 1920, 1080},
          {2, 150, 300, 1920, 1080},
          {2, 150, 292, 1920, 1080},
          {2, 151, 285, 1920, 1080},
          {2, 151, 277, 1920, 1080},
          {2, 151, 270, 1920, 1080},
          {2, 153, 262, 1920, 1080},
          {2, 153, 255, 1920, 1080},
          {2, 153, 247, 1920, 1080},
          {2, 153, 240, 1920, 1080},
          {2, 154, 232, 1920, 1080},
          {2, 154, 225, 1920, 1080},
          {0, 154, 225, 1920, 1080}}},
    };
    for (const auto& c : cases)
    {
        // The recorder keeps adding events, so the ones of the case before would otherwise be
        // counted in this one.
        window_.mouse.clear();
        const test::McpAnswers::Answer answer = call(c.json);
        EXPECT_TRUE(answer.ok) << c.json;
        const QString action =
            QJsonDocument::fromJson(c.json).object().value(QStringLiteral("action")).toString();
        EXPECT_EQ(answer.text, got.arg(action));
        EXPECT_EQ(window_.mouse, c.sent) << c.json;
    }
    // 20 is the largest amount accepted; the next test has 21 refused.
    EXPECT_EQ(call(R"({"client_id":3,"action":"scroll","x":0,"y":0,"direction":"up",)"
                   R"("amount":20})")
                  .text,
              got.arg(QStringLiteral("scroll")));
}

// Valid points run from 0 to size - 1, here 1279 and 719. An optional argument that is present
// must be valid: null for button or amount is refused, although leaving them out gives the left
// button and 3 steps.
TEST_F(DesktopClientToolTest, BadMouseArgumentsSendNothing)
{
    setFrame(QSize(1920, 1080));
    const QString point =
        QStringLiteral("The x and y must be integers inside the picture of 1280x720 pixels.");
    const QString amount = QStringLiteral("The amount must be an integer from 1 to 20.");
    const QString direction =
        QStringLiteral("The direction of scroll must be one of up, down, left, right.");
    const QString button = QStringLiteral("The button must be one of left, right, middle.");
    const struct
    {
        const char* json;
        QString text;
    } cases[] = {
        {R"({"client_id":3,"action":"move","x":1280,"y":0})", point},
        {R"({"client_id":3,"action":"move","x":0,"y":720})", point},
        {R"({"client_id":3,"action":"move","x":-1,"y":0})", point},
        {R"({"client_id":3,"action":"move","x":10.5,"y":0})", point},
        {R"({"client_id":3,"action":"move","x":"10","y":0})", point},
        {R"({"client_id":3,"action":"click","y":0})", point},
        {R"({"client_id":3,"action":"scroll","x":0,"y":0})", direction},
        {R"({"client_id":3,"action":"scroll","x":0,"y":0,"direction":"Up"})", direction},
        {R"({"client_id":3,"action":"scroll","x":0,"y":0,"direction":"up","amount":0})", amount},
        {R"({"client_id":3,"action":"scroll","x":0,"y":0,"direction":"up","amount":21})", amount},
        {R"({"client_id":3,"action":"scroll","x":0,"y":0,"direction":"up","amount":null})", amount},
        {R"({"client_id":3,"action":"click","x":0,"y":0,"button":null})", button},
        {R"({"client_id":3,"action":"click","x":0,"y":0,"button":1})", button},
        {R"({"client_id":3,"action":"double_click","x":0,"y":0,"button":"Left"})", button},
        {R"({"client_id":3,"action":"drag","x":0,"y":0,"to_x":1280,"to_y":0})",
         QStringLiteral(
             "The to_x and to_y must be integers inside the picture of 1280x720 pixels.")},
        {R"({"client_id":3,"action":"drag","x":0,"y":0})",
         QStringLiteral(
             "The to_x and to_y must be integers inside the picture of 1280x720 pixels.")},
    };
    for (const auto& c : cases) EXPECT_EQ(failure(c.json), c.text) << c.json;
    // Checked once after all the cases, since the recorder keeps everything. It also shows that a
    // drag with a bad end is refused before its start is pressed.
    EXPECT_TRUE(window_.sentNothing());
}

TEST_F(DesktopClientToolTest, DoubleClickSendsTheSecondClickLater)
{
    setFrame(QSize(1366, 768));
    test::McpAnswers answers;
    tool_.call(QJsonDocument::fromJson(R"({"client_id":3,"action":"double_click","x":1279,)"
                                       R"("y":718})")
                   .object(),
               answers.reply());
    using M = RecordingDesktopWindow::Mouse;
    // The last point of the 1280x719 picture: 1279 * 1366 / 1280 gives 1364 and 718 * 768 / 719
    // gives 766.
    const M up{0, 1364, 766, 1366, 768};
    const M down{1, 1364, 766, 1366, 768};
    // The first click goes out during the call, and the answer is held back until the second one
    // is done.
    EXPECT_EQ(window_.mouse, (QList<M>{up, down, up}));
    EXPECT_TRUE(answers.list.isEmpty());

    // The frame changes meanwhile: the second click keeps the sizes of the first.
    setFrame(QSize(800, 600));
    // Waits by running the event loop, without which the timer for the second click would not
    // fire. The limit is far above the 150 ms interval.
    QTRY_COMPARE_WITH_TIMEOUT(answers.list.size(), 1, 2000);
    EXPECT_TRUE(answers.list[0].ok);
    EXPECT_EQ(answers.list[0].text, QStringLiteral("The client 3 got double_click. Take a "
                                                   "screenshot to see the result."));
    // The second click is just a press and a release, with no new move, so there are five events
    // in all.
    EXPECT_EQ(window_.mouse, (QList<M>{up, down, up, down, up}));

    // The window goes before the second click.
    window_.mouse.clear();
    test::McpAnswers closed;
    tool_.call(
        QJsonDocument::fromJson(R"({"client_id":3,"action":"double_click","x":0,"y":0})").object(),
        closed.reply());
    // Removed after the first click and before the timer fires: the window is looked up again for
    // the second click, so the call fails instead of using one that is gone.
    main_window_.desktop_windows.clear();
    QTRY_COMPARE_WITH_TIMEOUT(closed.list.size(), 1, 2000);
    EXPECT_FALSE(closed.list[0].ok);
    EXPECT_EQ(closed.list[0].text,
              QStringLiteral("The client 3 was closed before the second click."));
    EXPECT_EQ(window_.mouse.size(), 3);

    // The controller goes first: no answer at all.
    main_window_.desktop_windows.insert(3, &window_);
    test::McpAnswers dropped;
    tool_.call(
        QJsonDocument::fromJson(R"({"client_id":3,"action":"double_click","x":0,"y":0})").object(),
        dropped.reply());
    // The controller is the timer's context, so destroying it cancels the second click together
    // with its answer. This part has to stay last, because the fixture has no controller
    // afterwards.
    controller_.reset();
    // Twice the interval, so a timer that was still alive would have fired by now.
    QTest::qWait(300);
    EXPECT_TRUE(dropped.list.isEmpty());
}

TEST_F(DesktopClientToolTest, KeysArePressedInOrderAndReleasedInReverse)
{
    // Keys need a frame as well, though no position is sent with them.
    setFrame(QSize(640, 480));
    const test::McpAnswers::Answer answer =
        call(R"({"client_id":3,"action":"key","keys":"ctrl+alt+delete"})");
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.text,
              QStringLiteral("The client 3 got key. Take a screenshot to see the result."));
    // Each entry is a code and whether it is pressed. The modifiers go down before the key and
    // come up after it, so the host sees the key while both are held, and none is left down at the
    // end.
    EXPECT_EQ(window_.keys, (QList<std::pair<quint32, bool>>{{0x700E0, true},
                                                             {0x700E2, true},
                                                             {0x7004C, true},
                                                             {0x7004C, false},
                                                             {0x700E2, false},
                                                             {0x700E0, false}}));

    window_.keys.clear();
    const QString refused = QStringLiteral(
        "The keys must be one key with its modifiers, for "
        "example ctrl+c. The description of keys lists the "
        "names.");
    // A bad name, a missing member and a number all get the same text. In the first, ctrl is a
    // valid modifier but is not pressed either, since the whole combination is parsed before
    // anything is sent.
    for (const char* json :
         {R"({"client_id":3,"action":"key","keys":"ctrl+!"})", R"({"client_id":3,"action":"key"})",
          R"({"client_id":3,"action":"key","keys":7})"})
    {
        EXPECT_EQ(failure(json), refused) << json;
    }
    EXPECT_TRUE(window_.keys.isEmpty());
}

TEST_F(DesktopClientToolTest, LongTextArrivesWholeInPieces)
{
    setFrame(QSize(640, 480));
    QString text;
    // The alphabet repeats every 26 letters and a full piece is 128, not a multiple of it, so a
    // lost or swapped piece would change the joined text.
    for (int i = 0; i < 300; ++i) text += QChar(u'a' + i % 26);
    // The bytes behind constData() belong to a temporary that lives until the end of this whole
    // statement, so they are still valid while call() reads them.
    const test::McpAnswers::Answer answer =
        call(QJsonDocument(QJsonObject{{QStringLiteral("client_id"), 3},
                                       {QStringLiteral("action"), QStringLiteral("type")},
                                       {QStringLiteral("text"), text}})
                 .toJson()
                 .constData());
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(window_.texts.join(QString()), text);
    for (const QString& piece : window_.texts) EXPECT_LE(piece.size(), 128);

    window_.texts.clear();
    // An empty text is refused like a missing or non-string one; it would split into no pieces,
    // and the call would report success without typing.
    for (const char* json :
         {R"({"client_id":3,"action":"type","text":""})", R"({"client_id":3,"action":"type"})",
          R"({"client_id":3,"action":"type","text":5})"})
    {
        EXPECT_EQ(failure(json), QStringLiteral("The text of type must be a non-empty string."));
    }
    EXPECT_TRUE(window_.texts.isEmpty());
}

TEST_F(DesktopClientToolTest, ScreensAreListedAndSelectedById)
{
    proto::screen::Screen* left = window_.screens.add_screen();
    left->set_id(5);
    left->set_title("Left");
    left->mutable_resolution()->set_width(1920);
    left->mutable_resolution()->set_height(1080);
    // This screen gets no resolution and the left one no position. Unset protobuf numbers read as
    // 0, and that is how they are listed.
    proto::screen::Screen* right = window_.screens.add_screen();
    right->set_id(9);
    right->set_title("Right \"2\"");
    right->mutable_position()->set_x(1920);
    right->mutable_position()->set_y(-10);
    window_.screens.set_primary_screen(5);
    window_.screens.set_current_screen(9);

    // Compared as text, which works because QJsonObject writes its keys in sorted order. The
    // quotes in the title must come out escaped, and a negative position is kept.
    EXPECT_EQ(
        call(R"({"client_id":3,"action":"list_screens"})").text,
        QStringLiteral(R"({"screens":[{"current":false,"height":1080,"primary":true,"screen_id":5,)"
                       R"("title":"Left","width":1920,"x":0,"y":0},{"current":true,"height":0,)"
                       R"("primary":false,"screen_id":9,"title":"Right \"2\"","width":0,"x":1920,)"
                       R"("y":-10}]})"));

    const test::McpAnswers::Answer selected =
        call(R"({"client_id":3,"action":"select_screen","screen_id":9.0})");
    EXPECT_TRUE(selected.ok);
    EXPECT_EQ(
        selected.text,
        QStringLiteral("The client 3 switches to the screen 9. Take a screenshot to see it."));
    EXPECT_EQ(window_.selected, QList<qint64>{9});

    // An id that is not listed, a missing one and a string. The id 5 exists, so the last is
    // refused for its type alone.
    for (const char* json : {R"({"client_id":3,"action":"select_screen","screen_id":7})",
                             R"({"client_id":3,"action":"select_screen"})",
                             R"({"client_id":3,"action":"select_screen","screen_id":"5"})"})
    {
        EXPECT_EQ(failure(json), QStringLiteral("The screen_id must be an id from list_screens."));
    }
    // Still the one selection from above: the refused ids did not reach the window.
    EXPECT_EQ(window_.selected.size(), 1);
}

TEST_F(DesktopClientToolTest, SignInFollowsTheSettingAndThePanel)
{
    const char* json = R"({"client_id":3,"action":"sign_in"})";
    // The result the window will report. No frame is set in this test, as signing in comes before
    // there is a desktop to show.
    window_.sign_in = McpController::SignInResult::STARTED;
    EXPECT_EQ(call(json).text, QStringLiteral("The client 3 signs in to the host with the saved "
                                              "credentials. Take a screenshot to see the result."));
    window_.sign_in = McpController::SignInResult::NOT_SELECTED;
    EXPECT_EQ(failure(json), QStringLiteral("No saved credentials are chosen for the host of the "
                                            "client 3, the user signs in."));
    // Both calls reached the window, so whether credentials are chosen is its decision and not the
    // tool's.
    EXPECT_EQ(window_.sign_ins, 2);

    // With the setting off the window is not even asked: it would report STARTED, yet the call
    // fails and the count stays at 2.
    UserSettings().setMcpSignInEnabled(false);
    window_.sign_in = McpController::SignInResult::STARTED;
    EXPECT_EQ(failure(json),
              QStringLiteral("The user does not allow MCP to sign in with the saved credentials. "
                             "It is changed in the MCP settings of Fyrel Client."));
    EXPECT_EQ(window_.sign_ins, 2);
}

}  // namespace
