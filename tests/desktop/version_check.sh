#!/usr/bin/env bash
# Usage: version_check.sh VERSION BUILD-DIR PATH-TO-mirvalda PATH-TO-mirvalda-cli
# Every place that names the version names the build's: both programs' --version,
# the metainfo's release, both man pages and the Debian package. (The window's title
# and About box are checked by the window's tests.)
set -u
version=$1 build=$2 app=$3 cli=$4
. "$(dirname "$0")/check_lib.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

check app-version [ "$("$app" --version)" = "mirvalda $version" ]
check cli-version [ "$("$cli" --version)" = "mirvalda-cli $version" ]
check metainfo-release grep -q "<release version=\"$version\" " \
  "$build/packaging/io.github.mirvalda.Mirvalda.metainfo.xml"
# .TH NAME SECTION DATE SOURCE MANUAL: the source names the program and its version.
for page in mirvalda mirvalda-cli ru/mirvalda ru/mirvalda-cli; do
  check "man-$page" grep -q "^\.TH [^ ]* 1 \"[^\"]*\" \"${page#ru/} $version\" " "$build/packaging/$page.1"
done
check package-version grep -qx "set(CPACK_PACKAGE_VERSION \"$version\")" "$build/CPackConfig.cmake"

finish
