#!/usr/bin/env bash
# Usage: cube_args_cases.sh PATH-TO-mirvalda-cli
# The cube of every command that takes one: the same options (--shuffle, --zlt,
# --facelets, moves) and, for each mistake, the same words in every command.
set -u
cli=$1
. "$(dirname "$0")/cli_lib.sh"
tmp=$cli_tmp

solved_s=UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB
"$cli" save "$tmp/cube.zlt" "2 6' 3 1 4"

# Each command with the extra arguments it needs besides the cube.
commands=(stickers zlt facelets trace check solve plan)
"$cli" --help | grep -q '^  render ' && commands+=("render --size 8x8 -o $tmp/x.png")

# name|status|the whole of stderr (\n between lines)|the cube's arguments
while IFS='|' read -r name status want args; do
  want=$(printf '%b' "$want")
  for command in "${commands[@]}"; do
    # shellcheck disable=SC2086
    "$cli" $command $args >"$tmp/out" 2>"$tmp/err"
    rc=$?
    if [ "$rc" != "$status" ] || [ "$(cat "$tmp/err")" != "$want" ] || [ -s "$tmp/out" ]; then
      fail "$name in ${command%% *}: status $rc (want $status), stdout: $(head -c 80 "$tmp/out"), stderr: $(cat "$tmp/err")"
    else
      ok
    fi
  done
done <<EOF_CASES
no-seconds|2|mirvalda-cli: после --shuffle нужно одно число: календарное время в секундах.|--shuffle
bad-seconds|2|mirvalda-cli: после --shuffle нужно одно число: календарное время в секундах.|--shuffle 12x R
no-file-name|2|mirvalda-cli: после --zlt нужно одно имя файла.|R --zlt
no-string|2|mirvalda-cli: после --facelets нужна одна строка из 54 букв.|--facelets
two-shuffles|2|mirvalda-cli: кубик задаётся один раз: --shuffle, --zlt или --facelets.|--shuffle 1 --shuffle 2
two-files|2|mirvalda-cli: кубик задаётся один раз: --shuffle, --zlt или --facelets.|--zlt $tmp/cube.zlt --zlt $tmp/cube.zlt
two-strings|2|mirvalda-cli: кубик задаётся один раз: --shuffle, --zlt или --facelets.|--facelets $solved_s --facelets $solved_s
shuffle-and-file|2|mirvalda-cli: кубик задаётся один раз: --shuffle, --zlt или --facelets.|--shuffle 1 --zlt $tmp/cube.zlt
file-and-string|2|mirvalda-cli: кубик задаётся один раз: --shuffle, --zlt или --facelets.|--zlt $tmp/cube.zlt --facelets $solved_s
string-and-shuffle|2|mirvalda-cli: кубик задаётся один раз: --shuffle, --zlt или --facelets.|--facelets $solved_s --shuffle 1
bad-move|2|mirvalda-cli: Неверный ход «7» в позиции 3.|--shuffle 5 2 7
missing-file|3|mirvalda-cli: Ошибка при открытии.\n«$tmp/none.zlt»: нет такого файла или папки.|--zlt $tmp/none.zlt
short-string|2|mirvalda-cli: Строка должна содержать 54 буквы, а в ней букв: 53.|--facelets ${solved_s:1}
EOF_CASES

# A shuffle is the one solve plays: the same cube in every command.
shuffled=$("$cli" facelets --shuffle 777)
[ "${#shuffled}" = 54 ] && [ "$shuffled" != "$solved_s" ] && ok || fail "facelets --shuffle 777: $shuffled"
[ "$("$cli" solve --shuffle 777 | tail -n 1)" = "$("$cli" solve --facelets "$shuffled" | tail -n 1)" ] && ok ||
  fail "solve --shuffle 777 assembles another cube than facelets --shuffle 777 gives"
[ "$("$cli" plan --shuffle 777)" = "$("$cli" plan --facelets "$shuffled")" ] && ok ||
  fail "plan --shuffle 777 plans another cube than facelets --shuffle 777 gives"
# (zlt would tell the hidden sides of the cubies, which a facelet string does not give.)
for command in stickers trace check; do
  [ "$("$cli" $command --shuffle 777 R)" = "$("$cli" $command --facelets "$shuffled" R)" ] && ok ||
    fail "$command --shuffle 777 R differs from the same cube as a facelet string"
done

finish
