#!/usr/bin/env bash
# Usage: cli_cases.sh PATH-TO-mirvalda-cli
set -u
cli=$1
. "$(dirname "$0")/cli_lib.sh"

solved=$'111111111\n222222222\n333333333\n444444444\n555555555\n666666666'
expect stickers-solved 0 "$solved" -- stickers
expect stickers-example-1 0 $'111111111\n222222555\n333333222\n444444333\n555555444\n666666666' -- stickers 1
expect stickers-example-2-one-arg 0 $'113113113\n222222551\n633633222\n444444633\n551551444\n666666555' -- stickers "2 1"
expect stickers-example-2-two-args 0 $'113113113\n222222551\n633633222\n444444633\n551551444\n666666555' -- stickers 2 1
expect stickers-turn-and-back 0 "$solved" -- stickers "3 3'"
expect zlt-solved 0 "$(printf '012345%.0s' {1..27})" -- zlt
expect_err stickers-bad-move 2 "Неверный ход «7» в позиции 3." -- stickers 2 7 3
expect_err zlt-bad-move 2 "«x» в позиции 4" -- zlt "1 2x"
expect_err unknown-command 2 "mirvalda-cli: неизвестная команда «frobnicate»." -- frobnicate
expect_err no-command 2 "использование: mirvalda-cli КОМАНДА" --
expect help 0 "$("$cli" --help)" -- stickers --help

# Errors go to stderr only, help and results to stdout only.
for args in "stickers 7" "frobnicate" "zlt --zlt" ""; do
  # shellcheck disable=SC2086
  [ -z "$("$cli" $args 2>/dev/null)" ] && passed=$((passed + 1)) || {
    echo "FAIL stdout not empty: $args"
    failed=$((failed + 1))
  }
done
for args in "--help" "stickers 1" "zlt" "check"; do
  # shellcheck disable=SC2086
  [ -z "$("$cli" $args 2>&1 >/dev/null)" ] && passed=$((passed + 1)) || {
    echo "FAIL stderr not empty: $args"
    failed=$((failed + 1))
  }
done

# The help names every command, explains the columns of trace and keeps the rule
# names of check as they are printed.
help=$("$cli" --help)
for want in '^использование: mirvalda-cli' '^  stickers ' '^  zlt ' '^  trace ' '^  solve ' '^  save ' '^  check ' \
            '^Строки trace, по одной на шаг сборщика: ЭТАП ФАЗА -> НОВАЯ_ФАЗА \[ХОДЫ\]$' '^  ЭТАП ' '^  ФАЗА ' \
            '^  НОВАЯ_ФАЗА ' '^  ХОДЫ ' '^Последняя строка: steps=ШАГИ turns=ПОВОРОТЫ solved=yes|no\.$' \
            'centres, colour-counts, pieces,' 'corner-twist, edge-flip, parity' '0\.\.10000'; do
  grep -q -- "$want" <<<"$help" && passed=$((passed + 1)) || {
    echo "FAIL help lacks: $want"
    failed=$((failed + 1))
  }
done

finish
