#!/usr/bin/env python3
# Rasterises Natural Earth's land polygons (the TopoJSON land file of the
# `world-atlas` npm package) into the generator's land mask: 1440 x 720
# cells of 0.25 degrees, one byte a cell (1 land, 0 sea), gzip-compressed.
"""Usage: make_land_mask.py LAND_TOPOJSON OUT_U8_GZ"""

import gzip
import json
import math
import sys

COLUMNS, ROWS = 1440, 720
CELL = 0.25  # degrees


def decode_arcs(topology):
    """The arcs as lists of (longitude, latitude), undoing the quantisation."""
    transform = topology.get("transform")
    arcs = []
    for arc in topology["arcs"]:
        if transform is None:
            arcs.append([(float(p[0]), float(p[1])) for p in arc])
            continue
        (sx, sy), (tx, ty) = transform["scale"], transform["translate"]
        x = y = 0
        points = []
        for p in arc:  # quantised arcs are delta-encoded
            x += p[0]
            y += p[1]
            points.append((x * sx + tx, y * sy + ty))
        arcs.append(points)
    return arcs


def ring_points(ring, arcs):
    """One ring's points; arc ~i is arc i walked backwards."""
    points = []
    for index in ring:
        arc = arcs[index] if index >= 0 else arcs[~index][::-1]
        points.extend(arc if not points else arc[1:])  # arcs share their ends
    return points


def polygons(geometry):
    kind = geometry["type"]
    if kind == "Polygon":
        return [geometry["arcs"]]
    if kind == "MultiPolygon":
        return geometry["arcs"]
    if kind == "GeometryCollection":
        return [p for g in geometry["geometries"] for p in polygons(g)]
    return []  # points and lines hold no land


def unwrapped(ring):
    """The ring with its longitudes made continuous across the antimeridian
    (a step of more than 180 degrees is a short step the other way round).
    A ring that winds once round a pole, as Antarctica's coast does, is
    closed along that pole's parallel."""
    points, shift = [ring[0]], 0.0
    for (lon0, _), (lon, lat) in zip(ring, ring[1:]):
        if lon - lon0 > 180:
            shift -= 360
        elif lon - lon0 < -180:
            shift += 360
        points.append((lon + shift, lat))
    if abs(shift) > 180:
        pole = -90.0 if sum(lat for _, lat in ring) < 0 else 90.0
        points += [(points[-1][0], pole), (points[0][0], pole)]
    return points


def crossings_by_row(ring):
    """For each row, where the ring's edges cross the row's centre line, in
    grid units (x from 180 W eastwards, unwrapped; y from 90 N southwards)."""
    grid = [((lon + 180) / CELL, (90 - lat) / CELL) for lon, lat in unwrapped(ring)]
    crossings = {}
    for (x1, y1), (x2, y2) in zip(grid, grid[1:] + grid[:1]):
        if y1 == y2:
            continue
        # Rows whose centre y = row + 0.5 is in [top, bottom): a vertex on a
        # centre line is counted once between its two edges.
        first = max(0, math.ceil(min(y1, y2) - 0.5))
        last = min(ROWS - 1, math.ceil(max(y1, y2) - 0.5) - 1)
        for row in range(first, last + 1):
            y = row + 0.5
            crossings.setdefault(row, []).append(x1 + (y - y1) * (x2 - x1) / (y2 - y1))
    return crossings


def fill_polygon(mask, rings):
    """Sets the cells whose centre lies inside the polygon. Each ring's inside
    is xor-ed in (its outer ring minus its holes, whatever turn of the globe
    each ring was unwrapped to), and the polygon is then or-ed into the mask,
    so polygons that touch or overlap never cancel each other out."""
    inside = {}
    for ring in rings:
        for row, xs in crossings_by_row(ring).items():
            cells = inside.setdefault(row, bytearray(COLUMNS))
            xs.sort()
            for left, right in zip(xs[0::2], xs[1::2]):
                # Columns whose centre x = column + 0.5 is in [left, right).
                for column in range(math.ceil(left - 0.5), math.ceil(right - 0.5)):
                    cells[column % COLUMNS] ^= 1
    for row, cells in inside.items():
        base = row * COLUMNS
        for column in range(COLUMNS):
            if cells[column]:
                mask[base + column] = 1


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    try:
        with open(argv[1], encoding="utf-8") as source:
            topology = json.load(source)
    except (OSError, ValueError) as error:
        sys.exit(f"{argv[1]}: {error}")
    if topology.get("type") != "Topology" or "land" not in topology.get("objects", {}):
        sys.exit(f"{argv[1]}: not a TopoJSON topology with a 'land' object")
    arcs = decode_arcs(topology)
    mask = bytearray(COLUMNS * ROWS)
    for polygon in polygons(topology["objects"]["land"]):
        fill_polygon(mask, [ring_points(ring, arcs) for ring in polygon])
    # No name and no time in the gzip header: the same input gives the same file.
    with open(argv[2], "wb") as out:
        out.write(gzip.compress(bytes(mask), compresslevel=9, mtime=0))
    print(f"{argv[2]}: {sum(mask)} of {len(mask)} cells land")


if __name__ == "__main__":
    main(sys.argv)
