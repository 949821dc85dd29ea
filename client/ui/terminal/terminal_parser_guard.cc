#include "client/ui/terminal/terminal_parser_guard.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr unsigned char kEscape = 0x1B;
constexpr unsigned char kCancel = 0x18;
constexpr unsigned char kSubstitute = 0x1A;
constexpr unsigned char kDelete = 0x7F;

}  // namespace

inline bool TerminalParserGuard::Follower::take(unsigned char c)
{
    switch (state)
    {
        case State::TEXT:
            if (c == kEscape)
                state = State::ESCAPE;
            return true;

        case State::ESCAPE:
            // Control characters run inside an escape without ending it; the parser skips DEL.
            if (c == '[')
            {
                state = State::SEQUENCE;
                separators = 0;
                dropping = false;
            }
            else if (c == kCancel || c == kSubstitute ||
                     (c >= 0x20 && c != kEscape && c != kDelete))
            {
                state = State::TEXT;
            }
            return true;

        case State::SEQUENCE:
            if (c == ';' || c == ':')
            {
                if (separators >= kMaxSeparators)
                {
                    dropping = true;
                    return false;
                }
                ++separators;
                return true;
            }
            if (c >= '0' && c <= '9')
                return !dropping;
            if (c == kEscape)
                state = State::ESCAPE;
            else if (c == kCancel || c == kSubstitute || (c >= 0x40 && c <= 0x7E))
                state = State::TEXT;
            // Anything else (controls, leaders, intermediates, bytes the parser refuses) keeps the
            // count: where the parser may still be reading arguments, more separators stay out.
            return true;
    }
    return true;
}

void TerminalParserGuard::write(VTerm* vterm, const char* bytes, size_t length)
{
    Follower follower = follower_;
    // Runs of bytes the parser takes go on together; almost all output is one run.
    size_t run = 0;
    size_t i = 0;
    while (i < length)
    {
        if (follower.state == State::TEXT)
        {
            // Text is most of any output and only an escape can start what the guard follows.
            const void* escape = std::memchr(bytes + i, kEscape, length - i);
            if (!escape)
                break;
            i = static_cast<size_t>(static_cast<const char*>(escape) - bytes) + 1;
            follower.state = State::ESCAPE;
            continue;
        }
        if (!follower.take(static_cast<unsigned char>(bytes[i])))
        {
            pass(vterm, bytes, run, i);
            run = i + 1;
        }
        ++i;
    }
    follower_ = follower;
    pass(vterm, bytes, run, length);
}

// static
void TerminalParserGuard::pass(VTerm* vterm, const char* bytes, size_t from, size_t to)
{
    while (from < to)
    {
        const size_t size = std::min(to - from, kMaxWriteSize);
        vterm_input_write(vterm, bytes + from, size);
        from += size;
    }
}
