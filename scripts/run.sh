#!/usr/bin/env bash
# Installs what is missing, builds both programs and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."

# Russian, or English when the system's first preferred language is another one, as
# the program chooses: the C or POSIX locale names none and counts as Russian.
speaks_russian() {
  local locale=${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}
  case $locale in "" | C | POSIX | C.* | c.*) return 0 ;; esac
  local first=${LANGUAGE:-}
  first=${first%%:*}
  case ${first:-$locale} in ru | ru_* | ru-* | ru.* | ru@*) return 0 ;; esac
  return 1
}

# Without a display the window cannot start: say so before spending minutes on a build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if speaks_russian; then
    echo "Мирвалде нужен графический экран, а его нет: не задана ни DISPLAY (X11), ни WAYLAND_DISPLAY (Wayland)." >&2
  else
    echo "Mirvalda needs a graphical display and there is none: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set." >&2
  fi
  exit 1
fi

. scripts/deps.sh
mirvalda_install_deps

cmake --preset release >/dev/null
# The command-line tool too: the README's examples use it next.
cmake --build --preset release --target mirvalda mirvalda-cli
exec ./build/release/app/mirvalda
