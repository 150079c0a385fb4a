#!/usr/bin/env bash
# Installs what is missing, builds both programs and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."

# Without a display the window cannot start: say so before spending minutes on a build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Мирвалде нужен графический экран, а его нет: переменная DISPLAY не задана." >&2
  exit 1
fi

. scripts/deps.sh
mirvalda_install_deps

cmake --preset release >/dev/null
# The command-line tool too: the README's examples use it next.
cmake --build --preset release --target mirvalda mirvalda-cli
exec ./build/release/app/mirvalda
