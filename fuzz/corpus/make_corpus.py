#!/usr/bin/python3
"""Writes the seed corpora of the fuzz targets: a few valid inputs each, built with the tests'
own reference writers (python3-protobuf over the client's schemas, python3-cryptography), so the
fuzzers start from inputs that reach past the first checks. The output is deterministic; run it
again after a schema or format change and commit what changes. Each target's folder is emptied
first; the inputs that found a fault live in fuzz/found/<target>/, which this never touches.

Usage: make_corpus.py <build dir> [target ...]
                                      (the build dir holds the generated Python messages;
                                      the codec seeds also need vpxenc, zstd and opusenc;
                                      targets named: only their seeds are written)
Targets may keep their writer in a module of their own beside this file, seeds_<group>.py, whose
corpora() gives {target: [(name, bytes), ...]}.
"""

import importlib
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "reference"))
sys.path.insert(0, HERE)

import backup_reference  # noqa: E402
import crypto_reference  # noqa: E402
import messages_reference  # noqa: E402
import srp_reference  # noqa: E402
from messages import desktop_audio_pb2 as audio  # noqa: E402
from messages import desktop_clipboard_pb2 as clipboard  # noqa: E402
from messages import desktop_cursor_pb2 as cursor  # noqa: E402
from messages import desktop_file_pb2 as clipboard_file  # noqa: E402
from messages import file_transfer_pb2 as file_transfer  # noqa: E402
from messages import key_exchange_pb2 as key_exchange  # noqa: E402
from messages import router_peer_pb2 as router_peer  # noqa: E402
from messages import storage_pb2 as storage  # noqa: E402


# The targets named on the command line; empty: all of them.
ONLY = set()


def write_corpus(target, seeds):
    if ONLY and target not in ONLY:
        return
    folder = os.path.join(HERE, target)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, data in seeds:
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def messages_by_name():
    return {name: message.SerializeToString()
            for name, message in messages_reference.session_vectors()}


def frame(frame_type, param, payload):
    # Frame header: type, parameter, two reserved bytes, then the payload length (little-endian).
    return struct.pack("<BBBBI", frame_type, param, 0, 0, len(payload)) + payload


def record(frame_type, param, payload):
    # The fuzzer's own record: type, parameter, one length byte, bytes (sealed by the fuzzer).
    assert len(payload) < 256
    return bytes([frame_type, param, len(payload)]) + payload


def zstd(data):
    return subprocess.run(["zstd", "-q", "-c", "--no-check"], input=data, check=True,
                          capture_output=True).stdout


# The largest frame a TCP channel takes (base/net/tcp_channel.h).
MAX_FRAME = 5 * 1024 * 1024


def built(pattern, count):
    """A payload of fuzz/record_reader.h that the harness builds: |pattern| |count| times (cut one
    byte past the channel's limit)."""
    return struct.pack(">IH", 0x80000000 | count, len(pattern)) + pattern


def padded_bytes(data, size):
    assert len(data) <= size
    return data + b"\x00" * (size - len(data))


def padded(message, size, field=15):
    """|message| with an unknown length-delimited field that brings it to |size| bytes."""
    key = bytes([(field << 3) | 2])
    for length_size in range(1, 6):
        length = size - len(message) - len(key) - length_size
        encoded = b""
        n = length
        while n >= 0x80:
            encoded += bytes([(n & 0x7f) | 0x80])
            n >>= 7
        encoded += bytes([n])
        if len(encoded) == length_size:
            out = message + key + encoded + b"\x00" * length
            assert len(out) == size
            return out
    raise ValueError(size)


def vp8_packets(frames=2, width=32, height=16, codec="vp8"):
    """Key frame and inter frames of a small moving picture, encoded by vpxenc (IVF payloads)."""
    y4m = f"YUV4MPEG2 W{width} H{height} F30:1 Ip A1:1 C420jpeg\n".encode()
    for n in range(frames):
        y = bytes((x * 8 + row + n * 16) % 256 for row in range(height) for x in range(width))
        y4m += b"FRAME\n" + y + bytes([128]) * (width * height // 2)
    with tempfile.TemporaryDirectory() as folder:
        source, out = os.path.join(folder, "in.y4m"), os.path.join(folder, "out.ivf")
        with open(source, "wb") as f:
            f.write(y4m)
        subprocess.run(["vpxenc", "--codec=" + codec, "--quiet", "--ivf", "--passes=1",
                        "--deadline=1", "--threads=1", "-o", out, source],
                       check=True, capture_output=True)
        with open(out, "rb") as f:
            ivf = f.read()
    packets, pos = [], 32
    while pos + 12 <= len(ivf):
        size = struct.unpack_from("<I", ivf, pos)[0]
        packets.append(ivf[pos + 12:pos + 12 + size])
        pos += 12 + size
    return packets


def opus_frames(channels, seconds=0.3):
    """20 ms Opus packets of a 1 kHz tone, encoded by opusenc (Ogg pages unpacked)."""
    pcm = b"".join(struct.pack("<h", int(12000 * math.sin(2 * math.pi * 1000 * i / 48000 + c)))
                   for i in range(int(48000 * seconds)) for c in range(channels))
    ogg = subprocess.run(["opusenc", "--quiet", "--raw", "--raw-chan", str(channels),
                          "--framesize", "20", "-", "-"], input=pcm, capture_output=True,
                         check=True).stdout
    packets, current, pos = [], b"", 0
    while pos + 27 <= len(ogg):
        segments = ogg[pos + 26]
        body = pos + 27 + segments
        for length in ogg[pos + 27:pos + 27 + segments]:
            current += ogg[body:body + length]
            body += length
            if length < 255:
                packets.append(current)
                current = b""
        pos = body
    return packets[2:]  # after OpusHead and OpusTags


def audio_records(channels, encodings=(), largest=None):
    """Audio messages as the audio fuzzer reads them: good packets with refused ones between,
    after a packet of each of |encodings|, which the worker's player refuses or starts with.
    With |largest| (0 or 1), a message of a whole frame instead, or one byte more."""
    frames = opus_frames(channels)

    def packet_message(data, channels, rate=48000, encoding=audio.ENCODING_OPUS):
        packet = audio.HostToClient()
        packet.packet.encoding = encoding
        packet.packet.sampling_rate = rate
        packet.packet.channels = channels
        packet.packet.data.extend(data)
        return packet.SerializeToString()

    def message(*args, **options):
        body = packet_message(*args, **options)
        return struct.pack(">I", len(body)) + body

    if largest is not None:
        # One message repeated into one of the frame's size (or one byte more): its lists are
        # that many times as long.
        pattern = packet_message(frames[0:3], channels)
        return built(padded(pattern, 2048), MAX_FRAME // 2048 + largest)
    return (b"".join(message(frames[0:2], channels, encoding=e) for e in encodings) +
            message(frames[0:5], channels) +
            message(frames[5:8], channels, rate=44100) +
            message(frames[5:8] + [b""], channels) +
            message(frames[8:10] + [b"\xfb\x03\x01"], channels) +
            message(frames[10:14], 3 - channels))


def clipboard_seeds():
    """Road 0: host clipboard messages; road 1: clipboard file messages, each after its 32-bit
    big-endian length."""
    def event(*formats):
        message = clipboard.HostToClient()
        for mime_type, data in formats:
            message.event.format.add(mime_type=mime_type, data=data)
        return b"\x00" + message.SerializeToString()

    def records(*messages):
        out = b"\x01"
        for message in messages:
            data = message.SerializeToString()
            out += struct.pack(">I", len(data)) + data
        return out

    def request(transfer_id, index, offset=0):
        return clipboard_file.Message(request=clipboard_file.Request(
            transfer_id=transfer_id, file_index=index, offset=offset))

    return [
        ("text_html_png", event(("text/html", b"<b>x</b>"),
                                ("text/plain; charset=UTF-8", "Grüße".encode()),
                                ("image/png", b"\x89PNG\r\n"))),
        ("duplicates_and_unsupported", event(("text/html", b"a"), ("text/html", b"bb"),
                                             ("file-list", b"x"), ("text/plain", b"y"))),
        ("latin1_string", event(("STRING", b"caf\xe9"), ("UTF8_STRING", b""))),
        # The most an event carries, and one byte more over two formats.
        ("largest_event", event(("text/plain", b"t" * 2097152))),
        ("event_too_large", event(("text/html", b"h" * 1048576), ("text/plain", b"t" * 1048577))),
        ("serve_and_ack", records(request(1, 2), request(1, 2), request(2, 1, 3),
                                  request(3, 3), request(4, -1))),
        ("receive_and_error", records(
            clipboard_file.Message(data=clipboard_file.Data(
                transfer_id=1, file_index=0, data=b"abc", is_last=False)),
            clipboard_file.Message(error=clipboard_file.Error(
                transfer_id=1, file_index=0, error_id="open_failed")),
            clipboard_file.Message(cancel=clipboard_file.Cancel(transfer_id=9)))),
        # A chunk as large as the sender's, and one byte larger.
        ("receive_largest_chunks", records(*(
            clipboard_file.Message(data=clipboard_file.Data(
                transfer_id=1, file_index=0, data=b"d" * size, is_last=False))
            for size in (262144, 262145)))),
    ]


def file_transfer_seeds():
    """First byte: 0 packets into a new file, 1 into a replacement, 2 host replies to a download,
    3 host replies to an upload; then chunks, each a little-endian 32-bit length and a serialised
    message."""
    def chunks(*messages):
        out = b""
        for message in messages:
            data = message.SerializeToString()
            out += struct.pack("<I", len(data)) + data
        return out

    def packet(flags, size, data):
        return file_transfer.Packet(flags=flags, file_size=size, data=data)

    def reply(code, items=(), packet=None):
        message = file_transfer.Reply(error_code=code)
        for name, is_directory, size in items:
            message.file_list.item.add(name=name, is_directory=is_directory, size=size)
        if packet is not None:
            message.packet.CopyFrom(packet)
        return message

    ok = file_transfer.ERROR_CODE_SUCCESS
    return [
        ("new_two_packets", b"\x00" + chunks(packet(1, 10, b"01234"), packet(2, 0, b"56789"))),
        ("new_empty", b"\x00" + chunks(packet(3, 0, b""))),
        ("new_empty_claiming_size", b"\x00" + chunks(packet(3, 1000, b""))),
        ("replace_cancelled", b"\x01" + chunks(packet(1, 10, b"01234"), packet(2, 0, b""))),
        ("replace_complete", b"\x01" + chunks(packet(3, 4, b"abcd"))),
        ("replace_overlong", b"\x01" + chunks(packet(1, 3, b"abcd"))),
        ("download_tree", b"\x02" + chunks(
            reply(ok, items=[("x", False, 3), ("sub", True, 0)]), reply(ok),
            reply(ok), reply(ok, packet=packet(3, 3, b"xyz")),
            reply(ok), reply(ok, packet=packet(3, 10, b"0123456789")))),
        ("download_hostile_names", b"\x02" + chunks(
            reply(ok, items=[("..", True, 0), ("a/b", False, 1)]))),
        ("download_empty_claiming_size", b"\x02" + chunks(
            reply(ok), reply(ok), reply(ok), reply(ok, packet=packet(3, 1000, b"")))),
        ("upload_tree", b"\x03" + chunks(*[reply(ok)] * 8)),
        ("upload_refusals", b"\x03" + chunks(
            reply(file_transfer.ERROR_CODE_PATH_ALREADY_EXISTS), reply(ok),
            reply(file_transfer.ERROR_CODE_FILE_CREATE_ERROR), reply(ok),
            reply(file_transfer.ERROR_CODE_DISK_FULL), reply(ok))),
        ("upload_unasked_answers", b"\x03" + chunks(
            reply(ok, items=[("..", True, 0)]), reply(ok, packet=packet(3, 3, b"abc")),
            reply(ok), reply(ok, packet=packet(1, 10 ** 12, b"x"))) + b"\x05\x00\x00\x00bad"),
        # A packet of as much data as a sender puts in one, and one byte more.
        ("new_largest_packet", b"\x00" + chunks(packet(3, 262144, b"p" * 262144))),
        ("new_packet_past_largest", b"\x00" + chunks(packet(3, 262145, b"p" * 262145))),
        ("download_largest_packets", b"\x02" + chunks(
            reply(ok), reply(ok), reply(ok), reply(ok, packet=packet(1, 524289, b"q" * 262144)),
            reply(ok, packet=packet(2, 0, b"q" * 262145)))),
    ]


def long_line(size):
    """A ping of |size| bytes before its line feed, its id padded."""
    head, tail = b'{"id":"', b'","method":"ping"}'
    return head + b"p" * (size - len(head) - len(tail)) + tail + b"\n"


def relay_offer_seeds():
    """The router's connection offers (first byte 2; 6 with the target's own relay key in place of
    the offer's): the relay key and secret the relay peer seals its preamble with."""
    def offer(key_type=1, encryption=2, public_key=b"\x09" * 32, iv=b"\x22" * 12,
              secret=b"router secret", genuine=True):
        message = router_peer.ConnectionOffer(request_id=5, error_code="ok")
        message.relay.host, message.relay.port, message.relay.secret = "127.0.0.1", 8000, secret
        key = message.relay.key
        key.key_id, key.type, key.encryption = 7, key_type, encryption
        key.public_key, key.iv = public_key, iv
        return bytes([6 if genuine else 2]) + message.SerializeToString()

    return [
        ("relay_offer", offer()),
        ("relay_offer_foreign_key", offer(genuine=False)),
        ("relay_offer_short_key", offer(public_key=b"\x09" * 5, genuine=False)),
        ("relay_offer_long_iv", offer(iv=b"\x22" * 40)),
        ("relay_offer_short_iv", offer(iv=b"\x22")),
        ("relay_offer_refused", offer(key_type=0) + offer(encryption=1)[1:]),
        ("relay_offer_empty_secret", offer(secret=b"")),
    ]


def mcp_seeds():
    """Lines an agent sends to the MCP service, several per input as a connection carries them."""
    meta = {"_meta": {"io.modelcontextprotocol/protocolVersion": "2026-07-28",
                      "io.modelcontextprotocol/clientCapabilities": {}}}

    def line(document):
        return json.dumps(document, separators=(",", ":")).encode() + b"\n"
    initialize = line({"jsonrpc": "2.0", "id": 0, "method": "initialize",
                       "params": {"protocolVersion": "2025-06-18",
                                  "clientInfo": {"name": "agent", "title": "<b>Agent</b>"}}})
    connected = bytes([0x80 | 63])

    def calls(tool, count):
        return b"".join(line({"jsonrpc": "2.0", "id": i, "method": "tools/call",
                              "params": {"name": tool}}) for i in range(1, count + 1))
    return [
        ("legacy", initialize + line({"jsonrpc": "2.0", "method": "notifications/initialized"})
         + line({"id": 1, "method": "tools/list"})
         + line({"id": "a", "method": "tools/call", "params": {"name": "x", "arguments": {}}})),
        ("modern", line({"id": 1, "method": "server/discover", "params": meta})
         + line({"id": 2, "method": "ping", "params": meta})),
        ("malformed", b"[1]\n{\"id\":null}\r\n  \n{bad\n" + b"[" * 70 + b"\n"),
        ("split", initialize[:17]),
        # The longest line a connection takes, and one byte longer.
        ("longest_line", long_line(4194304)),
        ("line_too_long", long_line(4194305)),
        # Over a real connection (first byte from 0x80, here 64-byte writes) to the service with
        # small limits: sixteen calls in flight and one more, held until they are answered; the
        # longest line of 1 KiB and one byte longer, answered after the call before it; calls
        # whose answers fill what the mark of 4 KiB leaves.
        ("connected_in_flight", connected + initialize + calls("hold", 16)),
        ("connected_in_flight_past", connected + initialize + calls("hold", 17)
         + line({"id": 99, "method": "ping"})),
        ("connected_longest_line", connected + initialize + calls("hold", 1) + long_line(1024)),
        ("connected_line_too_long", connected + initialize + calls("hold", 1) + long_line(1025)
         + line({"id": 99, "method": "ping"})),
        ("connected_mark", connected + initialize + calls("fill", 4)),
    ]


# The largest input of backup_content_fuzzer (its max_len in fuzz/backup_content_fuzzer.options).
MAX_BACKUP_CONTENT = 262144


def backup_groups(parents):
    """A backup content of local groups only: group i is named g<i> and its parent is group
    parents[i] (None: top level), listed in the order given."""
    def guid(i):
        return f"{i:08x}-0000-4000-8000-{i:012x}"

    content = storage.BackupFile.Content()
    for i, parent in enumerate(parents):
        g = content.local_groups.add()
        g.guid, g.name = guid(i), f"g{i}"
        if parent is not None:
            g.parent_guid = guid(parent)
    return content.SerializeToString()


def backup_group_seeds():
    """Groups through the restore's check of the parent links: a chain as long as an input holds,
    listed deepest first so that the walk up from the first group passes every other (as many
    steps as there are groups: the most a valid file takes), the same chain closed into a cycle
    (one step more: refused), a group that is its own parent, two that are each other's, a chain
    that runs into a cycle, and a parent that is no group of the file."""
    def chain(n):
        # Group i under group i + 1; the last at the top.
        return [i + 1 for i in range(n - 1)] + [None]

    # The longest chain whose content fits an input (a group below the top holds two guids, more
    # than 64 bytes).
    low, high = 1, MAX_BACKUP_CONTENT // 64
    while low < high:
        middle = (low + high + 1) // 2
        if len(backup_groups(chain(middle))) <= MAX_BACKUP_CONTENT:
            low = middle
        else:
            high = middle - 1
    n = low
    cycle = chain(n)
    cycle[-1] = 0
    # 0 -> 1 -> ... -> 99 -> 100 -> ... -> 109 -> 100.
    tail_into_cycle = [i + 1 for i in range(109)] + [100]
    return [
        ("groups_chain_longest", backup_groups(chain(n))),
        ("groups_chain_closed_into_cycle", backup_groups(cycle)),
        ("groups_own_parent", backup_groups([None, 1])),
        ("groups_each_others_parent", backup_groups([None, 2, 1])),
        ("groups_chain_into_cycle", backup_groups(tail_into_cycle)),
        ("groups_unknown_parent", backup_groups([None, 5])),
    ]


def main():
    messages = messages_by_name()
    service, authentication, user_data = 1, 2, 3

    write_corpus("messages_fuzzer", [
        (name, messages[name]) for name in (
            "client_hello", "session_response", "peer_host_to_client", "backup_content",
            "file_transfer_reply", "clipboard", "chat")])

    system_info = {name: message.SerializeToString()
                   for name, message in messages_reference.system_info_fixtures()}
    write_corpus("system_info_fuzzer", [
        (name, system_info[name]) for name in (
            "computer", "devices", "drives", "environment_variables", "licenses")])
    # Every category's reply, so that each page starts from rows of its own, and an adapter with
    # one address more than a list inside an entry keeps.
    over = dict(messages_reference.system_info_fixtures())["network_adapters"]
    adapter = over.network_adapters.adapter[0]
    for i in range(1001 - len(adapter.address)):
        address = adapter.address.add()
        address.ip = "10.1.%d.%d" % (i // 256, i % 256)
        address.mask = "255.255.0.0"
    # A DMI table of one record more than a table keeps, and texts one byte longer than a cell
    # shows, in a reply's category and inside a table's entry.
    dmi = dict(messages_reference.system_info_fixtures())["dmi"]
    for i in range(1001 - len(dmi.dmi.memory_error)):
        dmi.dmi.memory_error.add().type = "Error %d" % i
    dmi.dmi.bios[0].characteristic.append("c" * 65537)
    computer = dict(messages_reference.system_info_fixtures())["computer"]
    computer.computer.name = "\u20ac" * 21846
    write_corpus("system_info_pages_fuzzer", sorted(system_info.items()) + [
        ("network_adapters_address_over_bound", over.SerializeToString()),
        ("dmi_table_and_text_over_bound", dmi.SerializeToString()),
        ("computer_name_over_text_bound", computer.SerializeToString())])

    # The rules file and the release manifest, shaped as the update tests write them.
    def compact(document):
        return json.dumps(document, separators=(",", ":")).encode()
    entry = {"file": "client_3.7.0_amd64.deb", "sha256": "a" * 64, "format": "deb"}
    manifest = {"format": 1, "version": "3.7.0", "description": "Faster sessions",
                "path": "https://dl.example.org/3.7.0",
                "packages": {"client": {"linux": {"x86_64": [
                    entry, dict(entry, file="client-3.7.0.x86_64.rpm", format="rpm")]}}}}
    write_corpus("update_documents_fuzzer", [
        ("rules", compact({"format": 1, "updates": [{"source": "3.6.1", "target": "3.7.0"}]})),
        ("rules_with_label", compact({"format": 1,
                                      "updates": [{"source": "3.6.1", "target": "@latest"}],
                                      "targets": {"latest": "3.8.2"}})),
        ("manifest", compact(manifest)),
        # As large as the checker downloads.
        ("manifest_largest", compact(manifest) + b" " * (1024 * 1024 - len(compact(manifest)))),
    ])

    # Road 0: VP8 packets, the first with its format; road 2: a cursor shape; road 3: zstd.
    video = b"\x00"
    for index, packet in enumerate(vp8_packets()):
        video += b"\x01" + struct.pack(">HH", 32, 16) if index == 0 else b"\x00"
        video += struct.pack(">I", len(packet)) + packet
        video += struct.pack(">hhhh", 0, 0, 16, 8) + struct.pack(">hhhh", 8, 4, 32, 16) * 2
    shape = cursor.Shape()
    shape.flags = cursor.Shape.RESET_CACHE
    shape.width, shape.height, shape.hotspot_x, shape.hotspot_y = 4, 4, 1, 1
    shape.data = zstd(bytes(range(64)))
    # A key frame with zeros after it, as large as a frame, and one byte larger.
    key_frame = padded_bytes(vp8_packets(frames=1)[0], 1024)

    def largest_video(extra):
        return (b"\x00\x01" + struct.pack(">HH", 32, 16) + built(key_frame, MAX_FRAME // 1024 + extra)
                + struct.pack(">hhhh", 0, 0, 16, 8) * 3)
    write_corpus("codec_fuzzer", [
        ("vp8_packets", video),
        ("vp8_largest_packet", largest_video(0)),
        ("vp8_packet_past_largest", largest_video(1)),
        ("cursor_shape", b"\x02" + shape.SerializeToString()),
        ("zstd_stream", b"\x03" + zstd(b"clipboard text " * 20)),
    ])

    write_corpus("audio_fuzzer", [
        ("mono_stream", audio_records(1)),
        ("stereo_stream", audio_records(2)),
        ("encoding_changes", audio_records(2, encodings=(audio.ENCODING_RAW, 7,
                                                          audio.ENCODING_OPUS, 0))),
        ("largest_message", audio_records(2, largest=0)),
        ("message_past_largest", audio_records(2, largest=1)),
    ])

    write_corpus("backup_content_fuzzer", [
        ("sample_content", backup_reference.sample_content().SerializeToString()),
        ("reference_content", messages["backup_content"]),
    ] + backup_group_seeds())

    # Stage 0 goes to the handshake, stage 1 meets decryption with raw bytes, stage 2 has each
    # record sealed under the channel's key.
    write_corpus("tcp_frame_fuzzer", [
        ("handshake", b"\x00" + frame(authentication, 0, messages["client_hello"])),
        ("handshake_then_data", b"\x00" + frame(authentication, 0, b"K")
         + frame(user_data, 0, b"\x00" * 20)),
        ("sealed_looking", b"\x01" + frame(user_data, 0, bytes(range(40)))),
        ("keep_alive_and_data", b"\x02" + record(service, 1, b"\x00" * 8)
         + record(user_data, 0, messages["chat"][:200]) + record(service, 0, b"\x00" * 8)),
        ("unknown_type", b"\x02" + record(9, 0, b"x") + record(user_data, 5, b"payload")),
    ])

    challenge = key_exchange.SessionChallenge()
    challenge.version.major, challenge.version.minor, challenge.version.patch = 3, 6, 1
    challenge.session_types = 1
    challenge.cpu_cores = 4
    challenge.os_name = "Debian GNU/Linux 12 (bookworm)"
    challenge.computer_name = "host"
    challenge.arch = "x86_64"
    challenge.display_name = "Host"
    salt, b, iv = b"\x11" * 32, bytes((i * 7 + 3) % 256 for i in range(200)), b"\x22" * 12

    def part(data):
        # A part of the handshake input: a 16-bit big-endian length and the bytes.
        return struct.pack(">H", len(data)) + data

    def structured(b=b):
        return b"\x01" + part(salt) + part(b) + part(iv)

    def group_exchange(name, b=b):
        bits, _, generator = srp_reference.GROUPS[name]
        return key_exchange.SrpServerKeyExchange(
            number=srp_reference.to_bytes(srp_reference.group_prime(name), bits // 8),
            generator=bytes([generator]), salt=salt, B=b, iv=iv).SerializeToString()

    n_4096 = srp_reference.to_bytes(srp_reference.group_prime("4096"), 512)
    exchange = messages["srp_server_key_exchange"]
    # The most a frame carries before authentication, and one byte more.
    largest = padded(group_exchange("4096"), 16384)
    past_largest = padded(group_exchange("4096"), 16385)
    write_corpus("peer_handshake_fuzzer", [
        ("structured_with_challenge", structured() + challenge.SerializeToString()),
        ("structured_no_challenge", structured()),
        ("structured_b_is_n", structured(b=n_4096) + challenge.SerializeToString()),
        ("raw_exchange", b"\x00" + part(exchange) + challenge.SerializeToString()),
        ("raw_group_4096", b"\x00" + part(group_exchange("4096")) + challenge.SerializeToString()),
        ("raw_group_6144", b"\x00" + part(group_exchange("6144")) + challenge.SerializeToString()),
        ("raw_group_8192_b_is_n", b"\x00" + part(group_exchange(
            "8192", b=srp_reference.to_bytes(srp_reference.group_prime("8192"), 1024)))),
        ("raw_exchange_largest", b"\x00" + part(largest) + challenge.SerializeToString()),
        ("raw_exchange_past_largest", b"\x00" + part(past_largest)
         + challenge.SerializeToString()),
    ] + relay_offer_seeds())

    # Well-formed blobs and messages under a key the fuzzer does not use: they parse, and must
    # not open.
    other_key, nonce = b"\x33" * 32, b"\x44" * 12
    sealed = crypto_reference.seal(other_key, nonce, b"stored secret", b"ad")
    write_corpus("crypto_input_fuzzer", [
        ("blob", nonce + sealed),
        ("signature_size", bytes(range(64))),
        ("short", b"\x00" * 28),
    ])

    # Records of kind, step: ahead, behind, far jumps, repeats.
    def counters(*items):
        out = b""
        for kind, step, *far in items:
            out += struct.pack("<BH", kind, step)
            if far:
                out += struct.pack("<Q", far[0])
        return out
    write_corpus("replay_window_fuzzer", [
        ("steps", counters(*[(0, 1)] * 16, (3, 2), (1, 5))),
        ("window_edges", counters((0, 3000), (1, 2047), (1, 2048), (1, 2049), (3, 0))),
        ("far_jumps", counters((2, 0, 1 << 40), (1, 1), (2, 0, 5), (0, 4099))),
    ])

    write_corpus("clipboard_fuzzer", clipboard_seeds())

    write_corpus("file_transfer_fuzzer", file_transfer_seeds())

    write_corpus("sql_text_fuzzer", [
        ("numbers", b"file10.txtfile9.txt"),
        ("accents", "Zürich ÉCOLEzurich école".encode()),
        ("wide", "Straße 2STRASSE 10".encode() + "日本語".encode()),
        ("bad_utf8", b"\xff\xfe\xc3(\xed\xa0\x80abc"),
    ])

    write_corpus("mcp_message_fuzzer", mcp_seeds())


def module_corpora():
    """The seeds of the targets that keep their own writer beside this file: every module named
    seeds_<group>.py has corpora(), which gives {target: [(name, bytes), ...]}."""
    corpora = {}
    for file_name in sorted(os.listdir(HERE)):
        if file_name.startswith("seeds_") and file_name.endswith(".py"):
            module = importlib.import_module(file_name[:-3])
            for target, seeds in module.corpora().items():
                assert target not in corpora, target
                corpora[target] = seeds
    return corpora


if __name__ == "__main__":
    # make_corpus.py <build dir> [target ...]: with targets named, only those are written.
    ONLY.update(sys.argv[2:])
    main()
    for target, seeds in module_corpora().items():
        write_corpus(target, seeds)
