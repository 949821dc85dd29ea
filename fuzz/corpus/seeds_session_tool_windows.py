"""Seeds of session_tool_windows_fuzzer: channel-0 traffic of the chat, terminal and file-transfer
sessions, built with python3-protobuf over the client's schemas (the terminal's compressed stream
by the zstd tool). The first byte picks the window (byte % 3) and the harness's choices
(byte // 3); then frames, each a header byte, a little-endian 32-bit length and its bytes."""

import struct
import subprocess

from messages import chat_pb2 as chat  # noqa: E402
from messages import file_transfer_pb2 as file_transfer  # noqa: E402
from messages import terminal_pb2 as terminal  # noqa: E402

CHAT, TERMINAL, FILES = 0, 1, 2


def head(road, choices=0):
    return bytes([road + 3 * choices])


def frames(*parts):
    """Each part a message or bytes (header 0), or a (header, message or bytes) pair."""
    out = b""
    for part in parts:
        header, part = part if isinstance(part, tuple) else (0, part)
        if not isinstance(part, bytes):
            part = part.SerializeToString()
        out += struct.pack("<BI", header, len(part)) + part
    return out


# Chat ---------------------------------------------------------------------------------------------

def message(text, source="Host user", timestamp=1700000000):
    envelope = chat.Chat()
    envelope.chat_message.timestamp = timestamp
    envelope.chat_message.source = source
    envelope.chat_message.text = text
    return envelope


def status(code, source="Host user"):
    envelope = chat.Chat()
    envelope.chat_status.timestamp = 1700000000
    envelope.chat_status.source = source
    envelope.chat_status.code = code
    return envelope


def chat_seeds():
    both = message("from the message")
    both.chat_status.code = chat.Status.CODE_STARTED
    codes = [status(code) for code in range(0, 8)]
    return [
        ("chat_messages_and_statuses", head(CHAT) + frames(
            message("hello"), status(chat.Status.CODE_TYPING), (1, both), chat.Chat(),
            b"\xff\xff")),
        ("chat_every_status_code", head(CHAT) + frames(*codes)),
        # One-letter messages as fast as the host can send them.
        ("chat_message_flood", head(CHAT) + frames(*[message("a", source="", timestamp=0)] * 400)),
        ("chat_history_edges", head(CHAT, 1) + frames(
            message("\u043f\u0440\u0438\u0432\u0435\u0442 \U0001F600", source="Ann", timestamp=-1),
            message("<b>not markup</b>\nsecond line", timestamp=-(1 << 63)),
            message("", timestamp=(1 << 63) - 1),
            message("x" * 3000, source="\u202eevil"),
            status(chat.Status.CODE_NO_USERS))),
    ]


# Terminal -----------------------------------------------------------------------------------------

def output(data, count=1):
    """Shell output: |data| |count| times, which the harness compresses into one frame."""
    return (0, struct.pack("<I", count)[:3] + data)


def as_is(envelope):
    return (1, envelope if isinstance(envelope, bytes) else envelope.SerializeToString())


def sign_in(name):
    return (2, name.encode())


RECONNECT = (3, b"")


def zstd(data):
    return subprocess.run(["zstd", "-q", "-c"], input=data, check=True,
                          capture_output=True).stdout


def host_output(compressed):
    envelope = terminal.HostToClient()
    envelope.data.data = compressed
    return envelope


def refusal():
    envelope = terminal.HostToClient()
    envelope.result.code = terminal.Result.CODE_ACCESS_DENIED
    return envelope


def terminal_seeds():
    colours = (b"\x1b[31;1mred bold\x1b[0m \x1b[38;5;208;48;2;10;20;30mindexed on rgb\x1b[0m\r\n"
               b"\x1b[7mreverse\x1b[0m \x1b[3;4mitalic underlined\x1b[0m tail   \r\n"
               b"\x1b[44mblue to the end of the line\x1b[K\x1b[0m\r\n"
               b"x\x1b[48;2;200;0;0m\xe4\xb8\xad\x1b[48;2;0;200;0m\x1b[K\x1b[0m e\xcc\x81\r\n")
    screen = (b"\x1b[?1049h\x1b[2J\x1b[H\x1b[?25l\x1b]0;title\x07\x1b[5 q\x1b[?1003h\x1b[?1006h"
              b"\x1b[?2004h\x1b[10;5Hmiddle\x1b[?12h\x07\x1b[6n\x1b[c\x1b[?1049l")
    flood = b"".join(b"line %d \xf0\x9f\x98\x80\xe4\xb8\xad\x1b[4mu\x1b[0m\r\n" % i
                     for i in range(60))
    stream = zstd(b"\x1b[32mcompressed\x1b[0m\r\n" * 20)
    half = len(stream) // 2
    return [
        ("terminal_prompt_colours", head(TERMINAL) + frames(
            output(colours), output(b"\x1b[6n"), sign_in("user"),
            output(b"\x1b[2;5H\x1b[6n\x1b[5n" + colours))),
        ("terminal_alternate_screen", head(TERMINAL) + frames(
            sign_in("user"), output(screen), output(b"\x1b[?1049h\x1b[3Jafter"))),
        ("terminal_scrollback", head(TERMINAL, 2) + frames(
            output(flood), output(b"\x1b[3;20r\x1b[20;1H\n\n\n\x1b[M\x1b[L\x1b[r"), output(flood))),
        # Small frames that expand a thousandfold: a line of megabytes, lines by the thousand,
        # a flood of screen fills and bells with a query among them.
        ("terminal_expanding_output", head(TERMINAL) + frames(
            sign_in("user"), output(b"x", 3 << 20), output(b"%-98d\r\n" % 7, 30000),
            output(b"\x1b#8\x07", 200000), output(b"\x1b[6n"))),
        # The most output one message may expand to, and one byte more.
        ("terminal_largest_output", head(TERMINAL) + frames(
            output(b"ab\r\n", (32 << 20) // 4), output(b"\x1b[6n"))),
        ("terminal_output_past_largest", head(TERMINAL) + frames(
            output(b"ab\r\n", (32 << 20) // 4 + 1), output(b"\x1b[6n"))),
        ("terminal_stream_and_refusal", head(TERMINAL) + frames(
            as_is(host_output(stream[:half])), as_is(host_output(stream[half:])),
            sign_in("user"), as_is(refusal()), RECONNECT,
            as_is(host_output(stream[half:])), as_is(host_output(b"not zstd at all")),
            as_is(b"\xff\xff\xff"))),
    ]


# Files --------------------------------------------------------------------------------------------

OK = file_transfer.ERROR_CODE_SUCCESS


def reply(code=OK, items=(), drives=()):
    message = file_transfer.Reply(error_code=code)
    for name, is_directory, size, mtime in items:
        message.file_list.item.add(name=name, is_directory=is_directory, size=size,
                                   modification_time=mtime)
    for path, kind in drives:
        message.drive_list.item.add(type=kind, path=path)
    return message


def files_seeds():
    drive = file_transfer.DriveList.Item
    drives = reply(drives=[("/", drive.TYPE_ROOT_DIRECTORY), ("/home/u/", drive.TYPE_HOME_FOLDER),
                           ("/media/usb", drive.TYPE_REMOVABLE_DRIVE)])
    listing = reply(items=[("b", True, 0, 1700000000), ("A", True, 0, -1),
                           ("c.TXT", False, 10, 0), ("B.txt", False, (1 << 64) - 1, (1 << 63) - 1),
                           ("report.pdf", False, 4096, -(1 << 63))])
    # The removal: the folder /r/d holds a file and a folder, that folder is empty.
    folder = reply(items=[("x", False, 3, 0), ("sub", True, 0, 0)])
    removed = reply()
    return [
        ("files_browse_and_remove", head(FILES, 1) + frames(
            drives, listing, reply(), reply(file_transfer.ERROR_CODE_ACCESS_DENIED),
            folder, reply(), removed, reply(file_transfer.ERROR_CODE_PATH_NOT_FOUND),
            removed, removed)),
        ("files_waiting_replies", head(FILES, 2) + frames(
            reply(file_transfer.ERROR_CODE_NO_LOGGED_ON_USER), b"\x0a\x05\x08", drives,
            reply(file_transfer.ERROR_CODE_PATH_NOT_FOUND), reply(), reply(),
            reply(file_transfer.ERROR_CODE_PATH_NOT_FOUND))),
        ("files_hostile_names", head(FILES) + frames(
            reply(), reply(items=[("..", True, 0, 0), ("a/b", False, 1, 0), ("", True, 0, 0),
                                  ("\u202e.exe", False, 1, 0)]),
            reply(), reply(), reply(items=[("..", True, 0, 0), ("../../etc", True, 0, 0)]),
            reply(), reply(), reply(), reply(), reply(), reply(), reply(), reply(), reply())),
        ("files_stray_replies", head(FILES) + frames(
            drives, listing, reply(), reply(), reply(file_transfer.ERROR_CODE_DISK_FULL),
            reply(), reply(file_transfer.ERROR_CODE_NO_LOGGED_ON_USER))),
    ]


def corpora():
    return {"session_tool_windows_fuzzer": chat_seeds() + terminal_seeds() + files_seeds()}
