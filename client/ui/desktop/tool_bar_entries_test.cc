// The plain rules behind the desktop tool bar's entries: key combinations, the saved state and
// its scale, screens and resolutions, user sessions, tools and scripts with their icons.

#include "client/ui/desktop/key_combinations.h"
#include "client/ui/desktop/screen_entries.h"
#include "client/ui/desktop/session_entries.h"
#include "client/ui/desktop/tool_bar_state.h"
#include "client/ui/desktop/tool_entries.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace
{

using namespace Qt::StringLiterals;

QStringList texts(const QList<KeyCombination>& rows)
{
    QStringList result;
    for (const KeyCombination& row : rows) result.append(QString::fromLatin1(row.text));
    return result;
}

TEST(KeyCombinationsTest, TablesFollowTheHostSystem)
{
    struct Case
    {
        HostOs os;
        QStringList texts;
        QKeyCombination first;
        QKeyCombination last;
    };
    const Case cases[] = {
        {HostOs::WINDOWS,
         {u"Ctrl+Shift+Esc"_s, u"Alt+Tab"_s, u"Alt+F4"_s, u"Win"_s, u"Win+R"_s, u"Win+D"_s,
          u"Win+E"_s, u"PrintScreen"_s, u"Alt+PrintScreen"_s},
         Qt::CTRL | Qt::SHIFT | Qt::Key_Escape,
         Qt::ALT | Qt::Key_Print},
        {HostOs::MACOS,
         {u"Cmd+Tab"_s, u"Cmd+Space"_s, u"Cmd+Q"_s, u"Cmd+Option+Esc"_s, u"Ctrl+Cmd+Q"_s,
          u"Cmd+Shift+3"_s, u"Cmd+Shift+4"_s},
         Qt::META | Qt::Key_Tab,
         Qt::META | Qt::SHIFT | Qt::Key_4},
        {HostOs::LINUX,
         {u"Alt+Tab"_s, u"Super"_s, u"Alt+F2"_s, u"Alt+F4"_s, u"Ctrl+Alt+T"_s},
         Qt::ALT | Qt::Key_Tab,
         Qt::CTRL | Qt::ALT | Qt::Key_T},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.os));
        const QList<KeyCombination> rows = KeyCombinations::forHost(c.os);
        EXPECT_EQ(texts(rows), c.texts);
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.first().combination, c.first);
        EXPECT_EQ(rows.last().combination, c.last);
        // What the menu entry stores comes back unchanged.
        for (const KeyCombination& row : rows)
        {
            EXPECT_EQ(KeyCombinations::fromData(KeyCombinations::toData(row.combination)),
                      row.combination);
        }
    }

    // The lone Meta key: "Win" on one host, "Super" on another.
    EXPECT_EQ(KeyCombinations::forHost(HostOs::WINDOWS)[3].combination.key(), Qt::Key_Meta);
    EXPECT_EQ(KeyCombinations::forHost(HostOs::LINUX)[1].combination.key(), Qt::Key_Meta);
    EXPECT_TRUE(KeyCombinations::forHost(HostOs::UNKNOWN).isEmpty());
    EXPECT_TRUE(KeyCombinations::forHost(HostOs::ANDROID).isEmpty());
    EXPECT_TRUE(KeyCombinations::forHost(static_cast<HostOs>(77)).isEmpty());
}

TEST(ToolBarStateTest, RestoredValuesFallBackToTheirDefaults)
{
    struct Case
    {
        const char* name;
        QVariantMap map;
        qint64 scale;
        bool autoscroll, pinned, wait;
    };
    const Case cases[] = {
        {"empty", {}, -1, true, false, true},
        {"75 is no percentage", {{u"scale"_s, qint64(75)}}, -1, true, false, true},
        {"70 kept", {{u"scale"_s, qint64(70)}}, 70, true, false, true},
        {"100 kept", {{u"scale"_s, qint64(100)}}, 100, true, false, true},
        {"0 fits", {{u"scale"_s, qint64(0)}}, -1, true, false, true},
        {"text scale", {{u"scale"_s, u"abc"_s}}, -1, true, false, true},
        {"all set",
         {{u"scale"_s, qint64(50)},
          {u"autoscroll"_s, false},
          {u"pinned"_s, true},
          {u"wait_for_host"_s, false}},
         50,
         false,
         true,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ToolBarState state = ToolBarState::fromMap(c.map);
        EXPECT_EQ(state.scale, c.scale);
        EXPECT_EQ(state.autoscroll, c.autoscroll);
        EXPECT_EQ(state.pinned, c.pinned);
        EXPECT_EQ(state.wait_for_host, c.wait);
        // Saving what was restored and restoring it again changes nothing.
        const ToolBarState again = ToolBarState::fromMap(state.toMap());
        EXPECT_EQ(again.toMap(), state.toMap());
    }

    const QVariantMap saved = ToolBarState().toMap();
    EXPECT_EQ(saved.keys(),
              (QStringList{u"autoscroll"_s, u"pinned"_s, u"scale"_s, u"wait_for_host"_s}));
    EXPECT_EQ(saved.value(u"scale"_s).userType(), QMetaType::LongLong);
}

TEST(ToolBarStateTest, UncheckingFitWindowReturnsToTheCheckedPercentage)
{
    EXPECT_EQ(ToolBarState::scaleAfterFitWindow(true, 60), -1);
    EXPECT_EQ(ToolBarState::scaleAfterFitWindow(false, 60), 60);
    EXPECT_EQ(ToolBarState::scaleAfterFitWindow(false, 90), 90);
    EXPECT_EQ(ToolBarState::scaleAfterFitWindow(false, 100), 100);
    EXPECT_EQ(ToolBarState::scaleAfterFitWindow(false, 0), 100);
    EXPECT_EQ(ToolBarState::menuPercentage(-1), 100);
    EXPECT_EQ(ToolBarState::menuPercentage(80), 80);
    EXPECT_EQ(ToolBarState::menuPercentage(81), 100);
}

proto::screen::Screen screen(qint64 id, int width = 0, int height = 0)
{
    proto::screen::Screen result;
    result.set_id(id);
    result.set_title("Display " + std::to_string(id));
    if (width)
    {
        result.mutable_resolution()->set_width(width);
        result.mutable_resolution()->set_height(height);
    }
    return result;
}

void addResolution(proto::screen::ScreenList* list, int width, int height)
{
    proto::screen::Size* size = list->add_resolution();
    size->set_width(width);
    size->set_height(height);
}

TEST(ScreenEntriesTest, OneScreenGivesOnlyTheResolutionSelection)
{
    proto::screen::ScreenList list;
    *list.add_screen() = screen(7, 1280, 1024);
    list.set_current_screen(7);
    addResolution(&list, 1024, 768);
    addResolution(&list, 1280, 1024);
    addResolution(&list, 1920, 1080);

    const ScreenEntries entries(list);
    ASSERT_EQ(entries.entries().size(), 1);
    EXPECT_EQ(entries.entries()[0].kind, ScreenEntries::Kind::RESOLUTION_SELECTION);
    EXPECT_TRUE(entries.entries()[0].visible);
    EXPECT_TRUE(entries.entries()[0].has_resolutions_menu);
    EXPECT_EQ(entries.entries()[0].icon, u":/img/computer.svg"_s);
    ASSERT_EQ(entries.resolutions().size(), 3);
    EXPECT_FALSE(entries.resolutions()[0].checked);
    EXPECT_TRUE(entries.resolutions()[1].checked);
    EXPECT_FALSE(entries.resolutions()[2].checked);
    EXPECT_EQ(ScreenEntries::resolutionText(entries.resolutions()[2].size), u"1920x1080"_s);

    // No resolutions: the entry is there but hidden; full desktop needs two screens.
    list.clear_resolution();
    list.set_full_desktop_supported(true);
    const ScreenEntries bare(list);
    ASSERT_EQ(bare.entries().size(), 1);
    EXPECT_FALSE(bare.entries()[0].visible);
    EXPECT_TRUE(bare.resolutions().isEmpty());
}

TEST(ScreenEntriesTest, SeveralScreensAreNumberedInListOrder)
{
    proto::screen::ScreenList list;
    *list.add_screen() = screen(10, 1920, 1080);
    *list.add_screen() = screen(20, 2560, 1440);
    list.set_current_screen(20);
    list.set_primary_screen(10);
    addResolution(&list, 2560, 1440);

    const ScreenEntries entries(list);
    ASSERT_EQ(entries.entries().size(), 2);
    const ScreenEntries::Entry& first = entries.entries()[0];
    const ScreenEntries::Entry& second = entries.entries()[1];
    EXPECT_EQ(first.number, 1);
    EXPECT_TRUE(first.primary);
    EXPECT_FALSE(first.checked);
    EXPECT_FALSE(first.has_resolutions_menu);
    EXPECT_EQ(first.screen.title(), std::string("Display 10"));
    EXPECT_EQ(second.number, 2);
    EXPECT_FALSE(second.primary);
    EXPECT_TRUE(second.checked);
    EXPECT_TRUE(second.has_resolutions_menu);
    EXPECT_EQ(entries.currentResolution(), QSize(2560, 1440));
    EXPECT_EQ(entries.currentScreenId(), 20);

    // The whole desktop: one more entry, checked when it is what the host captures.
    list.set_full_desktop_supported(true);
    list.set_current_screen(-1);
    const ScreenEntries full(list);
    ASSERT_EQ(full.entries().size(), 3);
    EXPECT_EQ(full.entries()[2].kind, ScreenEntries::Kind::FULL_DESKTOP);
    EXPECT_EQ(full.entries()[2].screen.id(), -1);
    EXPECT_TRUE(full.entries()[2].screen.title().empty());
    EXPECT_TRUE(full.entries()[2].checked);
    EXPECT_FALSE(full.entries()[2].has_resolutions_menu);
    EXPECT_FALSE(full.entries()[0].checked || full.entries()[1].checked);
    // No listed screen is captured: no resolution is current, so each choice is sent.
    EXPECT_EQ(full.currentResolution(), QSize(0, 0));
    EXPECT_FALSE(full.resolutions()[0].checked);
}

TEST(ScreenEntriesTest, ElevenScreensShareTheLastIcon)
{
    proto::screen::ScreenList list;
    for (int i = 0; i < 11; ++i) *list.add_screen() = screen(i);
    const ScreenEntries entries(list);
    ASSERT_EQ(entries.entries().size(), 11);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(entries.entries()[i].icon, u":/img/monitor-%1.svg"_s.arg(i + 1));
    EXPECT_EQ(entries.entries()[9].icon, u":/img/monitor-n.svg"_s);
    EXPECT_EQ(entries.entries()[10].icon, u":/img/monitor-n.svg"_s);
}

TEST(SessionEntriesTest, ConsoleAndActiveSessionsKeepTheirPlaceNumbers)
{
    proto::control::SessionList list;
    auto add = [&](quint32 id, const char* user, bool active)
    {
        proto::control::Session* session = list.add_session();
        session->set_session_id(id);
        session->set_user_name(user);
        session->set_is_active(active);
    };
    add(1, "nobody", false);
    add(2, "alice", true);
    add(3, "bob", false);
    add(4, "", true);
    list.set_console_session_id(3);
    list.set_current_session_id(2);

    const QList<SessionEntries::Entry> entries = SessionEntries::build(list);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].text, u"Session 2 (alice)"_s);
    EXPECT_EQ(entries[0].session_id, 2u);
    EXPECT_TRUE(entries[0].checked);
    EXPECT_EQ(entries[1].text, u"Session 3 (bob)*"_s);
    EXPECT_FALSE(entries[1].checked);
    EXPECT_EQ(entries[2].text, u"Session 4"_s);
    EXPECT_EQ(SessionEntries::text(0, QString(), true), u"Session 1*"_s);
    // A name that looks like a place holder stays as it is.
    EXPECT_EQ(SessionEntries::text(1, u"%1%2"_s, false), u"Session 2 (%1%2)"_s);
}

TEST(SessionEntriesTest, AFloodOfSessionsGivesAMenusWorth)
{
    proto::control::SessionList list;
    for (quint32 id = 1; id <= 100000; ++id)
    {
        proto::control::Session* session = list.add_session();
        session->set_session_id(id);
        session->set_is_active(id % 2 == 0);
    }
    const QList<SessionEntries::Entry> entries = SessionEntries::build(list);
    ASSERT_EQ(entries.size(), SessionEntries::kMaxEntries);
    EXPECT_EQ(entries.first().session_id, 2u);
    EXPECT_EQ(entries.last().session_id, 2u * SessionEntries::kMaxEntries);
}

quint32 pngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (char byte : bytes)
    {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray encoded(const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

TEST(ToolEntriesTest, IconsDecodeOnlyFromSmallPngBmpAndIco)
{
    struct Case
    {
        const char* name;
        QByteArray data;
        bool decodes;
    };
    // A 16 x 16 picture whose header, with a valid check sum, claims 100000 pixels a side.
    QByteArray lying_png = encoded(QSize(16, 16), "png");
    for (int offset : {16, 20})
    {
        lying_png[offset] = 0;
        lying_png[offset + 1] = 1;
        lying_png[offset + 2] = char(0x86);
        lying_png[offset + 3] = char(0xa0);
    }
    const quint32 crc = pngCrc(lying_png.mid(12, 17));  // "IHDR" and its 13 bytes.
    for (int i = 0; i < 4; ++i) lying_png[29 + i] = char(crc >> (24 - 8 * i));
    const QByteArray svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\"><rect width=\"16\" "
        "height=\"16\"/></svg>";
    const Case cases[] = {
        {"empty", QByteArray(), false},
        {"png 256x256", encoded(QSize(256, 256), "png"), true},
        {"png 257x10", encoded(QSize(257, 10), "png"), false},
        {"png 10x257", encoded(QSize(10, 257), "png"), false},
        {"bmp 32x32", encoded(QSize(32, 32), "bmp"), true},
        {"ico 32x32", encoded(QSize(32, 32), "ico"), true},
        {"jpeg", encoded(QSize(32, 32), "jpg"), false},
        {"svg", svg, false},
        {"png cut short", encoded(QSize(64, 64), "png").left(60), false},
        {"png header lies", lying_png, false},
        {"garbage", QByteArray(300, 'x'), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QImage image = ToolEntries::decodeIcon(c.data);
        EXPECT_EQ(!image.isNull(), c.decodes);
    }
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk;
    for (int shift : {24, 16, 8, 0}) chunk.append(char(quint32(data.size()) >> shift));
    const QByteArray body = QByteArray(type) + data;
    chunk.append(body);
    const quint32 crc = pngCrc(body);
    for (int shift : {24, 16, 8, 0}) chunk.append(char(crc >> shift));
    return chunk;
}

// A PNG of |width| x |height| made of the chunks given, with IHDR of |bit_depth| and
// |color_type| first; |rows| are the filtered rows, compressed here.
QByteArray pngFile(int width, int height, int bit_depth, int color_type, const QByteArray& rows,
                   const QByteArray& between = QByteArray())
{
    QByteArray header;
    for (int value : {width, height})
    {
        for (int shift : {24, 16, 8, 0}) header.append(char(quint32(value) >> shift));
    }
    header.append(char(bit_depth)).append(char(color_type)).append(3, '\0');
    // qCompress puts the size in front of the zlib stream.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + between +
           pngChunk("IDAT", qCompress(rows).mid(4)) + pngChunk("IEND", QByteArray());
}

// An ICO file whose one image is |image|, as Windows stores PNG icons.
QByteArray icoFile(const QByteArray& image)
{
    QByteArray file("\0\0\1\0\1\0", 6);
    QByteArray entry(8, '\0');
    entry[0] = entry[1] = 16;
    entry[4] = 1;   // Planes.
    entry[6] = 32;  // Bits per pixel.
    for (quint32 value : {quint32(image.size()), quint32(6 + 16)})
    {
        for (int shift : {0, 8, 16, 24}) entry.append(char(value >> shift));
    }
    return file + entry + image;
}

TEST(ToolEntriesTest, PngIconsKeepTheirColoursAndBrokenOnesAreRefusedQuietly)
{
    // Qt's own file, and a palette one: colours, not only a size, come through.
    const QImage red = ToolEntries::decodeIcon(encoded(QSize(16, 16), "png"));
    ASSERT_EQ(red.size(), QSize(16, 16));
    EXPECT_EQ(red.pixel(15, 15), qRgb(255, 0, 0));
    const QByteArray palette = pngChunk("PLTE", QByteArray("\x00\x00\xff\x00\xff\x00", 6));
    const QByteArray two_colours("\x00\x00\x01\x00\x01\x00", 6);  // Rows 0 1 and 1 0.
    const QImage indexed = ToolEntries::decodeIcon(pngFile(2, 2, 8, 3, two_colours, palette));
    ASSERT_EQ(indexed.size(), QSize(2, 2));
    EXPECT_EQ(indexed.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(indexed.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(indexed.pixel(0, 1), qRgb(0, 255, 0));
    const QImage inside_ico = ToolEntries::decodeIcon(icoFile(encoded(QSize(16, 16), "png")));
    ASSERT_EQ(inside_ico.size(), QSize(16, 16));
    EXPECT_EQ(inside_ico.pixel(0, 0), qRgb(255, 0, 0));

    const QByteArray good = encoded(QSize(8, 8), "png");
    QByteArray bad_crc = good;
    bad_crc[29] = char(bad_crc[29] ^ 1);  // The check sum of IHDR.
    QByteArray bad_zlib = pngFile(2, 2, 8, 3, two_colours, palette);
    bad_zlib.replace(qCompress(two_colours).mid(4), QByteArray(8, 'z'));
    struct Case
    {
        const char* name;
        QByteArray data;
    };
    const Case cases[] = {
        {"cut short", good.left(good.size() - 20)},
        {"signature only", good.left(8)},
        {"check sum", bad_crc},
        {"data that does not inflate", bad_zlib},
        {"too little data", pngFile(2, 2, 8, 3, two_colours.left(3), palette)},
        {"palette missing", pngFile(2, 2, 8, 3, two_colours)},
        {"bit depth 3", pngFile(2, 2, 3, 0, two_colours)},
        {"inside an icon, data that does not inflate", icoFile(bad_zlib)},
        {"inside an icon, cut short", icoFile(good).left(6 + 16 + 40)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        const QImage image = ToolEntries::decodeIcon(c.data);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(image.isNull());
    }
}

TEST(ToolEntriesTest, ListsAreLimitedAndTextsCut)
{
    proto::tools::ToolList list;
    for (int i = 0; i < 70; ++i)
    {
        proto::tools::Tool* tool = list.add_tool();
        tool->set_id(i);
        tool->set_name("tool " + std::to_string(i));
    }
    list.mutable_tool(0)->set_name(std::string(200, 'n'));
    const QByteArray png = encoded(QSize(16, 16), "png");
    list.mutable_tool(1)->set_icon(png.constData(), size_t(png.size()));
    for (int i = 0; i < 65; ++i)
    {
        proto::tools::Script* script = list.add_script();
        script->set_id(100 + i);
        script->set_name("script");
        script->set_description(std::string(129, 'd'));
        script->set_confirm(i % 2 == 0);
    }

    const ToolEntries entries(list);
    ASSERT_EQ(entries.tools().size(), 64);
    EXPECT_EQ(entries.tools().last().id, 63);
    EXPECT_EQ(entries.tools()[0].name, QString(128, QLatin1Char('n')));
    EXPECT_TRUE(entries.tools()[0].icon.isNull());
    EXPECT_EQ(entries.tools()[1].icon.size(), QSize(16, 16));
    ASSERT_EQ(entries.scripts().size(), 64);
    EXPECT_EQ(entries.scripts()[0].description.size(), 128);
    EXPECT_TRUE(entries.scripts()[0].confirm);
    EXPECT_FALSE(entries.scripts()[1].confirm);

    // Cut by UTF-16 code units, not bytes.
    EXPECT_EQ(ToolEntries::cut(std::string(100, 'a') + std::string(40, 'b')).size(), 128);
    const QString cyrillic = ToolEntries::cut(QString(130, QChar(0x0416)).toStdString());
    EXPECT_EQ(cyrillic, QString(128, QChar(0x0416)));
}

}  // namespace
