#!/usr/bin/env bash
# Usage: cli_run_cases.sh PATH-TO-mirvalda-cli
# solve and save, and the --zlt option of the other commands, as a user calls them.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0

fail() {
  echo "FAIL $1"
  failed=$((failed + 1))
}
ok() { passed=$((passed + 1)); }

# run ARGS...: stdout to $work/out, stderr to $work/err, status to $rc; never hangs.
run() {
  timeout 60 "$cli" "$@" >"$work/out" 2>"$work/err"
  rc=$?
}

# check NAME WANT-STATUS [STDERR-SUBSTRING]
check() {
  if [ "$rc" != "$2" ]; then
    fail "$1: status $rc (want $2); stderr: $(cat "$work/err")"
  elif [ $# -ge 3 ] && ! grep -qF -- "$3" "$work/err"; then
    fail "$1: stderr lacks '$3': $(cat "$work/err")"
  else
    ok
  fi
}

solved_digits=$(printf '012345%.0s' {1..27})

# A shuffle and its assembly: the whole log, the completion box, the same every time.
run solve --shuffle 12345
check shuffle-solves 0 "Внимание: Сборка завершена! ("
cp "$work/out" "$work/first"
last=$(tail -n 1 "$work/out")
turns=${last#turns=}
turns=${turns% solved=yes}
[[ "$last" =~ ^turns=[0-9]+\ solved=yes$ ]] && ok || fail "shuffle last line: $last"
[ "$(sed -n 1p "$work/out")" = "Перемешан." ] && ok || fail "shuffle first line: $(sed -n 1p "$work/out")"
[ "$(sed -n 2p "$work/out")" = "Автомат #1:" ] && ok || fail "shuffle header: $(sed -n 2p "$work/out")"
[ "$(tail -n 2 "$work/out" | head -n 1)" = "Было произведено: $turns поворот(ов)." ] && ok || fail "total line"
[ "$(grep -c '^Автомат #' "$work/out")" = 7 ] && ok || fail "seven headers"
grep -q $'\r' "$work/out" && fail "carriage returns in the output" || ok
run solve --shuffle 12345
cmp -s "$work/out" "$work/first" && ok || fail "same seed, different output"
run solve --shuffle 12346
cmp -s "$work/out" "$work/first" && fail "another seed, same output" || ok

# The solved cube, and turns played first.
run solve
check solved-cube 0
[ "$(tail -n 1 "$work/out")" = "turns=16 solved=yes" ] && ok || fail "solved cube: $(tail -n 1 "$work/out")"
run solve "2 6'" 3 --delay 1
check moves-and-delay 0
tail -n 1 "$work/out" | grep -q ' solved=yes$' && ok || fail "moves: $(tail -n 1 "$work/out")"

# save, and the file read back by every command that takes --zlt.
run save "$work/cube.zlt" "2 6' 3"
check save 0
[ "$(cat "$work/cube.zlt")" = "$("$cli" zlt "2 6' 3")" ] && ok || fail "saved file differs from zlt"
run save "$work/solved.zlt"
[ "$(cat "$work/solved.zlt")" = "$solved_digits" ] && ok || fail "solved file"
run zlt --zlt "$work/cube.zlt"
[ "$(cat "$work/out")" = "$("$cli" zlt "2 6' 3")" ] && ok || fail "zlt --zlt"
run stickers --zlt "$work/cube.zlt" 2
[ "$(cat "$work/out")" = "$("$cli" stickers "2 6' 3 2")" ] && ok || fail "stickers --zlt with a move"
run solve --zlt "$work/cube.zlt"
check solve-zlt 0
[ "$(sed -n 1p "$work/out")" = "Файл загружен." ] && ok || fail "solve --zlt first line"

# A cube that cannot be assembled: a clear message and status 1, at once.
# Corner [2][2][2] (the file's last six digits) twisted in place.
twisted="${solved_digits:0:156}025341"
printf '%s' "$twisted" >"$work/bad.zlt"
run solve --zlt "$work/bad.zlt"
check unreachable 1 "Внимание: Этот кубик собрать нельзя: "
[ "$(tail -n 1 "$work/out")" = "turns=0 solved=no" ] && ok || fail "unreachable: $(tail -n 1 "$work/out")"

# Files that cannot be read or written.
run solve --zlt "$work/missing.zlt"
check solve-missing 3 "mirvalda-cli: Ошибка при открытии."
run stickers --zlt "$work/missing.zlt"
check stickers-missing 3 "Ошибка при открытии."
run zlt --zlt "$work"
check zlt-folder 3 "Ошибка при открытии."
mkdir "$work/folder.zlt"
run save "$work/folder.zlt"
check save-folder 3 "mirvalda-cli: Ошибка при записи."
[ -d "$work/folder.zlt" ] && ok || fail "the folder was replaced"

# Usage errors.
for args in "solve --shuffle" "solve --shuffle x" "solve --shuffle 1 --zlt $work/cube.zlt" \
            "solve --delay -1" "solve --delay" "solve 7" "save" "save --zlt" "stickers --zlt"; do
  # shellcheck disable=SC2086
  run $args
  check "usage: $args" 2
done

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
