#!/usr/bin/env bash
# Usage: deb_check.sh BUILD-DIR
# Builds the Debian package from the build and checks what it holds and needs.
set -u
build=$1
here=$(dirname "$0")
. "$here/check_lib.sh"

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL cpack"
  exit 1
fi
debs=("$work"/out/mirvalda_*.deb)
check one-package [ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || exit 1
deb=${debs[0]}

# Files and links (not folders), as paths under the root.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\.||' >"$work/files"
check file-list same_lines "$here/installed_files.txt" "$work/files"
check owned-by-root eval '! dpkg-deb -c "$deb" | awk "{ print \$2 }" | grep -vqx root/root'
dpkg-deb -c "$deb" | awk '$6 ~ /^\.\/usr\/bin\/./ { print $1 }' | sort -u >"$work/modes"
check programs-executable [ "$(cat "$work/modes")" = "-rwxr-xr-x" ]

field() { dpkg-deb -f "$deb" "$1"; }
check package-name [ "$(field Package)" = mirvalda ]
check package-section [ "$(field Section)" = games ]
version=$("$build/cli/mirvalda-cli" --version | sed -n 's/^mirvalda-cli //p')
check package-version [ "$(field Version)" = "$version" ]
# The libraries the programs link, as dpkg-shlibdeps found their packages.
depends=$(field Depends)
echo "Depends: $depends"
# One package name a line, alternatives included, versions left out.
tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g' >"$work/depends"
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6opengl6 libopengl0 libglu1-mesa; do
  check "depends-$lib" grep -Fqx "$lib" "$work/depends"
done
# The window under Wayland: the toolkit's platform plugin, which no program links.
check depends-qt6-wayland grep -Fqx qt6-wayland "$work/depends"

finish
