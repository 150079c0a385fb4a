#!/usr/bin/env bash
# Usage: weston_run.sh [--platform NAME] COMMAND [ARG...]
# Runs the command under a headless Wayland compositor of its own, as xvfb-run does
# under X: weston with a socket and a runtime folder of its own, a plain background
# of a known colour (0x204060) and no panel, so that a test can find a window on the
# screenshots that weston-screenshooter takes. Weston's headless backend leaves the
# title bars to the programs, as some desktops do. Exits with the command's status;
# 77 (skipped) when weston is not installed. --platform names the toolkit's platform
# for the command (QT_QPA_PLATFORM): wayland by default, or wayland-egl.
set -u

platform=wayland
if [ "${1:-}" = --platform ]; then
  platform=$2
  shift 2
fi

if ! command -v weston >/dev/null 2>&1; then
  echo "weston_run.sh: weston is not installed, so there is no Wayland compositor to test under (apt-get install weston)"
  exit 77
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/mirvalda-wayland.XXXXXX") || exit 1
chmod 700 "$runtime"
socket=wayland-mirvalda-$$
weston_pid=
stop() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 130' INT TERM

# No on-screen keyboard either: nothing but the window on the screen.
cat >"$runtime/weston.ini" <<'INI'
[shell]
background-color=0xff204060
panel-position=none

[input-method]
path=
INI

# --debug lets weston-screenshooter take screenshots; pixman draws on the processor,
# no OpenGL needed for the compositor itself.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
  --socket="$socket" --idle-time=0 --debug --config="$runtime/weston.ini" --log="$runtime/weston.log" \
  >/dev/null 2>&1 &
weston_pid=$!

for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "weston_run.sh: weston did not start:"
    cat "$runtime/weston.log"
    exit 1
  fi
  sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
  echo "weston_run.sh: weston's socket did not appear within 10 s"
  exit 1
fi

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM="$platform" "$@"
status=$?
exit $status
