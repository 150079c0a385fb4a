#!/bin/sh
# Draws the application icon: a cube seen from above the front-right corner, its
# front face blue, top yellow and right side magenta, as in the program's colours.
# Drawn large and scaled down for smooth edges. Needs ImageMagick's convert.
set -eu
cd "$(dirname "$0")"

# draw SIZE GRID OUT: GRID 1 draws the 3x3 sticker lines (left out at 16 px,
# where they would turn into mush).
draw() {
  size=$1 grid=$2 out=$3
  s=4  # supersampling factor
  n=$((size * s))
  p() { echo "$(($1 * n / 48)),$(($2 * n / 48))"; }
  lw=$((n / 48 + 1))
  set -- \
    -fill '#ffff00' -draw "polygon $(p 24 3) $(p 45 14) $(p 24 25) $(p 3 14)" \
    -fill '#0000ff' -draw "polygon $(p 3 14) $(p 24 25) $(p 24 46) $(p 3 35)" \
    -fill '#c81496' -draw "polygon $(p 24 25) $(p 45 14) $(p 45 35) $(p 24 46)"
  if [ "$grid" = 1 ]; then
    # Lines a third and two thirds of the way along each face's edges.
    set -- "$@" -stroke black -strokewidth "$lw" -fill none \
      -draw "line $(p 10 18) $(p 10 39)" -draw "line $(p 17 21) $(p 17 43)" \
      -draw "line $(p 3 21) $(p 24 32)" -draw "line $(p 3 28) $(p 24 39)" \
      -draw "line $(p 31 21) $(p 31 43)" -draw "line $(p 38 18) $(p 38 39)" \
      -draw "line $(p 24 32) $(p 45 21)" -draw "line $(p 24 39) $(p 45 28)" \
      -draw "line $(p 10 10) $(p 31 21)" -draw "line $(p 17 6) $(p 38 18)" \
      -draw "line $(p 10 18) $(p 31 6)" -draw "line $(p 17 21) $(p 38 10)"
  fi
  set -- "$@" -stroke black -strokewidth "$lw" -fill none \
    -draw "polygon $(p 24 3) $(p 45 14) $(p 45 35) $(p 24 46) $(p 3 35) $(p 3 14)" \
    -draw "line $(p 3 14) $(p 24 25)" -draw "line $(p 24 25) $(p 45 14)" -draw "line $(p 24 25) $(p 24 46)"
  convert -size "${n}x${n}" xc:none "$@" -resize "${size}x${size}" -strip "PNG32:$out"
}

draw 16 0 mirvalda-16.png
draw 32 1 mirvalda-32.png
draw 48 1 mirvalda-48.png
