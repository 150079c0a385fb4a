#!/usr/bin/env bash
# Usage: lesson_cases.sh PATH-TO-mirvalda-cli
# lesson as a user calls it: the JSON lines' moves, played in order from the cube,
# assemble it; each step's formula and adjustment are its moves seen from its hold;
# the readable form has a heading a stage and a line a step; the assembled cube and
# the cubes that cannot be assembled are answered as plan answers them.
set -u
cli=$1
. "$(dirname "$0")/cli_lib.sh"
tmp=$cli_tmp

twisted=UUUUUUUURFRRRRRRRRFFUFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB

for seed in 5 777 31337; do
  "$cli" lesson --json --shuffle "$seed" >"$tmp/lesson.json" 2>"$tmp/err" || fail "lesson-$seed: $(cat "$tmp/err")"
  # Every line one object of its kind; steps numbered from 1 and turns counted on.
  bad=$(awk '
    /^\{"kind":"stage","stage":[1-7],"text":"[^"\\]+"\}$/ { next }
    /^\{"kind":"stage_end","stage":[1-7],"text":"[^"\\]+","facelets":"[URFDLB]+"\}$/ { next }
    /^\{"kind":"step","step":[0-9]+,"stage":[1-7],"case":[0-9]+,"front":"[FRBL]","rotation":"(y|y2|y'"'"')?","adjust":"(U|U2|U'"'"')?","formula":"[URFDLB2'"'"' ]*","name":"[^"]*","moves":"[URFDLB'"'"' ]+","turn":[0-9]+(,"piece":"[UDFBRL]+","at":"[UDFBRL]+")?,"focus":\[[^]]*\],"text":"[^"\\]+"\}$/ { next }
    { print NR ": " $0; exit }' "$tmp/lesson.json")
  [ -z "$bad" ] && ok || fail "lesson-json-form-$seed: $bad"
  # The moves of all steps in order, played on the shuffled cube, assemble it.
  moves=$(sed -n 's/.*"moves":"\([^"]*\)".*/\1/p' "$tmp/lesson.json" | tr '\n' ' ')
  start=$("$cli" facelets --shuffle "$seed")
  got=$("$cli" facelets --facelets "$start" $moves 2>&1)
  [ "$got" = UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB ] && ok || fail "lesson-assembles-$seed: $got"
  # Each stage ends with the cube as the moves before it leave it, the last one assembled.
  played=""
  ends=0
  while IFS= read -r line; do
    case $line in
      '{"kind":"step"'*) played="$played $(sed -n 's/.*"moves":"\([^"]*\)".*/\1/p' <<<"$line")" ;;
      '{"kind":"stage_end"'*)
        ends=$((ends + 1))
        want=$("$cli" facelets --facelets "$start" $played 2>&1)
        [ "$(sed -n 's/.*"facelets":"\([^"]*\)".*/\1/p' <<<"$line")" = "$want" ] && ok ||
          fail "lesson-stage-end-$seed-$ends: $line against $want" ;;
    esac
  done <"$tmp/lesson.json"
  [ "$ends" = "$(grep -c '^{"kind":"stage",' "$tmp/lesson.json")" ] && ok || fail "lesson-stage-ends-$seed: $ends"
  [ "$(tail -n 1 "$tmp/lesson.json" | sed -n 's/.*"facelets":"\([^"]*\)".*/\1/p')" = \
    UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB ] && ok || fail "lesson-last-end-$seed"
  # Fewer turns than the plan, and far fewer steps.
  lesson_turns=$(wc -w <<<"$moves")
  plan_turns=$("$cli" solve --shuffle "$seed" | sed -n 's/^turns=\([0-9]*\).*/\1/p')
  [ "$lesson_turns" -lt "$plan_turns" ] && ok || fail "lesson-shorter-$seed: $lesson_turns vs $plan_turns"
done

# The readable form: a heading for each stage that has steps, then its steps.
"$cli" lesson --shuffle 5 >"$tmp/lesson.txt"
[ "$(grep -c '^Этап [1-7]\. ' "$tmp/lesson.txt")" = 7 ] && ok || fail "lesson-stage-headings"
# Each stage ends with the cube in the net's letters and what colour each letter is.
[ "$(grep -c '^    Теперь кубик должен выглядеть так:$' "$tmp/lesson.txt")" = 7 ] && ok || fail "lesson-stage-ends"
tail -n 10 "$tmp/lesson.txt" | head -n 9 | tr -d ' \n' | grep -qx 'UUUUUUUUULLLFFFRRRBBBLLLFFFRRRBBBLLLFFFRRRBBBDDDDDDDDD' && ok ||
  fail "lesson-last-net: $(tail -n 10 "$tmp/lesson.txt")"
tail -n 1 "$tmp/lesson.txt" | grep -qx '    U — [^,]*, R — [^,]*, F — [^,]*, D — [^,]*, L — [^,]*, B — [^,]*' && ok ||
  fail "lesson-net-colours: $(tail -n 1 "$tmp/lesson.txt")"
head -n 3 "$tmp/lesson.txt" | sed -n 2p | grep -q '^Шаг 1, кубик целиком: y2, «подъём ребра слева»: F U'"'"' F'"'"'$' && ok ||
  fail "lesson-first-step: $(sed -n 2p "$tmp/lesson.txt")"
"$cli" --lang en lesson --shuffle 5 >"$tmp/lesson-en.txt"
# Cyrillic letters start with the bytes D0 or D1 in UTF-8.
if LC_ALL=C grep -q $'[\xd0\xd1]' "$tmp/lesson-en.txt"; then
  fail "lesson-en-has-russian: $(LC_ALL=C grep -m1 $'[\xd0\xd1]' "$tmp/lesson-en.txt")"
else
  ok
fi
# And the Russian has them, so the check above can see them.
LC_ALL=C grep -q $'[\xd0\xd1]' "$tmp/lesson.txt" && ok || fail "lesson-ru-has-no-russian"
sed -n 2p "$tmp/lesson-en.txt" | grep -q '^Step 1, whole cube: y2, “edge up from the left”: F U'"'"' F'"'"'$' && ok ||
  fail "lesson-en-first-step: $(sed -n 2p "$tmp/lesson-en.txt")"

# As plan answers them.
expect lesson-assembled 0 "Кубик уже собран." -- lesson
expect lesson-assembled-json 0 "" -- lesson --json
expect_err lesson-unreachable 1 "$("$cli" plan --facelets "$twisted" 2>&1 >/dev/null)" -- lesson --facelets "$twisted"
expect_err lesson-bad-move 2 "Неверный ход «7» в позиции 3." -- lesson 2 7

grep -q '^  lesson ' <<<"$("$cli" --help)" && ok || fail "help lacks lesson"

# case: a cube for practising one stage, whose lesson begins at that stage.
for stage in 1 2 3 4 5 6 7; do
  cube=$("$cli" case --stage "$stage" --seed 11)
  first=$("$cli" lesson --json --facelets "$cube" | sed -n 's/^{"kind":"stage","stage":\([1-7]\).*/\1/p' | head -n 1)
  [ "$first" = "$stage" ] && ok || fail "case-stage-$stage: the lesson begins at $first"
  [ "$("$cli" case --stage "$stage" --seed 11)" = "$cube" ] && ok || fail "case-same-seed-$stage"
done
[ "$("$cli" case --stage 4 --seed 1)" != "$("$cli" case --stage 4 --seed 2)" ] && ok || fail "case-seeds-differ"
expect_err case-no-stage 2 "нужен этап от 1 до 7" -- case
expect_err case-stage-8 2 "нужен этап от 1 до 7" -- case --stage 8
expect_err case-bad-seed 2 "зерно случая" -- case --stage 2 --seed -3
grep -q '^  case ' <<<"$("$cli" --help)" && ok || fail "help lacks case"

finish
