#!/usr/bin/python3
"""Seeds for audio_fuzzer: opusenc-made mono and stereo streams packed as audio messages, with
records the decoder refuses between good ones.

Usage: make_audio_corpus.py OUTPUT_DIR
"""

import math
import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_codec_corpus import varint  # noqa: E402


def tone(channels, seconds=0.3):
    frames = int(48000 * seconds)
    return b"".join(struct.pack("<h", int(12000 * math.sin(2 * math.pi * 1000 * i / 48000 + c)))
                    for i in range(frames) for c in range(channels))


def ogg_packets(data):
    packets, current, pos = [], b"", 0
    while pos + 27 <= len(data):
        segments = data[pos + 26]
        lacing = data[pos + 27:pos + 27 + segments]
        body = pos + 27 + segments
        for length in lacing:
            current += data[body:body + length]
            body += length
            if length < 255:
                packets.append(current)
                current = b""
        pos = body
    return packets[2:]  # OpusHead and OpusTags


def message(frames, channels, encoding=3, rate=48000):
    packet = b"".join(b"\x12" + varint(len(f)) + f for f in frames)
    packet += b"\x18" + varint(encoding) + b"\x20" + varint(rate) + b"\x30" + varint(channels)
    return b"\x0a" + varint(len(packet)) + packet


def record(body):
    return struct.pack(">H", len(body)) + body


def main():
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for channels in (1, 2):
        ogg = subprocess.run(["opusenc", "--quiet", "--raw", "--raw-chan", str(channels),
                              "--framesize", "20", "-", "-"], input=tone(channels),
                             capture_output=True, check=True).stdout
        frames = ogg_packets(ogg)
        seed = record(message(frames[0:5], channels))
        seed += record(message(frames[5:8], channels, rate=44100))
        seed += record(message(frames[5:8] + [b""], channels))
        seed += record(message(frames[8:10] + [b"\xfb\x03\x01"], channels))
        seed += record(message(frames[10:14], 3 - channels))
        name = "mono" if channels == 1 else "stereo"
        open(os.path.join(out_dir, name + "_stream"), "wb").write(seed)


if __name__ == "__main__":
    main()
