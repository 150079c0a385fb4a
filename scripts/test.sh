#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a debug build, then the
# address+undefined and the thread sanitizer builds, then a minute of each fuzz target
# (fuzz/run.sh).
# Pass preset names to run only those (e.g. scripts/test.sh debug, scripts/test.sh fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
mirvalda_install_deps

presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(debug asan tsan fuzz)

jobs=$(nproc 2>/dev/null || echo 2)
for preset in "${presets[@]}"; do
  echo "=== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== $preset: tests"
  if [ "$preset" = fuzz ]; then
    bash fuzz/run.sh 60
  else
    ctest --preset "$preset" -j "$jobs"
  fi
done
