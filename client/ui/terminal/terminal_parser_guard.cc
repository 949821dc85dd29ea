#include "client/ui/terminal/terminal_parser_guard.h"

namespace
{

constexpr unsigned char kEscape = 0x1B;
constexpr unsigned char kCancel = 0x18;
constexpr unsigned char kSubstitute = 0x1A;
constexpr unsigned char kDelete = 0x7F;

}  // namespace

void TerminalParserGuard::write(VTerm* vterm, const char* bytes, size_t length)
{
    // Runs of bytes the parser takes go in one call each; almost all output is one run.
    size_t run = 0;
    for (size_t i = 0; i < length; ++i)
    {
        if (take(static_cast<unsigned char>(bytes[i])))
            continue;
        if (i > run)
            vterm_input_write(vterm, bytes + run, i - run);
        run = i + 1;
    }
    if (length > run)
        vterm_input_write(vterm, bytes + run, length - run);
}

bool TerminalParserGuard::take(unsigned char c)
{
    switch (state_)
    {
        case State::TEXT:
            if (c == kEscape)
                state_ = State::ESCAPE;
            return true;

        case State::ESCAPE:
            // Control characters run inside an escape without ending it; the parser skips DEL.
            if (c == '[')
            {
                state_ = State::SEQUENCE;
                separators_ = 0;
                dropping_ = false;
            }
            else if (c == kCancel || c == kSubstitute ||
                     (c >= 0x20 && c != kEscape && c != kDelete))
            {
                state_ = State::TEXT;
            }
            return true;

        case State::SEQUENCE:
            if (c == ';' || c == ':')
            {
                if (separators_ >= kMaxSeparators)
                {
                    dropping_ = true;
                    return false;
                }
                ++separators_;
                return true;
            }
            if (c >= '0' && c <= '9')
                return !dropping_;
            if (c == kEscape)
                state_ = State::ESCAPE;
            else if (c == kCancel || c == kSubstitute || (c >= 0x40 && c <= 0x7E))
                state_ = State::TEXT;
            // Anything else (controls, leaders, intermediates, bytes the parser refuses) keeps the
            // count: where the parser may still be reading arguments, more separators stay out.
            return true;
    }
    return true;
}
