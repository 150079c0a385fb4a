#!/usr/bin/env bash
# Usage: core_message_cases.sh PATH-TO-mirvalda-cli
# The core's messages (cube files, facelet strings, reachability, system errors) in
# every command that meets them: in English under --lang en, with no Russian word on
# stderr, and in Russian without it; what goes to stdout the same bytes in both, solve's
# Russian log and closing box among them.
set -u
cli=$1
. "$(dirname "$0")/cli_lib.sh"
tmp=$cli_tmp

has_cyrillic() { LC_ALL=C grep -q $'\xd0[\x80-\xbf]\|\xd1[\x80-\xbf]' "$1"; }

solved_zlt=$(printf '012345%.0s' {1..27})
printf '%s' "${solved_zlt:0:156}025341" >"$tmp/twisted.zlt"  # corner 6-2-3 turned in place
printf 'abc' >"$tmp/letters.zlt"
printf '%0161d' 0 >"$tmp/short.zlt"
: >"$tmp/empty.zlt"
printf '%s\n' "R U" "$solved_zlt" >"$tmp/lines"
facelets_ten_u=UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBU
facelets_twisted=UUUUUUUURFRRRRRRRRFFUFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB

# name|status|what stderr says in English|stdin|stdout: "keep" or /dev/full|a line stdout has|args
while IFS='|' read -r name status want input output has args; do
  [ "$input" = - ] && input=/dev/null
  for lang in ru en; do
    out=$tmp/$lang.out
    [ "$output" = keep ] || out=$output
    # shellcheck disable=SC2086
    "$cli" --lang $lang $args <"$input" >"$out" 2>"$tmp/$lang.err"
    echo $? >"$tmp/$lang.rc"
  done
  rc_en=$(cat "$tmp/en.rc")
  err_en=$(cat "$tmp/en.err")
  if [ "$rc_en" != "$status" ] || ! grep -qF -- "$want" "$tmp/en.err" || has_cyrillic "$tmp/en.err"; then
    fail "$name: status $rc_en (want $status), stderr: $err_en"
  else
    ok
  fi
  # The Russian run: the same end, its message in Russian.
  [ "$(cat "$tmp/ru.rc")" = "$status" ] && has_cyrillic "$tmp/ru.err" && ok ||
    fail "$name in Russian: status $(cat "$tmp/ru.rc"), stderr: $(cat "$tmp/ru.err")"
  if [ "$output" = keep ]; then
    cmp -s "$tmp/ru.out" "$tmp/en.out" && ok || fail "$name: stdout differs between the languages"
    if [ -n "$has" ]; then
      grep -qxF -- "$has" "$tmp/en.out" && ok || fail "$name: stdout has no line \"$has\": $(cat "$tmp/en.out")"
    fi
  fi
done <<EOF_CASES
solve-unreachable|1|Note: This cube cannot be solved: one corner is twisted in place.|-|keep|Файл загружен.|solve --zlt $tmp/twisted.zlt
solve-bad-file|3|invalid byte «a» at position 1: only the digits 0 to 5 may appear.|-|keep||solve --zlt $tmp/letters.zlt
solve-counts|1|each colour must appear exactly nine times, but the string has U — 10, R — 9|-|keep|turns=0 solved=no|solve --facelets $facelets_ten_u
batch-stdin-folder|3|could not read standard input: it is a folder, not a file.|$tmp|keep||batch --jobs 1
batch-full-disk|3|could not write the answers: no space left on the disk.|$tmp/lines|/dev/full||batch --jobs 1
render-unreachable|1|Note: This cube cannot be solved: one corner is twisted in place.|-|keep||render --size 8x8 --learn --zlt $tmp/twisted.zlt -o $tmp/x.png
render-unwritable|3|cannot write the picture: “$tmp/none/x.png”: no such file or folder.|-|keep||render --size 8x8 -o $tmp/none/x.png
plan-unreachable|1|This cube cannot be solved: one corner is twisted in place.|-|keep||plan --facelets $facelets_twisted
plan-empty-file|3|Could not open the file.|-|keep||plan --zlt $tmp/empty.zlt
check-short-file|3|“$tmp/short.zlt”: the file is too short: it has 161 of the 162 digits.|-|keep||check --zlt $tmp/short.zlt
check-no-file|3|“$tmp/none.zlt”: no such file or folder.|-|keep||check --zlt $tmp/none.zlt
EOF_CASES

# solve's closing box reports success on stdout as the log is, in Russian, under any
# language; the log itself is the same bytes.
for lang in ru en; do
  "$cli" --lang $lang solve R U F >"$tmp/$lang.out" 2>"$tmp/$lang.err"
  echo $? >"$tmp/$lang.rc"
done
[ "$(cat "$tmp/en.rc")" = 0 ] && [ ! -s "$tmp/en.err" ] && cmp -s "$tmp/ru.out" "$tmp/en.out" && ok ||
  fail "solve in English: status $(cat "$tmp/en.rc"), stderr: $(cat "$tmp/en.err")"
grep -q '^Внимание: Сборка завершена! ([0-9]* поворот(ов))$' "$tmp/en.out" && grep -qx 'Автомат #1:' "$tmp/en.out" && ok ||
  fail "solve's stdout in English is not the Russian log: $(head -n 3 "$tmp/en.out")"

finish
