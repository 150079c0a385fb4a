#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when some are missing.
# Sourced by run.sh and test.sh.

mirvalda_packages=(
  cmake ninja-build g++ pkg-config ccache
  clang-14 libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libqt6opengl6-dev qt6-translations-l10n
  # lupdate and lrelease, and the build's rules for them: the programs' translations.
  qt6-l10n-tools qt6-tools-dev
  # The toolkit's Wayland platform plugin, for the window in a Wayland session.
  qt6-wayland
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri libegl-dev libegl-mesa0 libpng-dev
  fonts-dejavu-core fonts-dejavu-extra
  # Displays for the window's tests: an X server and a Wayland compositor.
  xvfb xauth weston
  desktop-file-utils appstream shared-mime-info groff-base dpkg-dev
)

mirvalda_install_deps() {
  local missing=()
  local p
  for p in "${mirvalda_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq &&
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
