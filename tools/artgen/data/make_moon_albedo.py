#!/usr/bin/env python3
# Reduces a global lunar albedo map (an equirectangular greyscale PGM, 0°
# longitude at its centre, east to the right) to the generator's near-side
# grid: 736 x 720 cells of 0.25 degrees, one byte a cell, gzip-compressed.
"""Usage: make_moon_albedo.py MOON_PGM OUT_U8_GZ"""

import gzip
import sys

from srgb import to_code, to_linear

CELL = 0.25  # degrees
WEST, EAST = -92.0, 92.0  # a little past the limbs, for the sampler's reach
COLUMNS = round((EAST - WEST) / CELL)
ROWS = round(180 / CELL)


def read_pgm(path):
    """Width, height and the grey bytes of a binary (P5) 8-bit PGM."""
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:  # magic, width, height, maxval; '#' comments
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P5" or int(fields[3]) != 255:
        raise SystemExit(f"{path}: not an 8-bit binary PGM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:pos + 1 + width * height]
    if len(pixels) != width * height:
        raise SystemExit(f"{path}: truncated")
    return width, height, pixels


def reduce(width, height, pixels):
    """Each cell the mean, in linear light, of the source pixels it covers
    (fractional overlaps weighted), written back as an sRGB code."""
    linear = [to_linear(v) for v in range(256)]

    def spans(lo, hi, size):
        """Source indices and their weights covering [lo, hi) pixels."""
        out, i = [], int(lo)
        while i < hi:
            w = min(hi, i + 1) - max(lo, i)
            if w > 0:
                out.append((i % size, w))
            i += 1
        return out

    px_per_deg_x, px_per_deg_y = width / 360, height / 180
    col_spans = []
    for col in range(COLUMNS):
        lon = WEST + col * CELL
        col_spans.append(spans((lon + 180) * px_per_deg_x, (lon + CELL + 180) * px_per_deg_x, width))
    out = bytearray()
    for row in range(ROWS):
        lat_top = 90 - row * CELL
        rows = spans((90 - lat_top) * px_per_deg_y, (90 - lat_top + CELL) * px_per_deg_y, height)
        for cols in col_spans:
            total = weight = 0.0
            for y, wy in rows:
                base = y * width
                for x, wx in cols:
                    total += linear[pixels[base + x]] * wx * wy
                    weight += wx * wy
            out.append(to_code(total / weight))
    return bytes(out)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    grid = reduce(*read_pgm(sys.argv[1]))
    with open(sys.argv[2], "wb") as f:
        # mtime 0 and no name, so the file is the same on every run.
        f.write(gzip.compress(grid, compresslevel=9, mtime=0))
    print(f"{COLUMNS} x {ROWS} cells, {len(grid)} bytes")


if __name__ == "__main__":
    main()
