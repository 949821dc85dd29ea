#include "client/ui/terminal/terminal_scrollback.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

constexpr int kColumns = 20;

// The first row of a fresh emulator after |output|, cell by cell as the emulator gives it.
std::vector<VTermScreenCell> rowAfter(const QByteArray& output)
{
    VTerm* vt = vterm_new(2, kColumns);
    vterm_set_utf8(vt, 1);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_reset(screen, 1);
    vterm_input_write(vt, output.constData(), static_cast<size_t>(output.size()));
    std::vector<VTermScreenCell> row(kColumns);
    for (int column = 0; column < kColumns; ++column)
        vterm_screen_get_cell(screen, VTermPos{0, column}, &row[static_cast<size_t>(column)]);
    vterm_free(vt);
    return row;
}

// Everything of a cell that the emulator defines: the code points up to the first 0, the
// width, every attribute and the colours byte for byte.
QString describe(const VTermScreenCell& cell)
{
    QString text;
    for (int k = 0; k < VTERM_MAX_CHARS_PER_CELL; ++k)
    {
        text += QString::number(cell.chars[k], 16) + QLatin1Char(' ');
        if (cell.chars[k] == 0)
            break;
    }
    const VTermScreenCellAttrs& a = cell.attrs;
    text += QStringLiteral("w%1 b%2 u%3 i%4 k%5 r%6 s%7 f%8 dw%9 dh%10")
                .arg(int(cell.width))
                .arg(a.bold)
                .arg(a.underline)
                .arg(a.italic)
                .arg(a.blink)
                .arg(a.reverse)
                .arg(a.strike)
                .arg(a.font)
                .arg(a.dwl)
                .arg(a.dhl);
    auto hex = [](const VTermColor& color)
    { return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&color), 4).toHex()); };
    text += QLatin1Char(' ') + hex(cell.fg) + QLatin1Char(' ') + hex(cell.bg);
    return text;
}

TEST(TerminalScrollbackTest, LinesComeBackCellForCell)
{
    const char* const kOutputs[] = {
        "",                                             // all blank
        "plain text",                                   // blanks to the end
        "\x1b[44mblue to the end\x1b[K",                // a coloured blank run ends the line
        "--------------------",                         // a run of one character fills it
        "tail\x1b[18G\xE4\xB8\xAD",                     // a wide character in the last columns
        "e\xCC\x81\xCC\x82 a\xCC\x88",                  // combining characters
        "\x1b[19Ga\xCC\x81",                            // combining characters in the last column
        "\x1b[1;3;4;5;7;9;19m\x1b[38;5;200;48;2;1;2;3mx\x1b[4:3my",  // every attribute, both kinds
        "\x1b#6wide line",                              // a double-width line
        "\x1b#3top half",                               // the top of a double-height line
        "ab\x1b[41m\x1b[K",                             // the blanks after the text look new
        "\x1b[42m\x1b[2K",                              // a blank line of one colour
        "\x1b[42m\x1b[2K\x1b[0m\x1b[20G ",              // ... but for its last cell
        "\x1b[31ma\x1b[0m \x1b[32mb\x1b[0m  \x1b[41m \x1b[0m",  // blanks of different colours
    };
    for (const char* output : kOutputs)
    {
        SCOPED_TRACE(output);
        const std::vector<VTermScreenCell> row = rowAfter(QByteArray(output));
        TerminalScrollback scrollback(10);
        scrollback.push(row.data(), kColumns);
        ASSERT_EQ(scrollback.size(), 1);
        ASSERT_EQ(scrollback.width(0), kColumns);

        std::vector<VTermScreenCell> line;
        scrollback.cells(0, &line);
        ASSERT_EQ(line.size(), row.size());
        VTermScreenCell cell;
        for (int column = 0; column < kColumns; ++column)
        {
            SCOPED_TRACE(column);
            const QString expected = describe(row[static_cast<size_t>(column)]);
            EXPECT_EQ(describe(line[static_cast<size_t>(column)]), expected);
            ASSERT_TRUE(scrollback.cell(0, column, &cell));
            EXPECT_EQ(describe(cell), expected);
        }
        EXPECT_FALSE(scrollback.cell(0, kColumns, &cell));
        EXPECT_FALSE(scrollback.cell(0, -1, &cell));

        // Popped into a wider screen, the extra columns are empty cells of width 1.
        std::vector<VTermScreenCell> popped(kColumns + 3);
        std::memset(popped.data(), 0x5A, popped.size() * sizeof(VTermScreenCell));
        ASSERT_TRUE(scrollback.popNewest(popped.data(), kColumns + 3));
        EXPECT_TRUE(scrollback.empty());
        for (int column = 0; column < kColumns; ++column)
            EXPECT_EQ(describe(popped[static_cast<size_t>(column)]),
                      describe(row[static_cast<size_t>(column)]));
        VTermScreenCell empty;
        std::memset(&empty, 0, sizeof(empty));
        empty.width = 1;
        for (int column = kColumns; column < kColumns + 3; ++column)
            EXPECT_EQ(std::memcmp(&popped[static_cast<size_t>(column)], &empty, sizeof(empty)), 0);
    }
}

TEST(TerminalScrollbackTest, RingKeepsTheNewestLinesInOrder)
{
    auto lineOf = [](int number)
    { return rowAfter("line " + QByteArray::number(number)); };
    auto textOf = [](const TerminalScrollback& scrollback, int line)
    {
        QString text;
        VTermScreenCell cell;
        for (int column = 0; scrollback.cell(line, column, &cell); ++column)
        {
            if (cell.chars[0] != 0)
                text += QChar(static_cast<char16_t>(cell.chars[0]));
        }
        return text;
    };

    TerminalScrollback scrollback(3);
    VTermScreenCell buffer[kColumns];
    EXPECT_FALSE(scrollback.popNewest(buffer, kColumns));

    for (int i = 0; i < 5; ++i) scrollback.push(lineOf(i).data(), kColumns);
    ASSERT_EQ(scrollback.size(), 3);
    EXPECT_EQ(textOf(scrollback, 0), QStringLiteral("line 2"));
    EXPECT_EQ(textOf(scrollback, 2), QStringLiteral("line 4"));

    // Popping and pushing across the ring's wrap keeps the order.
    ASSERT_TRUE(scrollback.popNewest(buffer, kColumns));
    ASSERT_TRUE(scrollback.popNewest(buffer, kColumns));
    EXPECT_EQ(buffer[5].chars[0], uint32_t('3'));
    for (int i = 5; i < 9; ++i) scrollback.push(lineOf(i).data(), kColumns);
    ASSERT_EQ(scrollback.size(), 3);
    EXPECT_EQ(textOf(scrollback, 0), QStringLiteral("line 6"));
    EXPECT_EQ(textOf(scrollback, 1), QStringLiteral("line 7"));
    EXPECT_EQ(textOf(scrollback, 2), QStringLiteral("line 8"));
    VTermScreenCell cell;
    EXPECT_FALSE(scrollback.cell(3, 0, &cell));
    EXPECT_FALSE(scrollback.cell(-1, 0, &cell));

    // A line keeps the width it was pushed with.
    scrollback.push(lineOf(9).data(), 7);
    EXPECT_EQ(scrollback.width(2), 7);
    EXPECT_EQ(textOf(scrollback, 2), QStringLiteral("line 9"));

    scrollback.clear();
    EXPECT_EQ(scrollback.size(), 0);
    scrollback.push(lineOf(10).data(), kColumns);
    EXPECT_EQ(textOf(scrollback, 0), QStringLiteral("line 10"));
}

}  // namespace
