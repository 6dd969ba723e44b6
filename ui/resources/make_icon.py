#!/usr/bin/env python3
"""Draws the program's icon, quorvel.ico: a sealed letter, at 32x32 and 16x16 in 16 colours.

Both images come from one drawing in a 32-unit square, so they show the same picture. The file is
committed; run this script again after changing the drawing:  python3 make_icon.py [OUTPUT]
"""
import math
import os
import struct
import sys

# The standard 16-colour palette (black ... white), as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
DARK_RED, NAVY, SILVER, RED, YELLOW, WHITE = 1, 4, 7, 9, 11, 15
TRANSPARENT = None

# The letter, in units of a 32-unit square.
LEFT, TOP, RIGHT, BOTTOM = 2.0, 7.0, 30.0, 25.0
FLAP_TIP = (16.0, 17.0)
SEAL_CENTRE, SEAL_RADIUS = (16.0, 17.0), 4.2


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def colour_at(u, v, unit):
    """The palette index at point (u, v) of the 32-unit square; unit is one pixel in units."""
    seal = math.hypot(u - SEAL_CENTRE[0], v - SEAL_CENTRE[1])
    if seal <= SEAL_RADIUS:
        # A red seal with a yellow cross and a dark rim.
        if seal > SEAL_RADIUS - 1.0:
            return DARK_RED
        if abs(u - SEAL_CENTRE[0]) <= unit * 0.6 and seal <= SEAL_RADIUS * 0.6:
            return YELLOW
        if abs(v - SEAL_CENTRE[1]) <= unit * 0.6 and seal <= SEAL_RADIUS * 0.6:
            return YELLOW
        return RED
    if not (LEFT <= u <= RIGHT and TOP <= v <= BOTTOM):
        return TRANSPARENT
    if u - LEFT < unit or RIGHT - u < unit or v - TOP < unit or BOTTOM - v < unit:
        return NAVY
    # The flap: two lines from the top corners to the tip, shaded above them.
    for corner in ((LEFT, TOP), (RIGHT, TOP)):
        if distance_to_segment(u, v, corner[0], corner[1], *FLAP_TIP) < unit * 0.75:
            return NAVY
    flap_height = TOP + (FLAP_TIP[1] - TOP) * (1.0 - abs(u - FLAP_TIP[0]) / (FLAP_TIP[0] - LEFT))
    if v < flap_height:
        return SILVER
    return WHITE


def draw(size):
    unit = 32.0 / size
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            row.append(colour_at((x + 0.5) * unit, (y + 0.5) * unit, unit))
        rows.append(row)
    return rows


def padded(row_bytes):
    return row_bytes + b"\0" * ((-len(row_bytes)) % 4)


def icon_image(size):
    """One icon image: BITMAPINFOHEADER, palette, 4-bit colour rows and 1-bit mask rows, bottom-up."""
    rows = draw(size)
    colour = b""
    mask = b""
    for row in reversed(rows):
        nibbles = [0 if c is TRANSPARENT else c for c in row]
        colour += padded(bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, size, 2)))
        bits = 0
        mask_bytes = bytearray()
        for i, c in enumerate(row):
            bits = (bits << 1) | (1 if c is TRANSPARENT else 0)
            if i % 8 == 7:
                mask_bytes.append(bits)
                bits = 0
        mask += padded(bytes(mask_bytes))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(colour) + len(mask), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    return header + palette + colour + mask


def icon_file(sizes):
    images = [icon_image(s) for s in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for size, image in zip(sizes, images):
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return directory + entries + b"".join(images)


if __name__ == "__main__":
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "quorvel.ico")
    with open(output, "wb") as f:
        f.write(icon_file([32, 16]))
