#!/usr/bin/env bash
# Runs the fuzz targets side by side, each for a fixed time, starting from the seed corpus.
#   fuzz/run.sh [SECONDS] [TARGET ...]    (default: 60 seconds, every target)
# Targets: cube_file moves facelets mastery. Builds with the fuzz preset first, when the
# programs are missing. New inputs go to build/fuzz/corpus/<target> (the seeds in
# fuzz/corpus stay as they are); an input that breaks an invariant or crashes is
# kept as build/fuzz/findings/<target>/crash-*, and the script then fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(cube_file moves facelets mastery)

# The longest input each reader is worth: a cube file just past the read limit, a
# few hundred moves, a facelet string with plenty of blanks, a mastery record of every
# case with room to spare.
declare -A max_len=([cube_file]=4200 [moves]=1024 [facelets]=512 [mastery]=2048)
# Also a cap on the runs, so that a fast machine still stops in bounded time.
runs=20000000

for t in "${targets[@]}"; do
  if [ -z "${max_len[$t]:-}" ]; then
    echo "fuzz/run.sh: no target «$t» (there are: cube_file moves facelets mastery)" >&2
    exit 2
  fi
done

build=build/fuzz
for t in "${targets[@]}"; do
  if [ ! -x "$build/fuzz/${t}_fuzz" ]; then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "$(nproc 2>/dev/null || echo 2)"
    break
  fi
done

# The targets run side by side: their time is the wall clock's, so together they take
# one target's time.
echo "=== fuzz ${targets[*]}: ${seconds} s each, side by side"
declare -A pid
for t in "${targets[@]}"; do
  work=$build/corpus/$t
  findings=$build/findings/$t
  mkdir -p "$work" "$findings"
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  "$build/fuzz/${t}_fuzz" "$work" "fuzz/corpus/$t" "${dict[@]}" \
    -max_total_time="$seconds" -runs="$runs" -max_len="${max_len[$t]}" \
    -artifact_prefix="$findings/" -print_final_stats=1 >"$build/$t.log" 2>&1 &
  pid[$t]=$!
done

status=0
passed=0
failed=0
for t in "${targets[@]}"; do
  log=$build/$t.log
  rc=0
  wait "${pid[$t]}" || rc=$?
  echo "=== fuzz $t"
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' "$log" || true
  if [ $rc -ne 0 ]; then
    echo "=== fuzz $t FAILED (status $rc); the input is in $build/findings/$t, the log in $log:"
    grep -E 'invariant broken|ERROR: |runtime error|SUMMARY' "$log" | head -20
    status=1
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
exit $status
