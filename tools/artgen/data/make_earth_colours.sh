#!/bin/sh
# Cuts the hemisphere the Earth picture shows out of NASA's Blue Marble
# (the Visible Earth mosaic that Debian's xplanet-images ships as earth.jpg:
# 2048 x 1024, 360 by 180 degrees from 180 W and 90 N) and stores it as a
# PNG without metadata, so that the file is the same on every run.
#   make_earth_colours.sh EARTH_JPG OUT_PNG
set -eu
[ $# -eq 2 ] || { echo "usage: $0 EARTH_JPG OUT_PNG" >&2; exit 2; }
size=$(identify -format '%wx%h' "$1")
[ "$size" = 2048x1024 ] || { echo "$1: $size, not the 2048x1024 mosaic" >&2; exit 1; }
# Columns 569-1678 (80 W to 115 E), rows 0-921 (90 N to 72 S): the cut
# sky_earth.cpp's map window names.
convert "$1" -crop 1110x922+569+0 +repage -strip -define png:exclude-chunks=date,time \
  -define png:compression-level=9 "PNG24:$2"
