#include "client/ui/terminal/terminal_parser_guard.h"

#include "client/ui/terminal/terminal_widget.h"
#include "tests/peers/asio_thread_runner.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

// What the guard lets through of |pieces|, written one after the other; |largest_offer|, when
// given, learns the most text the parser offered its text handler at once.
QByteArray passed(const QList<QByteArray>& pieces, size_t* largest_offer = nullptr)
{
    // What libvterm's parser makes of them, written out: the guard writes to the emulator, so
    // its parser is the one place to see what went through.
    struct Recorder
    {
        QByteArray bytes;
        size_t largest_offer = 0;
    } recorder;
    VTerm* vterm = vterm_new(2, 20);
    vterm_set_utf8(vterm, 1);
    static const VTermParserCallbacks kCallbacks = {
        .text = [](const char* bytes, size_t length, void* user) -> int
        {
            // The parser offers all that is left; text ends at the next control.
            auto* self = static_cast<Recorder*>(user);
            self->largest_offer = std::max(self->largest_offer, length);
            size_t text = 0;
            while (text < length && static_cast<unsigned char>(bytes[text]) >= 0x20 &&
                   bytes[text] != 0x7F)
            {
                ++text;
            }
            static_cast<Recorder*>(user)->bytes.append(bytes, static_cast<qsizetype>(text));
            return static_cast<int>(text);
        },
        .control = [](unsigned char control, void* user) -> int
        {
            static_cast<Recorder*>(user)->bytes.append(static_cast<char>(control));
            return 1;
        },
        .escape = [](const char* bytes, size_t length, void* user) -> int
        {
            static_cast<Recorder*>(user)->bytes.append("ESC").append(
                bytes, static_cast<qsizetype>(length));
            return 1;
        },
        .csi = [](const char* leader, const long args[], int argcount, const char* intermed,
                  char command, void* user) -> int
        {
            QByteArray& out = static_cast<Recorder*>(user)->bytes;
            out.append("CSI").append(leader ? leader : "");
            for (int i = 0; i < argcount; ++i)
            {
                if (i > 0)
                    out.append(';');
                if (CSI_ARG_IS_MISSING(args[i]))
                    out.append('_');
                else
                    out.append(QByteArray::number(static_cast<qlonglong>(CSI_ARG(args[i]))));
            }
            out.append(intermed ? intermed : "").append(command);
            return 1;
        },
        .osc = nullptr,
        .dcs = nullptr,
        .resize = nullptr,
    };
    vterm_parser_set_callbacks(vterm, &kCallbacks, &recorder);
    TerminalParserGuard guard;
    for (const QByteArray& piece : pieces)
        guard.write(vterm, piece.constData(), static_cast<size_t>(piece.size()));
    vterm_free(vterm);
    if (largest_offer)
        *largest_offer = recorder.largest_offer;
    return recorder.bytes;
}

QByteArray numbers(int first, int last)
{
    QByteArrayList list;
    for (int i = first; i <= last; ++i) list.append(QByteArray::number(i));
    return list.join(';');
}

TEST(TerminalParserGuardTest, ArgumentsPastTheSixteenthAreDroppedAndTheRestPasses)
{
    struct Case
    {
        const char* name;
        QByteArray output;
        QByteArray parsed;
    };
    const Case cases[] = {
        {"sixteen arguments", "\x1b[" + numbers(1, 16) + "m", "CSI" + numbers(1, 16) + "m"},
        {"seventeen and more", "\x1b[" + numbers(1, 40) + "m", "CSI" + numbers(1, 16) + "m"},
        {"empty ones", "\x1b[" + QByteArray(40, ';') + "H",
         "CSI" + QByteArray("_;").repeated(15) + "_H"},
        {"sub-parameters count too", "\x1b[?1" + QByteArray(":2").repeated(20) + "h",
         "CSI?1" + QByteArray(";2").repeated(15) + "h"},
        {"each sequence counts afresh", "\x1b[" + numbers(1, 16) + "mx\x1b[" + numbers(1, 20) + "m",
         "CSI" + numbers(1, 16) + "mxCSI" + numbers(1, 16) + "m"},
        {"semicolons in text", "a" + QByteArray(40, ';') + "1", "a" + QByteArray(40, ';') + "1"},
        {"a cancelled sequence ends the count", "\x1b[" + numbers(1, 20) + "\x18" + "9;9", "9;9"},
        {"a control inside an escape keeps it", "\x1b\n[" + numbers(1, 20) + "m",
         "\nCSI" + numbers(1, 16) + "m"},
        {"other escapes",
         "\x1b(B\x1b"
         "7ok",
         "ESC(BESC7ok"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(passed({c.output}).toStdString(), c.parsed.toStdString());
        // Cut anywhere, the pieces come out as the whole.
        for (qsizetype cut = 0; cut <= c.output.size(); ++cut)
            ASSERT_EQ(passed({c.output.left(cut), c.output.mid(cut)}).toStdString(),
                      c.parsed.toStdString())
                << cut;
    }
}

TEST(TerminalParserGuardTest, TheParserIsOfferedNoMoreThanOneBoundedWrite)
{
    // libvterm's text handler keeps a stack array as large as all it is offered: four bytes for
    // every byte left in the write, which overran the stack from about 2 MB on.
    const QByteArray cases[] = {
        QByteArray(4 * 1024 * 1024, 'x'),
        (QByteArray(98, 'y') + "\r\n").repeated(23000),
        QByteArray("\xe4\xb8\xad").repeated(300000),
    };
    for (const QByteArray& output : cases)
    {
        SCOPED_TRACE(output.left(8).toStdString());
        size_t largest = 0;
        EXPECT_EQ(passed({output}, &largest), output);
        EXPECT_GT(largest, 0u);
        EXPECT_LE(largest, TerminalParserGuard::kMaxWriteSize);
    }
}

TEST(TerminalParserGuardTest, TheTerminalTakesALongSequenceAndGoesOn)
{
    // Before the guard, the seventeenth argument overwrote the emulator's own pointers, and the
    // widget crashed at the latest when it freed the emulator.
    for (int count : {16, 17, 64, 1000})
    {
        SCOPED_TRACE(count);
        TerminalWidget terminal;
        terminal.startView(40, 5);
        terminal.writeOutput("\x1b[" + QByteArray(count, ';') + "31mred\r\n" + "\x1b[" +
                             numbers(1, count) + "Hnext\r\n");
        terminal.writeOutput("\x1b[H\x1b[2Jafter");
        // A pass takes output for a bounded time: on a busy machine the rest comes later.
        ASSERT_TRUE(test::pumpUntil([&] { return !terminal.hasPendingOutput(); }));
        EXPECT_EQ(terminal.lines(0).value(0), QStringLiteral("after"));
    }
}

}  // namespace
