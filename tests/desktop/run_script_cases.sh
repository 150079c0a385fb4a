#!/usr/bin/env bash
# Usage: run_script_cases.sh SOURCE-DIR
# scripts/run.sh with stand-ins for the tools it calls: without a display it says so
# and stops before installing or building anything; with one it builds both programs.
set -u
src=$1
. "$(dirname "$0")/check_lib.sh"

# Each stand-in notes how it was called. dpkg-query reports every package installed;
# the build fails, so that the script stops before it would start the window.
mkdir "$work/bin"
for tool in cmake dpkg-query apt-get sudo; do
  cat >"$work/bin/$tool" <<STUB
#!/bin/sh
echo "$tool \$*" >>"$work/calls"
case "$tool \$*" in
  dpkg-query*) printf 'install ok installed' ;;
  "cmake --build"*) exit 1 ;;
esac
exit 0
STUB
  chmod +x "$work/bin/$tool"
done

# run_script: runs scripts/run.sh with the stand-ins first on PATH and no language
# set; "$@" sets the display and language variables through env. Output to
# $work/out and $work/err, status to $rc.
run_script() {
  : >"$work/calls"
  env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" PATH="$work/bin:$PATH" \
    bash "$src/scripts/run.sh" >"$work/out" 2>"$work/err"
  rc=$?
}

russian="Мирвалде нужен графический экран, а его нет: не задана ни DISPLAY (X11), ни WAYLAND_DISPLAY (Wayland)."
english="Mirvalda needs a graphical display and there is none: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set."

# Without a display, in the language the program would speak: name, expected
# message, the language variables.
while read -r name want vars; do
  [ "$want" = ru ] && message=$russian || message=$english
  # shellcheck disable=SC2086 # the variables are words
  run_script $vars
  check "no-display-$name-status" [ "$rc" = 1 ]
  # Bash itself warns of an LC_ALL this machine has no locale for.
  check "no-display-$name-message" [ "$(grep -v '^bash: warning: setlocale' "$work/err")" = "$message" ]
  check "no-display-$name-nothing-run" [ ! -s "$work/calls" ]
done <<'CASES'
none ru
c-locale ru LANG=C.UTF-8
posix-over-english ru LC_ALL=POSIX LANG=en_US.UTF-8
russian ru LANG=ru_RU.UTF-8
english en LANG=en_US.UTF-8
german en LANG=de_DE.UTF-8
messages-over-lang ru LC_MESSAGES=ru_RU.UTF-8 LANG=en_US.UTF-8
all-over-messages en LC_ALL=en_GB.UTF-8 LC_MESSAGES=ru_RU.UTF-8
language-first ru LANGUAGE=ru:en LANG=en_US.UTF-8
language-first-english en LANGUAGE=en:ru LANG=ru_RU.UTF-8
CASES

for display in DISPLAY=:99 WAYLAND_DISPLAY=wayland-9; do
  run_script "$display"
  check "${display%%=*}-builds-both" grep -qx "cmake --build --preset release --target mirvalda mirvalda-cli" "$work/calls"
  check "${display%%=*}-no-message" eval '! grep -q "графический экран" "$work/err"'
done

finish
