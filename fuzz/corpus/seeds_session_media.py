"""Seeds of session_channels_fuzzer and video_worker_fuzzer: sessions as the network worker's,
UDP attempts' and video worker's tests play them, written as the fuzzers' records.

session_channels_fuzzer: a setup byte (host version by the byte % 5, UDP methods in bits 3 to 6,
automatic reconnection in bit 7), then records of kind (low three bits; the upper five choose a
UDP channel), channel id, 32-bit big-endian length and payload (a length with its top bit set:
a 16-bit length and bytes that the harness repeats as often as its low 31 bits say).
video_worker_fuzzer: a setup byte (cursor shapes, cursor positions, recording: bits 0, 1, 2),
then records of kind, 32-bit big-endian length and payload.
"""

import struct

from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric.x25519 import X25519PrivateKey

import make_corpus
import messages_reference  # noqa: F401  (puts the generated messages on the path)
from messages import desktop_audio_pb2 as audio  # noqa: E402
from messages import desktop_cursor_pb2 as cursor  # noqa: E402
from messages import desktop_video_pb2 as video  # noqa: E402
from messages import peer_pb2 as peer  # noqa: E402

# session_channels_fuzzer
TCP, UDP, TICK, SEND, UDP_ERROR, TCP_ERROR = range(6)
PROBE_CHANNEL, CONTROL = 252, 254
VERSION_3_0_0, VERSION_3_0_34, VERSION_3_2_0, VERSION_3_3_0, VERSION_3_6_1 = range(5)
DIRECT, HOLE_PUNCHING, PCP, NAT_PMP = 1, 2, 4, 8

# video_worker_fuzzer
VIDEO, CURSOR, AUDIO, ENCODE, CURSOR_CONFIG, RECORDING = range(6)
SHAPES, POSITIONS, RECORDED = 1, 2, 4

# A genuine X25519 key of the host, so that the attempts derive their channel keys.
HOST_KEY = X25519PrivateKey.from_private_bytes(bytes(range(1, 33))).public_key().public_bytes(
    serialization.Encoding.Raw, serialization.PublicFormat.Raw)
HOST_IV = b"\x24" * 12


def payload_bytes(payload):
    return payload if isinstance(payload, bytes) else payload.SerializeToString()


def setup(version, methods=0, reconnect=False):
    for low in range(8):
        value = low | methods << 3 | (0x80 if reconnect else 0)
        if value % 5 == version:
            return bytes([value])
    raise AssertionError("no setup byte")


def net(kind, channel=0, payload=b"", udp_index=0):
    data = payload_bytes(payload)
    return struct.pack(">BBI", kind | udp_index << 3, channel, len(data)) + data


def built_net(kind, channel, payload, count, udp_index=0):
    """A record whose payload the harness builds: |payload| repeated |count| times."""
    data = payload_bytes(payload)
    return (struct.pack(">BBIH", kind | udp_index << 3, channel, 0x80000000 | count, len(data)) +
            data)


def control(**fields):
    message = peer.HostToClient()
    for name, value in fields.items():
        getattr(message, name).CopyFrom(value)
    return message


def direct(request_id, addresses=("127.0.0.1",), port=40000, gateway=False, encryptions=2,
           key=HOST_KEY, iv=HOST_IV):
    return control(direct_udp_request=peer.DirectUdpRequest(
        request_id=request_id, address=list(addresses), port=port, encryptions=encryptions,
        public_key=key, iv=iv, gateway=gateway))


def stun(request_id, addresses, stun_host, port=40001, stun_port=3478):
    return control(stun_udp_request=peer.StunUdpRequest(
        request_id=request_id, address=list(addresses), port=port, encryptions=2,
        public_key=HOST_KEY, iv=HOST_IV, stun_host=stun_host, stun_port=stun_port))


def gateway(request_id):
    return control(gateway_udp_request=peer.GatewayUdpRequest(
        request_id=request_id, encryptions=2, public_key=HOST_KEY, iv=HOST_IV))


def probe(train_id, index=0, count=1, size=16):
    return control(bandwidth_probe=peer.BandwidthProbe(
        train_id=train_id, index=index, count=count, payload=b"\x55" * size))


def udp_switch():
    return control(udp_switch=peer.UdpSwitch(dummy=1))


def metrics(bandwidth):
    return control(metrics=peer.Metrics(bandwidth=bandwidth))


def win_udp(first_channel, first_payload, request_id=7):
    """A direct request, the probe on the attempt's channel and the message that wins it."""
    return (net(TCP, CONTROL, direct(request_id)) + net(UDP, CONTROL, probe(1)) +
            net(UDP, first_channel, first_payload))


def session_channels_seeds():
    both = probe(30)
    both.metrics.bandwidth = 1000
    request_and_probe = direct(40)
    request_and_probe.bandwidth_probe.train_id = 41
    # What the worker holds until the host's switch notice, past its limits: as many payloads as
    # it holds and one more, and payloads of one TCP frame each past its bytes.
    frame_count = (5 * 1024 * 1024) // len(b"held video ")
    return [
        ("held_payloads_past_count", setup(VERSION_3_6_1, DIRECT) + win_udp(3, b"first frame") +
         net(UDP, 7, b"held") * 8192 + net(UDP, CONTROL, udp_switch())),
        ("held_payloads_past_bytes", setup(VERSION_3_6_1, DIRECT) + win_udp(3, b"first frame") +
         built_net(UDP, 3, b"held video ", frame_count) * 7 +
         net(UDP, CONTROL, udp_switch())),
        ("switch_holds_until_notices", setup(VERSION_3_6_1, DIRECT) +
         win_udp(3, b"first frame") +
         net(UDP, PROBE_CHANNEL, probe(2)) + net(UDP, 7, b"held audio") + net(TICK, 1) +
         net(TCP, CONTROL, udp_switch()) + net(UDP, CONTROL, udp_switch()) +
         net(UDP, CONTROL, metrics(5000)) + net(UDP, 3, b"after the switch") +
         net(SEND, 3, b"\x0a\x02\x08\x01") + net(TICK, 1) + net(UDP, CONTROL, direct(8))),
        ("switch_old_host", setup(VERSION_3_0_0, DIRECT) +
         win_udp(CONTROL, probe(3)) + net(UDP, 5, b"routed at once") +
         net(UDP, CONTROL, udp_switch()) + net(TCP, 2, b"after close") + net(TICK, 2) +
         net(SEND, 252, b"probe channel")),
        ("switchboard", setup(VERSION_3_6_1) +
         b"".join(net(TCP, channel, b"payload %d" % channel) for channel in range(14)) +
         net(TCP, 253, b"padding") + net(TCP, PROBE_CHANNEL, probe(10, 0, 3)) +
         net(TCP, PROBE_CHANNEL, probe(10, 1, 3)) + net(TCP, CONTROL, both) +
         net(TCP, CONTROL, request_and_probe) + net(TCP, CONTROL, metrics(2**40 + 7)) +
         net(TCP, CONTROL, b"\xff\xff not a message") + net(TCP, CONTROL, b"\x38\x01") +
         net(SEND, CONTROL, b"refused") + net(SEND, 5, b"input") + net(TICK, 1) + net(TICK, 0)),
        ("requests_of_every_kind", setup(VERSION_3_2_0, DIRECT | HOLE_PUNCHING | PCP | NAT_PMP) +
         net(TCP, CONTROL, direct(1, ["10.0.0.5", "192.168.1.20"])) +
         net(TCP, CONTROL, direct(2, gateway=True)) +
         net(TCP, CONTROL, stun(3, ["127.0.0.1"], "127.0.0.1")) +
         net(TCP, CONTROL, stun(4, ["stun-host.example"], "stun.example")) +
         net(TCP, CONTROL, gateway(5)) + net(TCP, CONTROL, direct(6, encryptions=4)) +
         net(TCP, CONTROL, direct(7, iv=b"\x24" * 16)) +
         net(TCP, CONTROL, direct(8, key=b"\x00" * 32)) + net(TCP, CONTROL, direct(9, key=b"")) +
         net(TCP, CONTROL, direct(10, port=65536)) + net(TCP, CONTROL, direct(2)) +
         net(UDP, 7, b"before the probe") + net(UDP, CONTROL, b"\xff") +
         net(UDP, CONTROL, metrics(1)) + net(UDP, CONTROL, probe(4))),
        ("attempt_limit", setup(VERSION_3_3_0, DIRECT) +
         b"".join(net(TCP, CONTROL, direct(100 + i)) for i in range(17)) +
         net(UDP_ERROR, udp_index=3) + net(TCP, CONTROL, direct(116)) +
         net(TCP, CONTROL, direct(200))),
        ("udp_error_then_loss", setup(VERSION_3_6_1, DIRECT, reconnect=True) +
         win_udp(3, b"no switch yet") + net(UDP_ERROR) + net(TCP, CONTROL, direct(9)) +
         net(UDP, CONTROL, probe(5)) + net(UDP, PROBE_CHANNEL, probe(6)) + net(UDP_ERROR) +
         net(TCP, 1, b"after the loss") + net(TICK, 1)),
        # The STUN host's name still being looked up when the session ends.
        ("leak_stun_lookup_given_up", setup(VERSION_3_6_1, HOLE_PUNCHING) +
         net(TCP, CONTROL, stun(11, ["127.0.0.1"], "stun.example")) +
         net(TCP, CONTROL, stun(12, ["127.0.0.1"], "localhost"))),
        ("keep_alive_and_channel_error", setup(VERSION_3_3_0, reconnect=True) +
         net(TICK, 31) + net(TCP, 3, b"late") + net(TICK, 31) + net(TICK, 31) +
         net(TCP_ERROR, 9) + net(TCP, 4, b"after the error")),
    ]


def vid(kind, payload=b""):
    data = payload_bytes(payload)
    return struct.pack(">BI", kind, len(data)) + data


def format_packet(encoding, data, size=None, screen=None, flags=0, rects=None):
    message = video.HostToClient()
    packet = message.packet
    packet.encoding = encoding
    packet.data = data
    packet.flags = flags
    if size:
        packet.format.video_rect.width, packet.format.video_rect.height = size
        packet.format.capturer_type = video.SCREEN_CAPTURER_TYPE_LINUX_X11
    if screen:
        packet.format.screen_size.width, packet.format.screen_size.height = screen
    for x, y, width, height in rects if rects is not None else [(0, 0, 32, 16)]:
        packet.dirty_rect.add(x=x, y=y, width=width, height=height)
    return message


def error_packet(code):
    message = video.HostToClient()
    message.packet.error_code = code
    return message


def host_metrics():
    message = video.HostToClient()
    message.metrics.capture_fps = 30
    message.metrics.preferred_size.width = 1280
    message.metrics.preferred_size.height = 720
    message.metrics.quality = 80
    return message


def shape(flags, width=4, height=4, data=None, timestamp=0):
    message = cursor.HostToClient()
    message.shape.flags = flags
    message.shape.width, message.shape.height = width, height
    message.shape.hotspot_x, message.shape.hotspot_y = 1, 1
    if data is None:
        data = make_corpus.zstd(bytes((i * 7) % 256 for i in range(width * height * 4)))
    message.shape.data = data
    message.shape.timestamp = timestamp
    return message


def position(x, y):
    message = cursor.HostToClient()
    message.position.x, message.position.y = x, y
    return message


def sound(frames, channels=2, rate=48000):
    message = audio.HostToClient()
    message.packet.encoding = audio.ENCODING_OPUS
    message.packet.sampling_rate = rate
    message.packet.channels = channels
    message.packet.data.extend(frames)
    return message


def video_worker_seeds():
    vp8 = make_corpus.vp8_packets(frames=3)
    vp9 = make_corpus.vp8_packets(frames=3, codec="vp9")
    other_vp9 = make_corpus.vp8_packets(frames=1, width=48, height=32, codec="vp9")
    opus = make_corpus.opus_frames(2, seconds=0.2)
    key = video.PACKET_FLAG_IS_KEY_FRAME
    reset = cursor.Shape.RESET_CACHE
    return [
        ("vp9_recorded", bytes([SHAPES | POSITIONS | RECORDED]) +
         vid(VIDEO, format_packet(video.ENCODING_VP9, vp9[0], (32, 16), flags=key)) +
         vid(ENCODE) + vid(AUDIO, sound(opus[0:3])) +
         vid(VIDEO, format_packet(video.ENCODING_VP9, vp9[1], rects=[(8, 4, 16, 8)])) +
         vid(ENCODE) + vid(AUDIO, sound(opus[3:5], channels=1)) + vid(AUDIO, b"\xff") +
         vid(VIDEO, host_metrics()) + vid(CURSOR, shape(reset | 4)) + vid(CURSOR, position(5, 7)) +
         vid(CURSOR_CONFIG) + vid(CURSOR, shape(cursor.Shape.CACHE | 0)) +
         vid(RECORDING) + vid(AUDIO, sound(opus[5:7]))),
        ("vp8_stream", bytes([0]) +
         vid(VIDEO, format_packet(video.ENCODING_VP8, vp8[0], (32, 16), screen=(1280, 640))) +
         vid(VIDEO, format_packet(video.ENCODING_VP8, vp8[1])) +
         vid(VIDEO, error_packet(video.ERROR_CODE_PAUSED)) +
         b"".join(vid(VIDEO, format_packet(video.ENCODING_VP9, vp9[1])) for _ in range(6)) +
         vid(VIDEO, format_packet(video.ENCODING_VP8, vp8[2][:3])) +
         vid(VIDEO, format_packet(video.ENCODING_VP8, vp8[1])) +
         vid(VIDEO, format_packet(video.ENCODING_VP8, vp8[0], flags=key)) +
         vid(VIDEO, format_packet(video.ENCODING_VP8, vp8[0], (0, 16))) +
         vid(VIDEO, format_packet(video.ENCODING_VP8, vp8[0], (32, 16), screen=(65535, 10))) +
         vid(VIDEO, format_packet(7, b"\x00", (32, 16)))),
        ("cursor_cache", bytes([SHAPES | POSITIONS]) +
         vid(CURSOR, shape(cursor.Shape.CACHE | 1)) + vid(CURSOR, shape(reset | 2)) +
         vid(CURSOR, shape(0, width=2, height=2)) + vid(CURSOR, shape(0, width=8, height=8)) +
         vid(CURSOR, shape(0, width=3, height=3)) + vid(CURSOR, shape(cursor.Shape.CACHE | 1)) +
         vid(CURSOR, shape(0, width=4, height=4, data=make_corpus.zstd(b"\x01" * 65))) +
         vid(CURSOR, shape(reset | 128 | 40, timestamp=9)) +
         vid(CURSOR, shape(0, timestamp=3)) + vid(CURSOR, shape(0, width=513, height=1)) +
         vid(CURSOR, position(-4, 100000)) + vid(CURSOR_CONFIG | 8) +
         vid(CURSOR, shape(reset | 3)) + vid(CURSOR, b"\x0a")),
        ("recording_restarts", bytes([RECORDED]) + vid(AUDIO, sound(opus[0:2])) +
         vid(VIDEO, format_packet(video.ENCODING_VP9, vp9[0], (32, 16), flags=key)) +
         vid(ENCODE) + vid(AUDIO, sound(opus[2:4] + [b""])) +
         vid(RECORDING | 8) + vid(ENCODE) +
         vid(VIDEO, format_packet(video.ENCODING_VP9, other_vp9[0], (48, 32), flags=key,
                                  rects=[(0, 0, 48, 32)])) +
         vid(ENCODE) + vid(AUDIO, sound(opus[4:6], rate=44100)) + vid(ENCODE)),
    ]


def corpora():
    return {
        "session_channels_fuzzer": session_channels_seeds(),
        "video_worker_fuzzer": video_worker_seeds(),
    }
