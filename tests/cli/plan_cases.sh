#!/usr/bin/env bash
# Usage: plan_cases.sh PATH-TO-mirvalda-cli
# plan as a user calls it: the steps of the automatic assembly, readable and as JSON,
# against what solve plays for the same cube; the assembled cube, the cubes that
# cannot be assembled and the usage errors, each as solve answers them.
set -u
cli=$1
. "$(dirname "$0")/cli_lib.sh"
tmp=$cli_tmp

solved_s=UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB
after_f=UUUUUULLLURRURRURRFFFFFFFFFRRRDDDDDDLLDLLDLLDBBBBBBBBB
twisted=UUUUUUUURFRRRRRRRRFFUFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB
solved_zlt=$(printf '012345%.0s' {1..27})
printf '%s' "${solved_zlt:0:156}025341" >"$tmp/twisted.zlt"  # corner 6-2-3 turned in place
"$cli" save "$tmp/cube.zlt" "2 6' 3 1 4"

# The readable form: the first steps of a cube whose first step finds case 11, each with
# its words under it, and the closing line with solve's own count of turns.
expect_head() {
  local name=$1 lines=$2 want=$3
  shift 4
  local got
  got=$("$cli" "$@" 2>"$tmp/err" | head -n "$lines")
  [ "$got" = "$want" ] && ok || fail "$name: got: $got"
}
expect_head plan-readable 6 "Шаг 1. Этап 1, случай 11, формула 11: L' U' L (повороты 1–3)
    На месте перед-лево, в среднем слое, стоит бело-синее ребро белым цветом влево. Боковая грань поднимает его в верхний слой, верх отводит его в сторону, и грань возвращается; опустить его на место низ-перед помогут следующие шаги.
Шаг 2. Этап 1: без поворотов
    Формула сыграна: снова смотрим на кубик, какое ребро ставить дальше.
Шаг 3. Этап 1, случай 5, формула 5: U' R' F R (повороты 4–7)
    На месте верх-перед, над своим местом низ-перед, стоит бело-синее ребро, но белым цветом вперёд. Поворот верха уводит его на соседнюю грань справа, если смотреть на грань под ним, оттуда оно опускается в средний слой и поворотом своей грани встаёт на место белым цветом вниз; ребро креста под соседней гранью на время уходит и возвращается." -- plan "R U F"
expect_last plan-readable-total 0 "Будет произведено: 143 поворота за 70 шагов." -- plan "R U F"
# The counts in Russian number forms: one, few and many, for turns and for steps.
expect_last plan-total-one-turn 0 "Будет произведено: 121 поворот за 70 шагов." -- plan R
expect_last plan-total-many-turns 0 "Будет произведено: 18 поворотов за 37 шагов." -- plan "R R"
expect_last plan-total-one-step 0 "Будет произведено: 143 поворота за 81 шаг." -- plan --shuffle 5
expect_last plan-total-few-steps 0 "Будет произведено: 152 поворота за 94 шага." -- plan --shuffle 1
expect_last plan-total-english 0 "This takes 143 turns in 81 steps." -- --lang en plan --shuffle 5
expect_last solve-same-total 0 "turns=143 solved=yes" -- solve "R U F"
expect_head plan-json 2 '{"step":1,"stage":1,"case":11,"formula":11,"moves":"L'"'"' U'"'"' L","turn":0,"text":"На месте перед-лево, в среднем слое, стоит бело-синее ребро белым цветом влево. Боковая грань поднимает его в верхний слой, верх отводит его в сторону, и грань возвращается; опустить его на место низ-перед помогут следующие шаги.","focus":["FL"],"piece":"DF","at":"FL"}
{"step":2,"stage":1,"case":0,"formula":0,"moves":"","turn":3,"text":"Формула сыграна: снова смотрим на кубик, какое ребро ставить дальше.","focus":[]}' -- plan --json "R U F"
# The plan's own keys come first, as they always did.
got=$("$cli" plan --json "R U F" | head -n 3 | sed 's/,"text":.*/}/')
[ "$got" = '{"step":1,"stage":1,"case":11,"formula":11,"moves":"L'"'"' U'"'"' L","turn":0}
{"step":2,"stage":1,"case":0,"formula":0,"moves":"","turn":3}
{"step":3,"stage":1,"case":5,"formula":5,"moves":"U'"'"' R'"'"' F R","turn":3}' ] && ok || fail "plan-json-keys: got: $got"

# The turns that solve's log plays, in digits, one a line.
solve_turns() {
  "$cli" solve "$@" 2>/dev/null | sed -n 's/^Шаг [0-9]*: //p' | tr -s ' ' '\n' | sed '/^$/d'
}
# The turns of plan --json, in digits, one a line.
plan_turns() {
  "$cli" plan --json "$@" 2>/dev/null | sed 's/.*"moves":"\([^"]*\)".*/\1/' | tr 'URFDLB' '632154' |
    tr -s ' ' '\n' | sed '/^$/d'
}
# Each line is one object with the fields in order, the step's words and places last; steps count from 1, stages never
# go down, and each turn index is the number of turns before it.
json_well_formed() {
  awk '
    !/^\{"step":[0-9]+,"stage":[1-7],"case":[0-9]+,"formula":[0-9]+,"moves":"[URFDLB'"'"' ]*","turn":[0-9]+,"text":"[^"\\]+","focus":\[("[UDFBRL]+"(,"[UDFBRL]+")*)?\](,"piece":"[UDFBRL]+","at":"[UDFBRL]+")?\}$/ {
      print "line " NR ": " $0; bad = 1; exit }
    {
      split($0, f, /[:,]/)
      step = f[2]; stage = f[4]; turn = f[12] + 0
      moves = $0; sub(/.*"moves":"/, "", moves); sub(/".*/, "", moves)
      n = split(moves, m, " ")
      if (step != NR || stage < last || turn != turns) { print "line " NR ": " $0; bad = 1; exit }
      last = stage; turns += n
    }
    END { exit bad }'
}
# Where the places are: a case of the first two stages other than the search turn
# (25) names its piece and where it stands; a step that found no case looks at
# nothing and names no piece; their search turns look at the four top places.
json_places_fit() {
  awk '
    {
      split($0, f, /[:,]/); stage = f[4]; k = f[6]
      piece = /"piece":"[UDFBRL]+","at":"[UDFBRL]+"/
      if (stage <= 2 && k >= 1 && k <= 24 && !piece) { print "line " NR ": " $0; bad = 1; exit }
      if (k == 0 && (piece || !/"focus":\[\]/)) { print "line " NR ": " $0; bad = 1; exit }
      if (stage <= 2 && k == 25 && !/"focus":\["U[A-Z]+","U[A-Z]+","U[A-Z]+","U[A-Z]+"\]/) {
        print "line " NR ": " $0; bad = 1; exit
      }
    }
    END { exit bad }'
}
# Each case is split at blanks; a prime in it is a move's, not a quote.
# shellcheck disable=SC2086,SC2089,SC2090
for args in "R U F" "--shuffle 12345" "--shuffle 1" "--shuffle 1700000000 D" "--facelets $after_f" \
            "--facelets $after_f R" "--zlt $tmp/cube.zlt" "--zlt $tmp/cube.zlt 6" "B2 L' U R2 D' F"; do
  want=$(solve_turns $args)
  got=$(plan_turns $args)
  if [ -n "$want" ] && [ "$got" = "$want" ]; then ok; else fail "plan --json $args: turns differ from solve's"; fi
  "$cli" plan --json $args >"$tmp/plan.json"
  json_well_formed <"$tmp/plan.json" && ok || fail "plan --json $args: malformed"
  [ "$("$cli" plan $args | grep -c '^Шаг ')" = "$(wc -l <"$tmp/plan.json")" ] && ok ||
    fail "plan $args: not one readable line per step"
  # Under each step line its words, indented.
  "$cli" plan $args | awk '/^Шаг / { want = 1; next } want && !/^    [^ ]/ { bad = 1 } { want = 0 } END { exit bad }' &&
    ok || fail "plan $args: a step without its words"
  json_places_fit <"$tmp/plan.json" && ok || fail "plan --json $args: places missing or out of place"
done

# The assembled cube: said so, nothing listed; solve still plays its search turns.
expect plan-solved 0 "Кубик уже собран." -- plan
expect plan-solved-json 0 "" -- plan --json
expect plan-turned-back 0 "Кубик уже собран." -- plan "R U U' R'"
expect plan-solved-facelets 0 "Кубик уже собран." -- plan --facelets "$solved_s"
expect plan-solved-zlt 0 "Кубик уже собран." -- plan --zlt "$tmp/cube.zlt" "4' 1' 3' 6 2'"

# A cube that cannot be assembled: solve's message on stderr, once, its status, and
# nothing on stdout; with --json too.
same_refusal() {
  local name=$1 json
  shift
  "$cli" solve "$@" >/dev/null 2>"$tmp/solve.err"
  local solve_rc=$?
  for json in "" --json; do
    # shellcheck disable=SC2086
    "$cli" plan $json "$@" >"$tmp/plan.out" 2>"$tmp/plan.err"
    local plan_rc=$?
    if [ "$plan_rc" != "$solve_rc" ] || [ "$(cat "$tmp/plan.err")" != "$(awk '!seen[$0]++' "$tmp/solve.err")" ] ||
       [ -s "$tmp/plan.out" ]; then
      fail "$name $json: status $plan_rc (solve $solve_rc), stderr: $(cat "$tmp/plan.err") (solve: $(cat "$tmp/solve.err"))"
    else
      ok
    fi
  done
}
same_refusal unreachable-zlt --zlt "$tmp/twisted.zlt"
same_refusal unreachable-zlt-and-moves --zlt "$tmp/twisted.zlt" R
same_refusal unreachable-facelets --facelets "$twisted"
same_refusal miscounted-facelets --facelets "R${solved_s:1}"
same_refusal missing-file --zlt "$tmp/missing.zlt"
same_refusal short-facelets --facelets "${solved_s:1}"
expect_err unreachable-says 1 "Внимание: Этот кубик собрать нельзя: один из углов повёрнут на месте." -- \
  plan --zlt "$tmp/twisted.zlt"

# Usage errors, in solve's words.
same_refusal no-seconds --shuffle
same_refusal bad-seconds --shuffle x
same_refusal two-shuffles --shuffle 1 --shuffle 2
same_refusal shuffle-and-zlt --shuffle 1 --zlt "$tmp/cube.zlt"
same_refusal facelets-and-shuffle --facelets "$solved_s" --shuffle 1
same_refusal no-file-name --zlt
same_refusal bad-move 2 7
expect_err plan-bad-move 2 "Неверный ход «7» в позиции 3." -- plan 2 7

grep -q '^  plan ' <<<"$("$cli" --help)" && ok || fail "help lacks plan"

finish
