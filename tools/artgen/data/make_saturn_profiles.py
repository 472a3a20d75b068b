#!/usr/bin/env python3
# Reduces a global map of Saturn's clouds and a radial texture of its rings
# (both as 8-bit PAM, RGB_ALPHA) to two small text tables: the colour of
# the globe by latitude (its bands are zonal, so the mean over longitude)
# and the rings' colour and opacity by distance from the planet's centre.
"""Usage: make_saturn_profiles.py GLOBE_PAM RINGS_PAM OUT_DIR"""

import os
import sys

from srgb import to_code, to_linear

# The radii the ring texture spans, its first and last column's outer edges.
RING_INNER_KM, RING_OUTER_KM = 74510, 140390


def read_pam(path):
    """Width, height and the RGBA bytes of an 8-bit P7 file."""
    with open(path, "rb") as f:
        data = f.read()
    head, sep, body = data.partition(b"ENDHDR\n")
    lines = head.split(b"\n")
    if not sep or lines[0] != b"P7":
        raise SystemExit(f"{path}: not a PAM file")
    fields = dict(line.split(b" ", 1) for line in lines[1:] if line and not line.startswith(b"#"))
    width, height = int(fields[b"WIDTH"]), int(fields[b"HEIGHT"])
    if fields[b"DEPTH"] != b"4" or fields[b"MAXVAL"] != b"255":
        raise SystemExit(f"{path}: not 8-bit RGBA")
    if len(body) != width * height * 4:
        raise SystemExit(f"{path}: truncated")
    return width, height, body


def band_rows(width, height, rgba):
    """Per map row (north first): its latitude and the mean colour, in
    linear light, of all its pixels, as sRGB codes."""
    linear = [to_linear(v) for v in range(256)]
    rows = []
    for y in range(height):
        sums = [0.0, 0.0, 0.0]
        for x in range(width):
            p = (y * width + x) * 4
            for k in range(3):
                sums[k] += linear[rgba[p + k]]
        lat = 90 - (y + 0.5) * 180 / height
        rows.append((lat, *(to_code(s / width) for s in sums)))
    return rows


def ring_columns(width, height, rgba):
    """Per texture column (inside out): its radius in km and its RGBA.
    Every row of the texture must be the same."""
    row = rgba[: width * 4]
    for y in range(1, height):
        if rgba[y * width * 4 : (y + 1) * width * 4] != row:
            raise SystemExit("ring texture: rows differ")
    step = (RING_OUTER_KM - RING_INNER_KM) / width
    return [(RING_INNER_KM + (x + 0.5) * step, *row[x * 4 : x * 4 + 4]) for x in range(width)]


def write_table(path, header, rows, formats):
    with open(path, "w", encoding="ascii", newline="\n") as f:
        for line in header:
            f.write(f"# {line}\n")
        for r in rows:
            f.write(" ".join(fmt.format(v) for fmt, v in zip(formats, r)) + "\n")


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    bands = band_rows(*read_pam(sys.argv[1]))
    rings = ring_columns(*read_pam(sys.argv[2]))
    out = sys.argv[3]
    write_table(
        os.path.join(out, "saturn_bands.txt"),
        ["Saturn's colour by latitude (the map's rows), the mean over longitude in linear light.",
         "latitude_deg red green blue (sRGB codes), north first"],
        bands, ["{:.3f}", "{}", "{}", "{}"])
    write_table(
        os.path.join(out, "saturn_rings.txt"),
        ["Saturn's rings by distance from the planet's centre.",
         "radius_km red green blue (sRGB codes) opacity (0..255), inside out"],
        rings, ["{:.1f}", "{}", "{}", "{}", "{}"])
    print(f"{len(bands)} latitudes, {len(rings)} ring radii")


if __name__ == "__main__":
    main()
