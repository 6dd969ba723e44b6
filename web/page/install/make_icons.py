"""Draws the page's app icons: a sealed letter on a blue tile, as PNG files of the sizes asked.

Drawn here, pixel by pixel with the standard library, so the icons come from the source tree like
everything else the build puts beside the page. The letter keeps within the middle 80 % of the tile,
which is what a system that crops icons to a circle or a rounded square leaves whole.

  python3 make_icons.py OUTPUT_PREFIX SIZE...     (writes OUTPUT_PREFIX-SIZE.png for each size)
"""
import struct
import sys
import zlib

BLUE = (0x1D, 0x4E, 0x89)
WHITE = (0xFF, 0xFF, 0xFF)
LINE = (0x9B, 0xB4, 0xD6)
SEAL = (0xE8, 0x6A, 0x1E)


def colour_at(x, y):
    """The colour at (x, y), both in 0..1 across the tile."""
    left, right, top, bottom = 0.22, 0.78, 0.31, 0.69
    if not (left <= x <= right and top <= y <= bottom):
        return BLUE
    # The flap: two lines from the top corners that meet in the middle of the letter.
    mid_x, mid_y = 0.5, 0.52
    flap_y = top + (mid_y - top) * (1 - abs(x - mid_x) / (mid_x - left))
    if (x - mid_x) ** 2 + (y - mid_y) ** 2 <= 0.055 ** 2:
        return SEAL
    if abs(y - flap_y) <= 0.012:
        return LINE
    return WHITE


def png(size):
    rows = bytearray()
    for py in range(size):
        rows.append(0)  # filter: none
        for px in range(size):
            rows.extend(colour_at((px + 0.5) / size, (py + 0.5) / size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")


def main(prefix, *sizes):
    for size in sizes:
        with open(f"{prefix}-{size}.png", "wb") as out:
            out.write(png(int(size)))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
