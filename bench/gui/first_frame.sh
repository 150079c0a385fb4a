#!/usr/bin/env bash
# Time to the first frame: the program's window against the bare-window baseline,
# launched the same way, alternately, under one Xvfb, in the same run. A third
# launch, the bare window drawing one square, shows what drawing anything at all
# adds on this machine's renderer.
#   bench/gui/first_frame.sh [ROUNDS] [BUILD_DIR]     (default 10, build/bench)
# Prints each launch, then the medians (after main(), after launch, and the processor
# time of the process until the first frame, which other programs on the machine
# disturb less) with the ratio of the window's to the baseline's, and the memory at
# idle of both.
set -euo pipefail
rounds=${1:-10}
dir=${2:-build/bench}/bench
for p in gui_frame_timing gui_bare_window; do
  [ -x "$dir/$p" ] || { echo "first_frame.sh: $dir/$p is missing (build the bench preset)" >&2; exit 2; }
done

# A display of our own: the first free number from 150 up.
display=150
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
runtime=
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true; [ -n "$runtime" ] && rm -rf "$runtime"' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime

# The window's size, for a baseline of the same size.
size=$("$dir/gui_frame_timing" 0 | sed -n 's/^window: //p')

out=$(mktemp)
run() {  # name, then the command; the launch time is the last argument's
  local name=$1
  shift
  local extra=()
  [ "$name" = quad ] && extra=(quad)
  "$@" "$(date +%s%N)" ${size_arg:+"$size_arg"} "${extra[@]}" 2>/dev/null | grep -v '^window:' |
    sed "s/^/$name /" | tee -a "$out"
}
for i in $(seq "$rounds"); do
  # Rotate which goes first, so that none always finds the caches warmer.
  for k in 0 1 2; do
    case $(((i + k) % 3)) in
      0) size_arg=$size run bare "$dir/gui_bare_window" ;;
      1) size_arg= run window "$dir/gui_frame_timing" 0 ;;
      2) size_arg=$size run quad "$dir/gui_bare_window" ;;
    esac
  done
done

median() { sort -n | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else printf "%.1f\n", (v[NR/2]+v[NR/2+1])/2}'; }
field() {  # name, awk expression over the "first frame" line's fields
  grep "^$1 first frame" "$out" | awk "{print $2}" | median
}
rss() { grep "^$1 resident" "$out" | awk '{print $6}' | median; }
bm=$(field bare '$6'); bl=$(field bare '$10'); bc=$(field bare '$14')
wm=$(field window '$6'); wl=$(field window '$10'); wc=$(field window '$14')
echo "window size $size, $rounds launches each"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "median first frame after main():  window $wm ms, bare $bm ms, ratio $(ratio "$wm" "$bm")"
echo "median first frame after launch:  window $wl ms, bare $bl ms, ratio $(ratio "$wl" "$bl")"
echo "median processor time until then: window $wc ms, bare $bc ms, ratio $(ratio "$wc" "$bc")"
echo "median resident memory at idle:   window $(rss window) KiB, bare $(rss bare) KiB"
qm=$(field quad '$6'); qc=$(field quad '$14')
echo "one square on the bare window:    $qm ms after main(), ratio $(ratio "$qm" "$bm"); processor time ratio $(ratio "$qc" "$bc"); $(rss quad) KiB at idle"
rm -f "$out"
