#!/usr/bin/env bash
# Usage: cli_cases.sh PATH-TO-mirvalda-cli
# The trace and check commands as a user calls them: output and exit status.
set -u
cli=$1
. "$(dirname "$0")/../cli/cli_lib.sh"
tmp=$cli_tmp

solved_trace='0 0 -> 25 6
0 25 -> 26 6
0 26 -> 27 6
0 27 -> 28 6
0 28 -> 0
1 0 -> 25 6
1 25 -> 26 6
1 26 -> 27 6
1 27 -> 28 6
1 28 -> 0
2 0 -> 9 6
2 9 -> 10 6
2 10 -> 11 6
2 11 -> 12 6
2 12 -> 17
2 17 -> 0
3 0 -> 8
3 8 -> 0
4 0 -> 4
4 4 -> 7
4 7 -> 8
4 8 -> 0
5 0 -> 4
5 4 -> 7
5 7 -> 0
6 0 -> 3
6 3 -> 4 6'"'"'
6 4 -> 7
6 7 -> 8 6'"'"'
6 8 -> 11
6 11 -> 12 6'"'"'
6 12 -> 15
6 15 -> 16 6'"'"'
6 16 -> 18
6 18 -> 18
steps=35 turns=16 solved=yes'
expect trace-solved 0 "$solved_trace" -- trace
expect_last trace-face-6-back 0 "steps=37 turns=43 solved=yes" -- trace "6'"
expect_last trace-face-4 0 "steps=71 turns=183 solved=yes" -- trace 4
expect_last trace-stage-2-bound 0 "steps=114 turns=237 solved=yes" -- \
  trace 3 3 2\' 2 3\' 1 6\' 5 3 1 3 6\' 5\' 4 1\' 1\' 1\' 1 2 4 4 5 5 4\' 4 5 4 4 1 2\' 2
expect trace-bad-move 2 "" -- trace 2 7

# Cube files: 162 digits, x, y, z, side; the solved cube repeats 012345.
solved_zlt=$(printf '012345%.0s' {1..27})
# Replaces the six sides of the cubie at slot x, y, z.
put() {
  local zlt=$1 x=$2 y=$3 z=$4 sides=$5
  local at=$((54 * x + 18 * y + 6 * z))
  printf '%s' "${zlt:0:at}$sides${zlt:at+6}"
}
printf '%s' "$solved_zlt" >"$tmp/solved.zlt"
put "$solved_zlt" 2 2 2 051342 >"$tmp/twisted-corner.zlt"  # corner 6-2-3 turned in place
put "$solved_zlt" 1 2 2 052341 >"$tmp/flipped-edge.zlt"    # edge 6-2 flipped
# Edges 6-2 and 6-3 exchanged: each keeps colour 6 up and shows the other's side colour.
put "$(put "$solved_zlt" 1 2 2 022345)" 2 2 1 011345 >"$tmp/swapped-edges.zlt"
put "$solved_zlt" 0 0 0 112345 >"$tmp/two-ones.zlt"  # one white bottom sticker made blue: ten blue, eight white

expect check-solved 0 "reachable" -- check
expect check-moves 0 "reachable" -- check 2 "6' 3" 1
expect check-file-solved 0 "reachable" -- check --zlt "$tmp/solved.zlt"
expect check-twisted-corner 1 "corner-twist" -- check --zlt "$tmp/twisted-corner.zlt"
expect check-flipped-edge 1 "edge-flip" -- check --zlt "$tmp/flipped-edge.zlt"
expect check-swapped-edges 1 "parity" -- check --zlt "$tmp/swapped-edges.zlt"
expect check-colour-counts 1 "colour-counts" -- check --zlt "$tmp/two-ones.zlt"
expect check-missing-file 3 "" -- check --zlt "$tmp/no-such.zlt"
expect check-no-file-name 2 "" -- check --zlt
expect check-bad-move 2 "" -- check 0

finish
