#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
mirvalda_install_deps

cmake --preset release >/dev/null
cmake --build --preset release --target mirvalda

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Мирвалде нужен графический экран, а его нет: переменная DISPLAY не задана." >&2
  exit 1
fi
exec ./build/release/app/mirvalda
