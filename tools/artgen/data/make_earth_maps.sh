#!/bin/sh
# Cuts the hemisphere the Earth picture shows out of two NASA maps that
# Debian's xplanet ships, each 2048 x 1024, 360 by 180 degrees from 180 W
# and 90 N: the cloud-free Blue Marble mosaic (earth.jpg, package
# xplanet-images) and a map of the clouds (debian/tests/clouds.jpg in the
# xplanet source). They are stored as PNG without metadata, so that the
# files are the same on every run.
#   make_earth_maps.sh EARTH_JPG CLOUDS_JPG OUT_DIR
set -eu
[ $# -eq 3 ] || { echo "usage: $0 EARTH_JPG CLOUDS_JPG OUT_DIR" >&2; exit 2; }
for map in "$1" "$2"; do
  size=$(identify -format '%wx%h' "$map")
  [ "$size" = 2048x1024 ] || { echo "$map: $size, not a 2048x1024 map" >&2; exit 1; }
done
# Columns 569-1678 (80 W to 115 E), rows 0-921 (90 N to 72 S): the cut
# earth_maps.cpp names.
cut="-crop 1110x922+569+0 +repage -strip -define png:exclude-chunks=date,time -define png:compression-level=9"
# shellcheck disable=SC2086
convert "$1" $cut "PNG24:$3/earth_colours.png"
# shellcheck disable=SC2086
convert "$2" $cut -colorspace Gray -depth 8 "PNG:$3/earth_clouds.png"
