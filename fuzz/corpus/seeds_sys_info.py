"""Seeds of sys_info_reply_fuzzer: system-information replies of the tests' fixtures, built with
python3-protobuf over the client's schemas. The first byte picks the marks (bit 0: small ones of
1024 and 512 bytes, else the window's 8 MiB and 4 MiB) and whether the parser goes before its last
replies are handed over (bit 1); then frames, each a header byte (bit 0: run the event loop after
it) and a payload: a little-endian 32-bit length and its bytes, or, with the length's top bit set,
a 16-bit pattern length, the pattern, and the low 31 bits its count of repeats. The marks are met
exactly, one byte short and one byte past, with the small marks and with the window's own."""

import struct

import messages_reference  # noqa: E402
from messages import system_info_pb2 as system_info  # noqa: E402

SMALL_HIGH = 1024
HIGH = 8 << 20
FRAME = 5 * 1024 * 1024


def head(small=False, drop=False):
    return bytes([(1 if small else 0) | (2 if drop else 0)])


def frame(payload, header=0):
    return struct.pack("<BI", header, len(payload)) + payload


def built(pattern, count, header=0):
    return struct.pack("<BIH", header, 0x80000000 | count, len(pattern)) + pattern


def computer(size):
    """A computer reply of exactly |size| bytes."""
    reply = system_info.SystemInfo()
    reply.header.category = "B8D4F27A-6E13-4C95-9F80-2A5E7B31C6D9"
    for length in range(0, size):
        reply.computer.name = "n" * length
        if len(reply.SerializeToString()) == size:
            return reply.SerializeToString()
    raise ValueError(size)


def process_pattern(size):
    """Bytes of |size| that, repeated, are one process list of as many processes."""
    for length in range(0, size):
        reply = system_info.SystemInfo()
        reply.processes.process.add().name = "p" * length
        if len(reply.SerializeToString()) == size:
            return reply.SerializeToString()
    raise ValueError(size)


def corpora():
    fixtures = {name: message.SerializeToString()
                for name, message in messages_reference.system_info_fixtures()}
    replies = b"".join(frame(fixtures[name], header=index & 1)
                       for index, name in enumerate(sorted(fixtures)))
    events = system_info.SystemInfo()
    events.header.category = "8F2499F5-30B8-42B5-82DF-6FBE0BCCDD6F"
    for i in range(1001):
        events.event_logs.event.add().event_id = i
    pattern = process_pattern(64)
    quarter = SMALL_HIGH // 4
    return {"sys_info_reply_fuzzer": [
        ("fixtures_in_order", head() + replies),
        ("fixtures_dropped_early", head(drop=True) + replies),
        ("not_a_reply_between_replies", head() + frame(fixtures["computer"]) +
         frame(b"\xff\xff\xff") + frame(b"") + frame(fixtures["drives"], header=1)),
        ("event_log_one_past_asked", head(small=True) + frame(events.SerializeToString())),
        # The small marks: met exactly (the next payload waits for the low mark), one byte short
        # and one byte past.
        ("small_marks_at_high", head(small=True) +
         b"".join(frame(computer(quarter)) for _ in range(4)) + frame(computer(quarter))),
        ("small_marks_one_below_high", head(small=True) +
         b"".join(frame(computer(quarter)) for _ in range(3)) + frame(computer(quarter - 1)) +
         frame(computer(quarter))),
        ("small_marks_one_past_high", head(small=True, drop=True) +
         b"".join(frame(computer(quarter)) for _ in range(3)) + frame(computer(quarter + 1)) +
         frame(computer(quarter))),
        # The window's own marks, out of built process lists of 64 bytes a process.
        ("marks_at_high", head() + built(pattern, (HIGH // 2) // 64) +
         built(pattern, (HIGH // 2) // 64) + frame(fixtures["computer"])),
        ("marks_one_below_high", head() + built(pattern, (HIGH // 2) // 64) +
         built(pattern, (HIGH // 2) // 64 - 1) + frame(b"p" * 63) + frame(fixtures["computer"])),
        ("marks_one_past_high", head(drop=True) + built(pattern, (HIGH // 2) // 64) +
         built(pattern, (HIGH // 2) // 64) + frame(b"p") + frame(fixtures["computer"])),
        # A payload of the channel's frame size, and one cut one byte past it.
        ("frame_size_payload", head() + built(pattern, FRAME // 64)),
        ("one_past_frame_size_payload", head() + built(pattern, FRAME)),
    ]}
