#!/usr/bin/python3
"""Independent I420 to ARGB conversion: ITU-R BT.601 with studio-range samples (Y 16..235,
U and V 16..240), each chroma sample shared by a 2 x 2 block of pixels, written from the
formula alone.

Usage: i420_to_argb.py WIDTH HEIGHT < one I420 picture (Y, then U, then V, no padding)
Writes WIDTH x HEIGHT pixels as the bytes B, G, R, A (alpha 255), rows without padding.
"""

import sys


def clamp(value):
    return 0 if value < 0 else 255 if value > 255 else int(round(value))


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    chroma_width, chroma_height = (width + 1) // 2, (height + 1) // 2
    data = sys.stdin.buffer.read()
    y_plane = data[:width * height]
    u_plane = data[width * height:width * height + chroma_width * chroma_height]
    v_plane = data[width * height + chroma_width * chroma_height:]
    if len(v_plane) != chroma_width * chroma_height:
        sys.exit("wrong picture size")

    out = bytearray(width * height * 4)
    for row in range(height):
        for col in range(width):
            y = 1.164383 * (y_plane[row * width + col] - 16)
            chroma = (row // 2) * chroma_width + col // 2
            u = u_plane[chroma] - 128
            v = v_plane[chroma] - 128
            pos = (row * width + col) * 4
            out[pos] = clamp(y + 2.017232 * u)
            out[pos + 1] = clamp(y - 0.391762 * u - 0.812968 * v)
            out[pos + 2] = clamp(y + 1.596027 * v)
            out[pos + 3] = 255
    sys.stdout.buffer.write(out)


if __name__ == "__main__":
    main()
