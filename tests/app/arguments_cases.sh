#!/usr/bin/env bash
# Usage: arguments_cases.sh PATH-TO-mirvalda
# A command line the window cannot follow is refused before any window is made: no
# display is needed to say so. One that it can follow gets as far as wanting a display.
set -u
app=$1
. "$(dirname "$0")/../desktop/check_lib.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
no_display='^mirvalda: нет графического экрана'

# NAME STATUS STDERR-PATTERN ARGUMENTS...: the exit status, nothing on stdout, and
# the first line of stderr.
while IFS='|' read -r name status pattern args; do
  [ -z "$name" ] && continue
  eval "set -- $args"
  "$app" "$@" >"$work/out" 2>"$work/err"
  rc=$?
  if [ "$rc" = "$status" ] && [ ! -s "$work/out" ] && head -n 1 "$work/err" | grep -Eq "$pattern" &&
     { [ "$status" != 2 ] || sed -n 2p "$work/err" | grep -qx 'Подробнее: mirvalda --help'; }; then
    passed=$((passed + 1))
  else
    echo "FAIL $name: status $rc (want $status)"
    echo "  stderr: $(cat "$work/err")"
    failed=$((failed + 1))
  fi
done <<EOF_CASES
unknown long option|2|^mirvalda: неизвестный параметр «--bogus»\.$|--bogus
unknown option with a file|2|^mirvalda: неизвестный параметр «--verbose»\.$|--verbose a.zlt
unknown short option|2|^mirvalda: неизвестный параметр «-x»\.$|-x
unknown option after the file|2|^mirvalda: неизвестный параметр «--bogus=1»\.$|a.zlt --bogus=1
a value to a plain option|2|^mirvalda: неверный параметр в командной строке\.$|--sync=1
two files|2|^mirvalda: открывается только один файл, а «b\.zlt» уже второй\.$|a.zlt b.zlt
a second file after --|2|^mirvalda: открывается только один файл, а «-b\.zlt» уже второй\.$|a.zlt -- -b.zlt
one file|1|$no_display|a.zlt
a file that looks like an option|1|$no_display|-- --bogus
a lone dash is a name|1|$no_display|-
the toolkit's own option|1|$no_display|-style fusion a.zlt
nothing|1|$no_display|
EOF_CASES

finish
