#!/usr/bin/env bash
# Usage: xvfb_run.sh [-s WxHxDEPTH] COMMAND [ARG...]
# Runs the command under an X server of its own, as xvfb-run does, but lets the
# server choose a free display number itself (-displayfd): two tests started at
# the same moment never share a display, so the window's tests can run side by side.
# Exits with the command's status.
set -u

screen=1280x1024x24
if [ "${1:-}" = -s ]; then
  screen=$2
  shift 2
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/mirvalda-x.XXXXXX") || exit 1
xvfb_pid=
stop() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 130' INT TERM

# The server writes its display number to fd 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$runtime/display" \
  >"$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!

for _ in $(seq 300); do
  [ -s "$runtime/display" ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "xvfb_run.sh: Xvfb did not start:"
    cat "$runtime/xvfb.log"
    exit 1
  fi
  sleep 0.1
done
if [ ! -s "$runtime/display" ]; then
  echo "xvfb_run.sh: Xvfb gave no display within 30 s"
  exit 1
fi

DISPLAY=:$(head -n 1 "$runtime/display") "$@"
exit $?
