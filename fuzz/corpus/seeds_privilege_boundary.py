"""Seeds of privilege_boundary_fuzzer: proxy arguments as the client writes them for the elevated
updater (and the refused variants its tests name), local peers of the single-instance guard
speaking its framing: a big-endian length, the message, then "OK" back, the command lines the
client starts the updater with (and near misses), and the password lines it writes to the
updater's standard input."""

import base64
import struct


def qstring(text):
    if text is None:
        return b"\xff\xff\xff\xff"
    raw = text.encode("utf-16-be")
    return struct.pack(">I", len(raw)) + raw


def proxy_stream(enabled, proxy_type, address, port, user, password=""):
    return (struct.pack(">?i", enabled, proxy_type) + qstring(address) + struct.pack(">H", port)
            + qstring(user) + qstring(password))


def argument(raw):
    return b"\x00" + base64.urlsafe_b64encode(raw)


# Guard script operations (see the harness): connect, write a short piece, write the rest,
# hang up, run the loop.
def connect():
    return b"\x00"


def write(peer, data):
    assert len(data) < 256
    return bytes([1, peer, len(data)]) + data


def hang_up(peer, abort=False):
    return bytes([3, peer | (0x80 if abort else 0)])


def pump(rounds=1):
    return bytes([4, rounds - 1])


def script(config, *ops):
    return b"\x01" + bytes([config]) + b"".join(ops)


def write_rest(peer, data):
    return bytes([2, peer]) + data


def command_line(*arguments):
    return b"\x02" + b"".join(argument + b"\x00" for argument in arguments)


def standard_input(data):
    return b"\x03" + data


def framed(message):
    return struct.pack(">i", len(message)) + message


def corpora():
    good = proxy_stream(True, 5, "прокси.example", 1080, "alice")
    activate = framed(b"activate_window")
    return {"privilege_boundary_fuzzer": [
        ("proxy_socks5h_user", argument(good)),
        ("proxy_disabled_null_strings", argument(proxy_stream(False, 0, None, 0, None, None))),
        ("proxy_http_ipv4", argument(proxy_stream(True, 0, "10.0.0.5", 3128, ""))),
        ("proxy_type_6", argument(proxy_stream(True, 6, "10.0.0.5", 1080, ""))),
        ("proxy_extra_byte", argument(good + b"\x00")),
        ("proxy_truncated", argument(good[:-3])),
        ("proxy_bad_character", b"\x00" + base64.urlsafe_b64encode(good)[:-4] + b"+/=="),
        ("guard_whole_message", script(0, connect(), write(0, activate), pump(2), hang_up(0),
                                       pump(2))),
        ("guard_silent_then_whole", script(0, connect(), connect(), write(1, activate), pump(2),
                                           hang_up(0), pump(2), hang_up(1), pump(2))),
        ("guard_pieces", script(0, connect(), write(0, activate[:3]), pump(), write(0, activate[3:9]),
                                pump(), write(0, activate[9:]), pump(2), hang_up(0))),
        ("guard_half_header_times_out", script(1, connect(), write(0, activate[:2]), pump(3))),
        ("guard_answer_not_awaited", script(2, connect(), write(0, activate + b"more"), pump(3))),
        ("guard_bad_sizes", script(0, connect(), write(0, struct.pack(">i", -1)), pump(2), connect(),
                                   write(1, struct.pack(">i", 1024 * 1024 + 1)), pump(2),
                                   connect(), write(2, struct.pack(">i", 0)), pump(2))),
        # Found by the fuzzer: a peer that hangs up while queued held the server until the limit.
        ("guard_quitter_in_queue", script(0, connect(), connect(), write(1, activate[:2]),
                                          hang_up(1), pump(4), hang_up(0, abort=True), pump(3))),
        ("guard_hang_up_mid_body", script(0, connect(), write(0, framed(b"x" * 40)[:20]),
                                          hang_up(0, abort=True), pump(3))),
        # The largest message the guard takes, whole.
        ("guard_largest_message", script(0, connect(),
                                         write_rest(0, framed(b"m" * (1024 * 1024))))),
        # The longest argument the kernel passes.
        ("proxy_longest_argument", argument(proxy_stream(True, 5, "p" * 49000, 1080, "alice"))),
        ("command_updater", command_line(b"--channel=stable", b"--locale=de")),
        ("command_updater_proxy", command_line(b"--channel=beta", b"--locale=pt_BR",
                                               b"--proxy=" + base64.urlsafe_b64encode(good))),
        ("command_update_server", command_line(b"--update-server", b"--locale=ru", b"extra")),
        ("command_mcp", command_line(b"--mcp")),
        ("command_near_misses", command_line(b"--channel=", b"--locale=de\xff", b"--proxy=", b"x")),
        ("command_unprefixed_proxy", command_line(b"--channel=\xd0\xb1", b"--locale=en", b"-")),
        ("stdin_password_line", standard_input("pässword 42\nrest\n".encode())),
        ("stdin_no_line_feed", standard_input(b"secret")),
        ("stdin_empty_line", standard_input(b"\n\n")),
        ("stdin_bad_utf8_crlf", standard_input(b"\xff\xfe\xc3(\r\nafter")),
        # The longest password line the updater takes, and one byte past it.
        ("stdin_longest_password", standard_input(b"p" * 65536 + b"\nrest")),
        ("stdin_password_past_bound", standard_input(b"p" * 65537)),
    ]}
