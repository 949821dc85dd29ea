#ifndef CLIENT_UI_TERMINAL_TERMINAL_PARSER_GUARD_H
#define CLIENT_UI_TERMINAL_TERMINAL_PARSER_GUARD_H

#include <vterm.h>

#include <cstddef>

// Keeps what reaches libvterm's parser within what the parser handles. libvterm 0.1.4 keeps the
// arguments of a control sequence (CSI) in an array of 16 and writes past its end for every
// further one, so a host that sends "ESC [" with more separators than that corrupts the
// emulator's memory. The guard drops the separators after the 15th and the digits of the
// arguments they would start, as later libvterm versions ignore them; every other byte passes
// unchanged. It follows the parser through every byte written, so that a sequence split between
// writes is counted whole: everything for the emulator goes through one guard.
//
// It also hands the parser at most kMaxWriteSize bytes a call. libvterm 0.1.4's text handler
// keeps a stack array of one code point (4 bytes) for every byte left in the write it was given,
// not only for the text it decodes, so one write of about 2 MB (a long line, or a burst of
// ordinary lines) overran the 8 MiB stack of the GUI thread; 64 KiB a call keeps that array at
// 256 KiB whatever the host sends.
//
// Used on its emulator's thread; owned with the emulator.
class TerminalParserGuard
{
public:
    static constexpr int kMaxSeparators = 15;
    static constexpr size_t kMaxWriteSize = 64 * 1024;

    // Writes |length| bytes to |vterm|, without what the parser could not take.
    void write(VTerm* vterm, const char* bytes, size_t length);

private:
    enum class State
    {
        TEXT,
        ESCAPE,
        SEQUENCE,
    };

    // Where the parser is. write() follows it in a copy of its own: a member would be read back
    // from memory after every byte, since the bytes may alias it.
    struct Follower
    {
        State state = State::TEXT;
        int separators = 0;
        bool dropping = false;

        // Whether |c| goes to the parser; follows the parser's state.
        bool take(unsigned char c);
    };

    // Hands bytes [from, to) to the parser in calls of at most kMaxWriteSize.
    static void pass(VTerm* vterm, const char* bytes, size_t from, size_t to);

    Follower follower_;
};

#endif  // CLIENT_UI_TERMINAL_TERMINAL_PARSER_GUARD_H
