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

# run_script: runs scripts/run.sh with the stand-ins first on PATH; "$@" sets the
# display variables through env. Output to $work/out and $work/err, status to $rc.
run_script() {
  : >"$work/calls"
  env -u DISPLAY -u WAYLAND_DISPLAY "$@" PATH="$work/bin:$PATH" \
    bash "$src/scripts/run.sh" >"$work/out" 2>"$work/err"
  rc=$?
}

run_script
check no-display-status [ "$rc" = 1 ]
check no-display-message [ "$(cat "$work/err")" = "Мирвалде нужен графический экран, а его нет: переменная DISPLAY не задана." ]
check no-display-nothing-run [ ! -s "$work/calls" ]

for display in DISPLAY=:99 WAYLAND_DISPLAY=wayland-9; do
  run_script "$display"
  check "${display%%=*}-builds-both" grep -qx "cmake --build --preset release --target mirvalda mirvalda-cli" "$work/calls"
  check "${display%%=*}-no-message" eval '! grep -q "графический экран" "$work/err"'
done

finish
