#!/bin/sh
# Renders the application icon's PNG sizes from mirvalda.svg (needs rsvg-convert,
# Debian package librsvg2-bin). At 16 px the 3x3 sticker lines would turn into
# mush, so that size is drawn without the group "grid".
set -eu
cd "$(dirname "$0")"

for size in 16 24 32 48 64 128 256; do
  if [ "$size" -le 16 ]; then
    sed '/<g id="grid"/,/<\/g>/d' mirvalda.svg | rsvg-convert -w "$size" -h "$size" -o "mirvalda-$size.png"
  else
    rsvg-convert -w "$size" -h "$size" -o "mirvalda-$size.png" mirvalda.svg
  fi
done
