#!/usr/bin/env bash
# Usage: language_cases.sh PATH-TO-mirvalda-cli
# The tool's language: chosen from the environment or by --lang; English help, errors
# and plan without a Russian word; and what scripts read (solve's and trace's output,
# the key=value lines, the rule names, plan's JSON fields) the same in every language.
set -u
cli=$1
. "$(dirname "$0")/cli_lib.sh"
tmp=$cli_tmp

# The tool with no language settings but the ones given: "LANG=en_US.UTF-8" ...
in_env() {
  local settings=()
  while [ "$1" != -- ]; do
    settings+=("$1")
    shift
  done
  shift
  env -u LANG -u LANGUAGE -u LC_ALL -u LC_MESSAGES "${settings[@]}" "$cli" "$@"
}

has_cyrillic() { LC_ALL=C grep -q $'\xd0[\x80-\xbf]\|\xd1[\x80-\xbf]\|\xd0\x81\|\xd1\x91' <<<"$1"; }

# Which language the help speaks, for each environment and --lang.
ru_first='использование: mirvalda-cli КОМАНДА [АРГУМЕНТЫ]'
en_first='usage: mirvalda-cli COMMAND [ARGUMENTS]'
while IFS='|' read -r name settings args want; do
  # shellcheck disable=SC2086
  got=$(in_env $settings -- $args --help | head -n 1)
  [ "$got" = "$want" ] && ok || fail "language-$name: got $got"
done <<EOF_CASES
nothing-set|||$ru_first
c-locale|LANG=C||$ru_first
posix-locale|LC_ALL=POSIX||$ru_first
c-utf8|LC_ALL=C.UTF-8||$ru_first
russian|LANG=ru_RU.UTF-8||$ru_first
english|LANG=en_US.UTF-8||$en_first
german|LANG=de_DE.UTF-8||$en_first
messages-russian|LANG=en_US.UTF-8 LC_MESSAGES=ru_RU.UTF-8||$ru_first
russian-preferred-first|LANG=de_DE.UTF-8 LANGUAGE=ru:en||$ru_first
english-preferred-first|LANG=ru_RU.UTF-8 LANGUAGE=en:ru||$en_first
lang-en-in-c-locale|LANG=C|--lang en|$en_first
lang-ru-in-english|LANG=en_US.UTF-8|--lang ru|$ru_first
lang-after-command|LANG=C|plan --lang en|$en_first
EOF_CASES

expect_err lang-without-value 2 "--lang" -- --lang
expect_err lang-unknown 2 "--lang" -- --lang de stickers
expect_err lang-twice 2 "--lang" -- --lang en --lang ru stickers

# English help: every command that the Russian help lists, and no Russian word.
help_en=$("$cli" --lang en --help)
help_ru=$("$cli" --help)
has_cyrillic "$help_en" && fail "english help has Russian: $(grep -n $'[\xd0\xd1]' <<<"$help_en" | head -n 3)" || ok
commands() { sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' <<<"$1"; }
[ -n "$(commands "$help_ru")" ] && [ "$(commands "$help_en")" = "$(commands "$help_ru")" ] && ok ||
  fail "english help lists other commands: $(commands "$help_en" | tr '\n' ' ')"
for option in --zlt --facelets --shuffle --delay --json --jobs --size --view --arrow --letters --orange --lang; do
  [ "$(grep -c -- "$option" <<<"$help_en")" = "$(grep -c -- "$option" <<<"$help_ru")" ] && ok ||
    fail "english help gives $option elsewhere than the Russian one"
done

# Errors in English: the tool's own and the ones from below it, with no Russian word but
# the user's own input; the core's in the window's own English words.
facelets_short=UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBB
facelets_ten_u=UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBU
facelets_twisted=UUUUUUUURFRRRRRRRRFFUFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB
printf 'abc' >"$tmp/letters.zlt"
printf '%0161d' 0 >"$tmp/short.zlt"
: >"$tmp/empty.zlt"
solved_zlt=$(printf '012345%.0s' {1..27})
printf '%s' "${solved_zlt:0:156}025341" >"$tmp/twisted.zlt"  # corner 6-2-3 turned in place
while IFS='|' read -r name status want args; do
  # shellcheck disable=SC2086
  "$cli" --lang en $args >/dev/null 2>"$tmp/err"
  rc=$?
  err=$(cat "$tmp/err")
  if [ "$rc" != "$status" ] || ! grep -qF -- "$want" <<<"$err" || has_cyrillic "$err"; then
    fail "english-error-$name: status $rc (want $status), stderr: $err"
  else
    ok
  fi
done <<EOF_CASES
unknown-command|2|unknown command "frobnicate".|frobnicate
bad-move|2|Invalid move “7” at position 3.|stickers 2 7 3
delay|2|--delay needs one number of milliseconds from 0 to 10000.|solve --delay 99999
jobs|2|--jobs needs one number of threads|batch --jobs 0
two-cubes|2|give the cube only once|plan --zlt a --facelets b
save-no-file|2|save needs a file name.|save
render-size|2|the picture needs a size|render -o x.png
render-unwritable|3|cannot write the picture: “$tmp/none/x.png”: no such file or folder.|render --size 8x8 -o $tmp/none/x.png
no-such-file|3|“$tmp/none.zlt”: no such file or folder.|zlt --zlt $tmp/none.zlt
folder|3|it is a folder, not a file.|stickers --zlt $tmp
empty-file|3|the file is empty.|stickers --zlt $tmp/empty.zlt
bad-byte|3|at position 1: only the digits 0 to 5 may appear.|zlt --zlt $tmp/letters.zlt
short-file|3|it has 161 of the 162 digits.|zlt --zlt $tmp/short.zlt
facelets-length|2|The string must have 54 letters, but it has 53.|facelets --facelets $facelets_short
facelets-counts|1|each colour must appear exactly nine times, but the string has U — 10|plan --facelets $facelets_ten_u
render-unreachable|1|Note: This cube cannot be solved: one corner is twisted in place.|render --size 8x8 --learn --zlt $tmp/twisted.zlt -o $tmp/x.png
solve-unreachable|1|Note: This cube cannot be solved: one corner is twisted in place.|solve --zlt $tmp/twisted.zlt
solve-bad-file|3|Could not open the file.|solve --zlt $tmp/letters.zlt
solve-folder|3|“$tmp”: it is a folder, not a file.|solve --zlt $tmp
solve-bad-move|2|Invalid move “x” at position 3.|solve --shuffle 5 R x
save-unwritable|3|Could not save the file.|save $tmp/none/x.zlt
check-short-file|3|it has 161 of the 162 digits.|check --zlt $tmp/short.zlt
check-two-cubes|2|give the cube only once|check --shuffle 1 --zlt $tmp/short.zlt
EOF_CASES
# batch's answers: the reason of an error line is English, the rest as scripts read it.
while IFS='|' read -r name line want; do
  got=$(printf '%s\n' "R" "$line" | "$cli" --lang en batch --jobs 1 | tail -n 1)
  [ "$got" = "$want" ] && ok || fail "english-batch-$name: $got"
done <<EOF_CASES
bad-move|R U x|error: line 2: Invalid move “x” at position 5.
blank|   |error: line 2: empty line.
short-digits|${solved_zlt:1}|error: line 2: cube file digits: the file is too short: it has 161 of the 162 digits.
bad-digit|${solved_zlt:1}9|error: line 2: cube file digits: invalid byte «9» at position 162: only the digits 0 to 5 may appear.
EOF_CASES
long_line=$(head -c 70000 /dev/zero | tr '\0' R)
[ "$(printf '%s\n' "$long_line" | "$cli" --lang en batch --jobs 1)" = "error: line 1: line longer than 65536 bytes." ] && ok ||
  fail "english-batch-long-line"
# The user's own Cyrillic letter is quoted as it is, the words around it are English.
expect_err english-error-cyrillic-letter 2 'Unexpected character “Ж” at position 54 (a Cyrillic letter): the string' \
  -- --lang en facelets --facelets "${facelets_short}Ж"
# plan on a cube file that turns cannot give: solve's message, in English.
expect_err english-error-unreachable 1 "Note: This cube cannot be solved: one corner is twisted in place." \
  -- --lang en plan --zlt "$tmp/twisted.zlt"

# solve and trace print the same bytes, and end with the same status, in every
# language; what they print on stderr when all goes well (nothing) too.
# batch too, but for the reasons of its error lines.
printf '%s\n' "R U F" "$facelets_twisted" "$solved_zlt" "x" >"$tmp/batch.in"
"$cli" save "$tmp/cube.zlt" "2 6' 3 1 4"
while IFS='|' read -r name args; do
  input=/dev/null
  [ "${name%%-*}" = batch ] && input=$tmp/batch.in
  # shellcheck disable=SC2086
  in_env LANG=C -- $args <"$input" >"$tmp/c.out" 2>"$tmp/c.err"
  rc_c=$?
  for settings in "LANG=en_US.UTF-8" "LANG=C --lang en" "LANG=de_DE.UTF-8 LANGUAGE=fr"; do
    # shellcheck disable=SC2086
    in_env ${settings%% --*} -- $([ "${settings#* --}" != "$settings" ] && echo "--${settings#* --}") $args \
      <"$input" >"$tmp/e.out" 2>"$tmp/e.err"
    rc_e=$?
    # batch's error lines give their reason in the user's words; all the rest is the same.
    if [ "${name%%-*}" = batch ]; then
      sed -i 's/^\(error: line [0-9]*: \).*/\1/' "$tmp/c.out" "$tmp/e.out"
    fi
    if [ "$rc_e" = "$rc_c" ] && cmp -s "$tmp/c.out" "$tmp/e.out" && { [ -s "$tmp/c.err" ] || [ ! -s "$tmp/e.err" ]; }; then
      ok
    else
      fail "same-bytes-$name under $settings: status $rc_e (want $rc_c)"
    fi
  done
done <<EOF_CASES
solve-moves|solve R U F D
solve-shuffle|solve --shuffle 1700000000
solve-file|solve --zlt $tmp/cube.zlt
solve-solved|solve
solve-twisted|solve --zlt $tmp/twisted.zlt
trace-moves|trace R U F
trace-twisted|trace --zlt $tmp/twisted.zlt
check-rule|check --facelets $facelets_twisted
check-reachable|check R U
batch-lines|batch --jobs 2
EOF_CASES
[ -s "$tmp/c.out" ] && ok || fail "the last same-bytes case printed nothing"

# plan in English: the steps and words with no Russian word, the same moves, and the
# same JSON but for the words.
plan_en=$("$cli" --lang en plan "R U F")
has_cyrillic "$plan_en" && fail "english plan has Russian: $(grep -n $'[\xd0\xd1]' <<<"$plan_en" | head -n 2)" || ok
[ "$(head -n 1 <<<"$plan_en")" = "Step 1. Stage 1, case 11, formula 11: L' U' L (turns 1–3)" ] && ok ||
  fail "english plan's first line: $(head -n 1 <<<"$plan_en")"
[ "$(tail -n 1 <<<"$plan_en")" = "This takes 143 turns in 70 steps." ] && ok ||
  fail "english plan's last line: $(tail -n 1 <<<"$plan_en")"
moves_of() { grep -o ': [A-Z][^(]*(' <<<"$1"; }
[ "$(moves_of "$plan_en")" = "$(moves_of "$("$cli" plan "R U F")")" ] && ok || fail "english plan plays other moves"
strip_text() { sed 's/"text":"[^"]*"/"text":""/' "$@"; }
json_en=$("$cli" --lang en plan --json --shuffle 1700000000)
json_ru=$("$cli" plan --json --shuffle 1700000000)
[ -n "$json_ru" ] && [ "$(strip_text <<<"$json_en")" = "$(strip_text <<<"$json_ru")" ] && ok ||
  fail "english JSON differs beyond the words"
[ "$json_en" != "$json_ru" ] && ! has_cyrillic "$json_en" && ok || fail "english JSON words are not English"
[ "$("$cli" --lang en plan)" = "The cube is already solved." ] && ok || fail "english plan of the solved cube"

finish
