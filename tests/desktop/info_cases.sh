#!/usr/bin/env bash
# Usage: info_cases.sh PATH-TO-mirvalda PATH-TO-mirvalda-cli VERSION
# --help and --version answer in the GNU form with no display at all, and never
# reach the window.
set -u
app=$1 cli=$2 version=$3
. "$(dirname "$0")/check_lib.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# answers NAME STATUS STDOUT-FILE -- COMMAND...: the exit status, the exact output,
# and nothing on stderr.
answers() {
  local name=$1 status=$2 want=$3
  shift 4
  local rc
  "$@" >"$work/out" 2>"$work/err"
  rc=$?
  if [ "$rc" != "$status" ] || ! cmp -s "$want" "$work/out" || [ -s "$work/err" ]; then
    echo "FAIL $name: status $rc (want $status)"
    echo "  stdout: $(head -n 3 "$work/out")"
    echo "  stderr: $(cat "$work/err")"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}

printf 'mirvalda %s\n' "$version" >"$work/app-version"
printf 'mirvalda-cli %s\n' "$version" >"$work/cli-version"
"$app" --help >"$work/app-help" 2>/dev/null
check app-help-first-line [ "$(head -n 1 "$work/app-help")" = "Использование: mirvalda [ПАРАМЕТР] [ФАЙЛ]" ]
check app-help-lists-help grep -q '^  -h, --help  ' "$work/app-help"
check app-help-lists-version grep -q '^      --version  ' "$work/app-help"

answers app-version 0 "$work/app-version" -- "$app" --version
answers app-help 0 "$work/app-help" -- "$app" --help
answers app-h 0 "$work/app-help" -- "$app" -h
# Like getopt: the first of the two is answered.
answers app-version-then-help 0 "$work/app-version" -- "$app" --version --help
answers app-help-after-other-args 0 "$work/app-help" -- "$app" -style fusion --help
answers cli-version 0 "$work/cli-version" -- "$cli" --version

# After "--" nothing is an option: the window is wanted, and there is no display.
"$app" -- --version >"$work/out" 2>"$work/err"
rc=$?
check app-double-dash-ends-options eval '[ $rc = 1 ] && [ ! -s "$work/out" ] &&
  grep -q "^mirvalda: нет графического экрана" "$work/err"'

# An answer that cannot be written is a failure, as with the GNU tools.
full_disk() {
  "$@" >/dev/full 2>/dev/null
  [ $? = 1 ]
}
if [ -w /dev/full ]; then
  check app-version-full-disk full_disk "$app" --version
  check app-help-full-disk full_disk "$app" --help
  check cli-version-full-disk full_disk "$cli" --version
fi

"$cli" --help >"$work/cli-help" 2>/dev/null
check cli-help-names-version grep -q -- '--version' "$work/cli-help"

finish
