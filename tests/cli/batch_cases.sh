#!/usr/bin/env bash
# Usage: batch_cases.sh PATH-TO-mirvalda-cli
# batch as a user calls it: cubes on standard input, one answer per line, in order,
# and the exit status; and answers that come while the input is still open.
set -u
cli=$1
. "$(dirname "$0")/cli_lib.sh"

# expect_batch NAME STATUS INPUT EXPECTED-STDOUT -- ARGS...
expect_batch() {
  local name=$1 status=$2 input=$3 want=$4
  shift 5
  local got rc
  got=$(printf '%s' "$input" | "$cli" batch "$@" 2>"$cli_tmp/err")
  rc=$?
  if [ "$rc" != "$status" ] || [ "$got" != "$want" ]; then
    echo "FAIL $name: status $rc (want $status), stderr: $(cat "$cli_tmp/err")"
    echo "  got:  $got"
    echo "  want: $want"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}

solved_s=UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB
flipped=UUUUUUUFURRRRRRRRRFUFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB
solved_zlt=$("$cli" zlt)
face_r="turns=121 steps=9,11,28,22 solved=yes"
face_b="turns=183 steps=9,11,28,23 solved=yes"
solved="turns=16 steps=5,5,6,19 solved=yes"

# Exit status 0: every cube assembled, in every notation.
expect_batch all-solved 0 "R
3
$solved_s
$solved_zlt
B
" "$face_r
$face_r
$solved
$solved
$face_b" -- --jobs 3
expect_batch last-line-without-end 0 "R
B" "$face_r
$face_b" --
expect_batch crlf 0 "R"$'\r\n'"B"$'\r\n' "$face_r
$face_b" -- --jobs 1
expect_batch no-input 0 "" "" --

# 1: an unreachable cube, named by check's rule, among assembled ones.
expect_batch unreachable 1 "R
$flipped
B
" "$face_r
unreachable=$("$cli" check --facelets "$flipped")
$face_b" -- --jobs 2

# 2: a line that is not a cube, answered in its place; the batch goes on.
expect_batch not-a-cube 2 "R
R X

B
" "$face_r
error: line 2: Неверный ход «X» в позиции 3.
error: line 3: пустая строка.
$face_b" -- --jobs 2
expect_batch error-wins 2 "$flipped
Q
" "unreachable=edge-flip
error: line 2: Неверный ход «Q» в позиции 1." --

# Usage errors.
expect_err jobs-zero 2 "после --jobs нужно одно число потоков от 1 до 256." -- batch --jobs 0
expect_err jobs-many 2 "после --jobs нужно одно число потоков от 1 до 256." -- batch --jobs 257
expect_err jobs-missing 2 "после --jobs нужно одно число потоков от 1 до 256." -- batch --jobs
expect_err jobs-twice 2 "после --jobs нужно одно число потоков от 1 до 256." -- batch --jobs 1 --jobs 2
expect_err batch-argument 2 "batch читает кубики со стандартного ввода и не принимает «R»." -- batch R

# Streaming: the first answer comes back through the pipe while the input is still
# open. The read gives up after 30 seconds, so that a batch that waits for the end
# of its input fails the case instead of hanging it.
coproc BATCH { "$cli" batch --jobs 2 2>/dev/null; }
batch_pid=$BATCH_PID
echo R >&"${BATCH[1]}"
if read -r -t 30 -u "${BATCH[0]}" first && [ "$first" = "$face_r" ]; then
  echo B >&"${BATCH[1]}"
  if read -r -t 30 -u "${BATCH[0]}" second && [ "$second" = "$face_b" ]; then
    passed=$((passed + 1))
  else
    echo "FAIL streaming: the second answer did not come while the input was open (got: ${second:-})"
    failed=$((failed + 1))
  fi
else
  echo "FAIL streaming: the first answer did not come while the input was open (got: ${first:-})"
  failed=$((failed + 1))
fi
exec {BATCH[1]}>&-
wait "$batch_pid"
rc=$?
if [ "$rc" = 0 ]; then passed=$((passed + 1)); else echo "FAIL streaming-status: $rc"; failed=$((failed + 1)); fi

finish
