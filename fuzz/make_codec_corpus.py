#!/usr/bin/python3
"""Seeds for codec_fuzzer: real VP8 and VP9 streams from vpxenc, a zstd cursor image and a zstd
text stream, each packed the way the fuzzer reads its input.

Usage: make_codec_corpus.py OUTPUT_DIR
"""

import os
import struct
import subprocess
import sys
import tempfile


def pattern(width, height, frames):
    out = bytearray(b"YUV4MPEG2 W%d H%d F30:1 Ip A1:1 C420jpeg\n" % (width, height))
    cw, ch = (width + 1) // 2, (height + 1) // 2
    for t in range(frames):
        out += b"FRAME\n"
        out += bytes(16 + (x * 3 + y * 2 + t * 5) % 200 for y in range(height) for x in range(width))
        out += bytes(16 + (x * 6 + t * 7) % 225 for y in range(ch) for x in range(cw))
        out += bytes(240 - (y * 5 + t * 3) % 225 for y in range(ch) for x in range(cw))
    return bytes(out)


def varint(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        out.append(byte | (0x80 if value else 0))
        if not value:
            return bytes(out)


def ivf_frames(path):
    data = open(path, "rb").read()
    pos = struct.unpack_from("<H", data, 6)[0]
    while pos + 12 <= len(data):
        size = struct.unpack_from("<I", data, pos)[0]
        yield data[pos + 12:pos + 12 + size]
        pos += 12 + size


def main():
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "source.y4m")
        width, height = 48, 32
        open(source, "wb").write(pattern(width, height, 4))
        for selector, codec in ((0, "vp8"), (1, "vp9")):
            ivf = os.path.join(tmp, codec + ".ivf")
            subprocess.run(["vpxenc", "--codec=" + codec, "--quiet", "--rt", "--cpu-used=8",
                            "--lag-in-frames=0", "--auto-alt-ref=0", "--limit=4", "--ivf",
                            "-o", ivf, source], check=True)
            seed = bytearray([selector])
            for index, frame in enumerate(ivf_frames(ivf)):
                seed.append(1 if index == 0 else 0)
                if index == 0:
                    seed += struct.pack(">HH", width, height)
                seed += struct.pack(">H", len(frame)) + frame
                seed += struct.pack(">hhhh", 3, 5, 7, 9) * 3
            open(os.path.join(out_dir, codec + "_stream"), "wb").write(bytes(seed))

        image = bytes((i * 7) % 256 for i in range(8 * 8 * 4))
        packed = subprocess.run(["zstd", "-c", "-q"], input=image, capture_output=True,
                                check=True).stdout
        # Shape: flags 64|2, width 8, height 8, data, dpi 96 x 96, type 1, timestamp 5.
        shape = (b"\x08\x42\x10\x08\x18\x08" + b"\x32" + varint(len(packed)) + packed +
                 b"\x38\x60\x40\x60\x48\x01\x50\x05")
        open(os.path.join(out_dir, "cursor_shape"), "wb").write(b"\x02" + shape)

        text = b"".join(b"line %d\r\n" % i for i in range(2000))
        packed = subprocess.run(["zstd", "-c", "-q"], input=text, capture_output=True,
                                check=True).stdout
        open(os.path.join(out_dir, "zstd_stream"), "wb").write(b"\x03" + packed)


if __name__ == "__main__":
    main()
