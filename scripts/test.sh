#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a debug build, then the
# address+undefined and the thread sanitizer builds, then a minute of each fuzz target
# (fuzz/run.sh).
# Pass preset names to run only those (e.g. scripts/test.sh debug, scripts/test.sh fuzz).
#
# While one build's tests run, the next build compiles at the lowest priority: the
# window's tests spend much of their time waiting for animations and the display, and
# the compiler takes only what they leave, so the tests see the machine as before.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
mirvalda_install_deps

presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(debug asan tsan fuzz)

jobs=$(nproc 2>/dev/null || echo 2)
mkdir -p build
logs=$(mktemp -d build/test-logs.XXXXXX)
build_pid=
stop_build() {
  if [ -n "$build_pid" ]; then
    kill -- "-$build_pid" 2>/dev/null || kill "$build_pid" 2>/dev/null || true
    wait "$build_pid" 2>/dev/null || true
  fi
  rm -rf "$logs"
}
trap stop_build EXIT

build() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$jobs"
}

# Starts the build of $1 at the lowest priority, in a session of its own so that it
# can be stopped whole. A new session is a scheduling group of its own where the
# kernel groups by session: the group itself is set to the lowest priority too, or
# it would get half the machine whatever its nice value.
build_behind() {
  setsid nice -n 19 bash -c "echo 19 >/proc/self/autogroup 2>/dev/null || true
    $(declare -f build); jobs=$jobs; build $1" >"$logs/$1.log" 2>&1 </dev/null &
  build_pid=$!
}

# Waits for the build started by build_behind and shows what it printed.
finish_build() {
  local preset=$1 status=0
  wait "$build_pid" || status=$?
  build_pid=
  echo "=== $preset: configure and build (alongside the tests before)"
  cat "$logs/$preset.log"
  return "$status"
}

run_tests() {
  echo "=== $1: tests"
  if [ "$1" = fuzz ]; then
    bash fuzz/run.sh 60
  else
    ctest --preset "$1" -j "$jobs"
  fi
}

echo "=== ${presets[0]}: configure and build"
build "${presets[0]}"
for ((i = 0; i < ${#presets[@]}; i++)); do
  preset=${presets[i]}
  next=${presets[i + 1]:-}
  if [ -n "$next" ]; then build_behind "$next"; fi
  run_tests "$preset"
  if [ -n "$next" ]; then finish_build "$next"; fi
done
echo "=== every build and test passed"
