#!/usr/bin/env python3
"""Draws Kvelo's application icon: a gold cross on a blue ground in a gold
frame. resources/kvelo.ico for Windows: 32 x 32 and 16 x 16 in 16 colours
(what the screen-saver list of old showed), and 16, 24, 32, 48 and 256
pixels in true colour with alpha (16 and 24 for title bars, lists and the
taskbar). resources/icons/hicolor/NxN/apps/kvelo.png for the Linux desktops,
the same true-colour pictures at the sizes their icon theme has.
Deterministic: the same files every run.
Usage: make_icon.py [OUT.ico [ICON_THEME_DIR]]"""
import os, struct, sys, zlib

HICOLOR_SIZES = (16, 24, 32, 48, 64, 128, 256)

# Sixteen colours for the 4-bit images: the ground's blues, the cross's golds.
PALETTE = [
    (0, 0, 0), (14, 24, 72), (22, 40, 112), (34, 62, 152), (56, 92, 190), (96, 132, 214),
    (150, 178, 232), (92, 62, 10), (150, 108, 22), (196, 148, 34), (228, 184, 56),
    (246, 214, 110), (255, 240, 184), (255, 255, 255), (44, 78, 172), (176, 128, 28),
]
SUPERSAMPLE = 4


def inside_rounded(u, v, radius):
    cx, cy = min(max(u, radius), 1 - radius), min(max(v, radius), 1 - radius)
    return (u - cx) ** 2 + (v - cy) ** 2 <= radius ** 2


def sample(u, v):
    """Colour and opacity at (u, v) in the unit square, y downwards."""
    if not inside_rounded(u, v, 0.16):
        return (0, 0, 0), 0.0
    if not inside_rounded((u - 0.07) / 0.86, (v - 0.07) / 0.86, 0.12):
        return (214, 164, 44), 1.0  # the frame
    # The cross: upright 0.44 .. 0.56, beam 0.30 .. 0.42, with light from the
    # upper left (a bright edge there, a dark one at the lower right).
    upright = 0.43 <= u <= 0.57 and 0.16 <= v <= 0.86
    beam = 0.24 <= u <= 0.76 and 0.29 <= v <= 0.43
    if upright or beam:
        edge = 0.035
        lit = (upright and u < 0.43 + edge) or (beam and v < 0.29 + edge) or (beam and u < 0.24 + edge)
        dark = (upright and u > 0.57 - edge) or (upright and v > 0.86 - edge) or (beam and v > 0.43 - edge and not upright) \
            or (beam and u > 0.76 - edge)
        if lit:
            return (255, 236, 160), 1.0
        if dark:
            return (150, 104, 20), 1.0
        return (232, 186, 58), 1.0
    # The ground: a blue that lightens towards the cross's crossing.
    d = ((u - 0.5) ** 2 + (v - 0.36) ** 2) ** 0.5
    t = max(0.0, min(1.0, d / 0.6))
    light, deep = (96, 132, 214), (14, 24, 72)
    return tuple(round(light[i] + (deep[i] - light[i]) * t) for i in range(3)), 1.0


def render(size, n=SUPERSAMPLE):
    """Rows of (r, g, b, a) pixels, top row first; n x n samples a pixel."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            r = g = b = a = 0.0
            for j in range(n):
                for i in range(n):
                    (cr, cg, cb), ca = sample((x + (i + 0.5) / n) / size, (y + (j + 0.5) / n) / size)
                    r += cr * ca; g += cg * ca; b += cb * ca; a += ca
            if a > 0:
                row.append((round(r / a), round(g / a), round(b / a), round(255 * a / (n * n))))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def nearest(rgb):
    return min(range(16), key=lambda k: sum((rgb[i] - PALETTE[k][i]) ** 2 for i in range(3)))


def and_mask(rows, size):
    stride = ((size + 31) // 32) * 4
    out = b""
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, p in enumerate(row):
            if p[3] < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        out += bytes(bits)
    return out


def dib_4bit(size):
    # One sample a pixel: blends of gold and blue would map to greys.
    rows = render(size, 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    stride = ((size * 4 + 31) // 32) * 4
    pixels = b""
    for row in reversed(rows):
        line = bytearray(stride)
        for x, p in enumerate(row):
            k = nearest(p[:3]) if p[3] >= 128 else 0
            line[x // 2] |= k << (4 if x % 2 == 0 else 0)
        pixels += bytes(line)
    return header + palette + pixels + and_mask(rows, size), 16, 4


def dib_32bit(size):
    rows = render(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(struct.pack("BBBB", p[2], p[1], p[0], p[3]) for row in reversed(rows) for p in row)
    return header + pixels + and_mask(rows, size), 0, 32


def png_32bit(size):
    rows = render(size)
    raw = b"".join(b"\0" + b"".join(struct.pack("BBBB", *p) for p in row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    return png, 0, 32


def write_hicolor(theme_dir):
    for size in HICOLOR_SIZES:
        folder = os.path.join(theme_dir, "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "kvelo.png"), "wb") as f:
            f.write(png_32bit(size)[0])


def main():
    resources = os.path.join(os.path.dirname(__file__), "..", "..", "resources")
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(resources, "kvelo.ico")
    write_hicolor(sys.argv[2] if len(sys.argv) > 2 else os.path.join(resources, "icons", "hicolor"))
    images = [(32, dib_4bit(32)), (16, dib_4bit(16)), (16, dib_32bit(16)), (24, dib_32bit(24)), (32, dib_32bit(32)),
              (48, dib_32bit(48)), (256, png_32bit(256))]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, (data, colours, bits) in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
        body += data
    with open(out, "wb") as f:
        f.write(directory + body)


if __name__ == "__main__":
    main()
