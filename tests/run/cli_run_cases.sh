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

# A shuffle and its assembly: the whole log, the completion box, the same every time;
# all of it reports success, so all of it goes to stdout.
run solve --shuffle 12345
check shuffle-solves 0
[ -s "$work/err" ] && fail "shuffle: stderr not empty: $(cat "$work/err")" || ok
cp "$work/out" "$work/first"
last=$(tail -n 1 "$work/out")
turns=${last#turns=}
turns=${turns% solved=yes}
[[ "$last" =~ ^turns=[0-9]+\ solved=yes$ ]] && ok || fail "shuffle last line: $last"
[ "$(sed -n 1p "$work/out")" = "Перемешан." ] && ok || fail "shuffle first line: $(sed -n 1p "$work/out")"
[ "$(sed -n 2p "$work/out")" = "Автомат #1:" ] && ok || fail "shuffle header: $(sed -n 2p "$work/out")"
[ "$(tail -n 3 "$work/out" | head -n 1)" = "Было произведено: $turns поворот(ов)." ] && ok || fail "total line"
[ "$(tail -n 2 "$work/out" | head -n 1)" = "Внимание: Сборка завершена! ($turns поворот(ов))" ] && ok ||
  fail "completion line: $(tail -n 2 "$work/out" | head -n 1)"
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

# A cube that cannot be assembled: a clear message on stderr and status 1, at once.
# Corner [2][2][2] (the file's last six digits) twisted in place.
twisted="${solved_digits:0:156}025341"
printf '%s' "$twisted" >"$work/bad.zlt"
run solve --zlt "$work/bad.zlt"
check unreachable 1 "Внимание: Этот кубик собрать нельзя: "
[ "$(tail -n 1 "$work/out")" = "turns=0 solved=no" ] && ok || fail "unreachable: $(tail -n 1 "$work/out")"
grep -q "Внимание" "$work/out" && fail "unreachable: the message is on stdout" || ok

# Cube files: exactly 162 digits 0..5, then only white space.
printf '%s\n' "$solved_digits" >"$work/newline.zlt"
printf '%s \n\t' "$solved_digits" >"$work/white.zlt"
for name in newline white; do
  run check --zlt "$work/$name.zlt"
  check "accepted: $name" 0
  [ "$(cat "$work/out")" = reachable ] && ok || fail "accepted: $name: $(cat "$work/out")"
done

# refused FILE REASON: every command that reads a cube file refuses FILE with status 3,
# the file's name and the reason on stderr and nothing on stdout. The timeout makes a
# command that waits on a named pipe fail instead of hanging.
refused() {
  local file=$1 reason=$2 command
  local want="mirvalda-cli: Ошибка при открытии."$'\n'"«$file»: $reason"
  for command in check zlt stickers solve; do
    timeout 5 "$cli" "$command" --zlt "$file" >"$work/out" 2>"$work/err"
    rc=$?
    if [ "$rc" != 3 ] || [ "$(cat "$work/err")" != "$want" ] || [ -s "$work/out" ]; then
      fail "refused $file ($command): status $rc, stderr: $(cat "$work/err"), stdout: $(head -c 200 "$work/out")"
    else
      ok
    fi
  done
}
: >"$work/empty.zlt"
printf '%s' "${solved_digits:0:161}" >"$work/short.zlt"
printf '%s0' "$solved_digits" >"$work/long.zlt"
printf '%s\0%s' "${solved_digits:0:10}" "${solved_digits:11}" >"$work/nul.zlt"
printf '%s6%s' "${solved_digits:0:20}" "${solved_digits:21}" >"$work/six.zlt"
# 162 digits 0..9 from a fixed seed; the first one above 5 is refused.
RANDOM=7
random=""
for _ in $(seq 162); do random+=$((RANDOM % 10)); done
printf '%s' "$random" >"$work/random.zlt"
at=$(expr "$random" : '[0-5]*')
# A good cube followed by 10 MB of line ends: read no further than a few kilobytes.
{
  printf '%s' "$solved_digits"
  head -c $((10 << 20)) /dev/zero | tr '\0' '\n'
} >"$work/huge.zlt"
mkfifo "$work/pipe.zlt"
mkdir "$work/dir.zlt"
refused "$work/empty.zlt" "файл пуст."
refused "$work/short.zlt" "файл слишком короткий: в нём 161 из 162 цифр."
refused "$work/long.zlt" "файл слишком длинный: после 162 цифр идут лишние данные (позиция 163)."
refused "$work/nul.zlt" "недопустимый байт 0x00 на позиции 11: нужны цифры от 0 до 5."
refused "$work/six.zlt" "недопустимый байт «6» на позиции 21: нужны цифры от 0 до 5."
refused "$work/random.zlt" "недопустимый байт «${random:at:1}» на позиции $((at + 1)): нужны цифры от 0 до 5."
refused "$work/huge.zlt" "файл слишком длинный (больше 4096 байт)."
refused "$work/pipe.zlt" "это именованный канал, а не обычный файл."
refused "$work/dir.zlt" "это папка, а не файл."
refused /dev/null "это устройство, а не обычный файл."
refused "$work/missing.zlt" "нет такого файла или папки."

# Files that cannot be written: the name and the reason on the second line.
mkdir "$work/folder.zlt"
run save "$work/folder.zlt"
check save-folder 3
[ "$(cat "$work/err")" = "mirvalda-cli: Ошибка при записи."$'\n'"«$work/folder.zlt»: это папка, а не файл." ] &&
  ok || fail "save-folder: stderr: $(cat "$work/err")"
[ -d "$work/folder.zlt" ] && ok || fail "the folder was replaced"
[ -s "$work/out" ] && fail "save-folder: stdout not empty" || ok
run save "$work/nowhere/a.zlt"
check save-missing-folder 3 "«$work/nowhere/a.zlt»: нет такого файла или папки."

# A named pipe or a device node is not replaced by a file: refused, and left as it
# was. The device is made in the scratch folder, as root; a save to /dev/null would
# replace the system's own if it went ahead.
# refused_save NAME FILE TYPE REASON (TYPE as stat -c %F names it)
refused_save() {
  local before
  before=$(stat -c '%F %i %t:%T' "$2")
  run save "$2" R
  check "$1" 3
  [ "$(cat "$work/err")" = "mirvalda-cli: Ошибка при записи."$'\n'"«$2»: $4" ] && ok ||
    fail "$1: stderr: $(cat "$work/err")"
  [ "$(stat -c '%F %i %t:%T' "$2")" = "$before" ] && [ "$(stat -c %F "$2")" = "$3" ] && ok ||
    fail "$1: now $(stat -c '%F %i %t:%T' "$2"), was $before"
}
mkfifo "$work/p.zlt"
refused_save save-pipe "$work/p.zlt" fifo "это именованный канал, а не обычный файл."
if mknod "$work/null.zlt" c 1 3 2>/dev/null; then
  refused_save save-device "$work/null.zlt" "character special file" "это устройство, а не обычный файл."
else
  echo "SKIP save to a device: this user cannot make a device node"
fi

# A full disk: a small file system in a mount namespace of its own, when this user may
# make one. The good file already there survives the failed save, and no temporary
# file is left beside it.
if unshare -m true 2>/dev/null; then
  mkdir "$work/disk"
  # shellcheck disable=SC2016
  unshare -m bash -c '
    cli=$1 work=$2
    mount -t tmpfs -o size=8k tmpfs "$work/disk" || exit 10
    "$cli" save "$work/disk/good.zlt" 2 3 || exit 11
    cp "$work/disk/good.zlt" "$work/good.copy"
    head -c 8192 /dev/zero >"$work/disk/filler" 2>/dev/null
    "$cli" save "$work/disk/good.zlt" 4 2>"$work/full.err"
    echo $? >"$work/full.rc"
    cmp -s "$work/disk/good.zlt" "$work/good.copy" || exit 12
    [ "$(ls -A "$work/disk")" = "$(printf "filler\ngood.zlt")" ] || exit 13
  ' _ "$cli" "$work"
  rc=$?
  check full-disk-keeps-the-file 0
  [ "$(cat "$work/full.rc" 2>/dev/null)" = 3 ] && ok || fail "full disk: status $(cat "$work/full.rc" 2>/dev/null)"
  grep -qF "«$work/disk/good.zlt»: на диске нет места." "$work/full.err" && ok ||
    fail "full disk: stderr: $(cat "$work/full.err" 2>/dev/null)"
else
  echo "SKIP full disk: this user cannot make a mount namespace"
fi

# Usage errors.
for args in "solve --shuffle" "solve --shuffle x" "solve --shuffle 1 --zlt $work/cube.zlt" \
            "solve --delay -1" "solve --delay" "solve 7" "save" "save --zlt" "stickers --zlt" \
            "solve --delay 10001" "solve --delay 2000000000" "solve --delay 99999999999"; do
  # shellcheck disable=SC2086
  run $args
  check "usage: $args" 2 "mirvalda-cli: "
  [ -s "$work/out" ] && fail "usage: $args: stdout not empty" || ok
done
run solve --delay 2000000000
check delay-range 2 "mirvalda-cli: после --delay нужно одно число миллисекунд от 0 до 10000."
run solve --shuffle 1 --zlt "$work/cube.zlt"
check both-sources 2 "mirvalda-cli: кубик задаётся один раз: --shuffle, --zlt или --facelets."

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
