#!/usr/bin/env bash
# Usage: notation_cases.sh PATH-TO-mirvalda-cli
# Moves in letters, and facelet strings, in every command as a user calls it.
set -u
cli=$1
. "$(dirname "$0")/cli_lib.sh"

solved_s=UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB
after_r=UUFUUFUUFRRRRRRRRRFFDFFDFFDDDBDDBDDBLLLLLLLLLUBBUBBUBB
# Worked out on the net: F carries U's last row to R's left column, R's to D's first
# row, D's to L's right column and L's to U's last row.
after_f=UUUUUULLLURRURRURRFFFFFFFFFRRRDDDDDDLLDLLDLLDBBBBBBBBB
# Corner U9 R1 F3 turned a third in place.
twisted=UUUUUUUURFRRRRRRRRFFUFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB
# U1 painted R and D4 painted L: eight U, ten R, eight D, ten L.
miscounted=RUUUUUUUURRRRRRRRRFFFFFFFFFDDDLDDDDDLLLLLLLLLBBBBBBBBB

# Letters and digits play the same turns, in every command that takes moves.
expect facelets-solved 0 "$solved_s" -- facelets
expect facelets-r 0 "$after_r" -- facelets R
expect facelets-digit-3 0 "$after_r" -- facelets 3
expect facelets-f 0 "$after_f" -- facelets F
expect facelets-r-back 0 "$solved_s" -- facelets "R" "R'"
expect stickers-letters 0 "$("$cli" stickers "3 6 3' 6'")" -- stickers "RUR'U'"
expect stickers-half-turns 0 "$("$cli" stickers 3 3 2 2)" -- stickers "R2 F2'"
expect zlt-letters 0 "$("$cli" zlt "2 6' 3")" -- zlt "F U' R"
expect_last trace-letter 0 "$("$cli" trace 4 | tail -n 1)" -- trace B
expect check-letters 0 "reachable" -- check "R2 L' D"
expect_last solve-letters 0 "$("$cli" solve "2 6'" 2>/dev/null | tail -n 1)" -- solve "FU'"
"$cli" save "$cli_tmp/letters.zlt" "R U" && [ "$(cat "$cli_tmp/letters.zlt")" = "$("$cli" zlt 3 6)" ] &&
  passed=$((passed + 1)) || { echo "FAIL save with letters"; failed=$((failed + 1)); }
expect_err bad-letter 2 "Неверный ход «x» в позиции 5." -- stickers "R U x"
expect_err ambiguous-half-turn 2 "Неверный ход «R'2» в позиции 1." -- facelets "R'2"
expect_err lower-case-letter 2 "«r» в позиции 3" -- check U r

# A facelet string wherever a cube file is taken.
expect stickers-facelets 0 "$("$cli" stickers R)" -- stickers --facelets "$after_r"
expect stickers-facelets-then-moves 0 "$("$cli" stickers)" -- stickers --facelets "$after_r" "R'"
expect facelets-facelets 0 "$after_f" -- facelets --facelets "$after_f"
expect facelets-spaced 0 "$after_r" -- facelets --facelets "UUFUUFUUF RRRRRRRRR FFDFFDFFD DDBDDBDDB LLLLLLLLL UBBUBBUBB"
expect check-facelets 0 "reachable" -- check --facelets "$after_f"
expect_last trace-facelets 0 "$("$cli" trace 2 | tail -n 1)" -- trace --facelets "$after_f"
"$cli" zlt --facelets "$after_f" >"$cli_tmp/f.digits" && tr -d '\n' <"$cli_tmp/f.digits" >"$cli_tmp/f.zlt"
expect facelets-of-zlt 0 "$after_f" -- facelets --zlt "$cli_tmp/f.zlt"
expect_last solve-facelets 0 "$("$cli" solve 2 2>/dev/null | tail -n 1)" -- solve --facelets "$after_f"
expect_last solve-facelets-and-moves 0 "$("$cli" solve 2 3 2>/dev/null | tail -n 1)" -- solve --facelets "$after_f" R
[ "$("$cli" solve --facelets "$after_f" 2>/dev/null | head -n 1)" = "Автомат #1:" ] &&
  passed=$((passed + 1)) || { echo "FAIL solve --facelets first line"; failed=$((failed + 1)); }

# Wrong length or a foreign character: usage errors (2), nothing printed.
expect short 2 "" -- facelets --facelets "${solved_s:1}"
expect_err short-says 2 "Строка должна содержать 54 буквы, а в ней букв: 53." -- stickers --facelets "${solved_s:1}"
expect_err foreign 2 "Посторонний символ «x» в позиции 10:" -- check --facelets "${solved_s:0:9}x${solved_s:10}"
expect_err cyrillic 2 "«В» в позиции 54 (русская буква)" -- solve --facelets "${solved_s:0:53}В"
expect_err no-string 2 "после --facelets нужна одна строка из 54 букв." -- stickers --facelets
expect_err with-zlt 2 "кубик задаётся один раз" -- zlt --facelets "$solved_s" --zlt "$cli_tmp/f.zlt"
expect_err twice 2 "кубик задаётся один раз" -- zlt --facelets "$solved_s" --facelets "$solved_s"
expect solve-with-shuffle 2 "" -- solve --facelets "$solved_s" --shuffle 1
expect solve-twice 2 "" -- solve --facelets "$solved_s" --facelets "$solved_s"

# Wrong colours: a cube that cannot be solved (1), with the reason.
expect check-twisted 1 "corner-twist" -- check --facelets "$twisted"
expect check-miscounted 1 "colour-counts" -- check --facelets "$miscounted"
expect_err stickers-twisted 1 "Этот кубик собрать нельзя: " -- stickers --facelets "$twisted"
expect_err facelets-miscounted 1 "ровно девять раз, а в строке U — 8, R — 10, F — 9, D — 8, L — 10, B — 9." -- \
  facelets --facelets "$miscounted"
expect_last solve-twisted 1 "turns=0 solved=no" -- solve --facelets "$twisted"
expect_err solve-twisted-says 1 "Этот кубик собрать нельзя: " -- solve --facelets "$twisted"

finish
