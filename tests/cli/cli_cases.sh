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
expect_err unknown-command 2 "unknown command" -- frobnicate
expect help 0 "$("$cli" --help)" -- stickers --help
"$cli" --help | grep -q '^usage: mirvalda-cli' && passed=$((passed + 1)) || { echo "FAIL help text"; failed=$((failed + 1)); }

finish
