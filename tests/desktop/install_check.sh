#!/usr/bin/env bash
# Usage: install_check.sh BUILD-DIR
# Installs the build into a scratch root as a package would (prefix /usr) and checks
# the installed files with the desktop's own tools.
set -u
build=$1
here=$(dirname "$0")
. "$here/check_lib.sh"
id=io.github.mirvalda.Mirvalda

root=$work/root
if ! DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL install"
  exit 1
fi
share=$root/usr/share

(cd "$root" && find . -type f -o -type l) | sed 's|^\.||' >"$work/files"
check file-list same_lines "$here/installed_files.txt" "$work/files"

# Not even a hint from the desktop file's validator. AppStream's infos stay: it has
# taken Russian capitals for lower case.
desktop-file-validate "$share/applications/$id.desktop" >"$work/desktop.log" 2>&1
check desktop-file-validate eval '[ $? = 0 ] && [ ! -s "$work/desktop.log" ]' || cat "$work/desktop.log"
check appstreamcli-validate appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"

# Both languages in the menu entry and the software centre: English by default, Russian
# for a Russian desktop, each key with its Russian twin.
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
while IFS='|' read -r key english russian; do
  check "desktop-$key-en" grep -qx "$key=$english" "$desktop"
  check "desktop-$key-ru" grep -qx "$key\[ru\]=$russian" "$desktop"
done <<'EOF_KEYS'
Name|Mirvalda|Мирвалда
GenericName|Cube Puzzle|Кубик-головоломка
Comment|A 3×3×3 cube: scramble it and solve it layer by layer|Кубик 3×3×3: перемешивание и сборка по слоям
Keywords|cube;puzzle;solve;|кубик;головоломка;сборка;
EOF_KEYS
check metainfo-name-en grep -q '<name>Mirvalda</name>' "$metainfo"
check metainfo-name-ru grep -q '<name xml:lang="ru">Мирвалда</name>' "$metainfo"
check metainfo-summary-ru grep -q '<summary xml:lang="ru">Кубик 3×3×3: перемешивание и сборка по слоям</summary>' "$metainfo"
# Every paragraph and item of the description in both languages, in pairs.
check metainfo-description-pairs eval '[ "$(grep -Ec "<(p|li)>" "$metainfo")" -gt 0 ] &&
  [ "$(grep -Ec "<(p|li)>" "$metainfo")" = "$(grep -Ec "<(p|li) xml:lang=\"ru\">" "$metainfo")" ]'

# The release in the metainfo is the one the program reports.
version=$("$root/usr/bin/mirvalda-cli" --version | sed -n 's/^mirvalda-cli //p')
check metainfo-release grep -q "<release version=\"$version\" " "$share/metainfo/$id.metainfo.xml"

# The desktop's caches, built from the installed files alone: the file type is known
# by its name, and the menu entry offers to open it.
# (The scratch root in XDG_DATA_DIRS keeps the tool from remarking that it is not.)
XDG_DATA_DIRS=$share update-mime-database "$share/mime" >"$work/mime.log" 2>&1
check mime-database-built eval '[ $? = 0 ] && [ ! -s "$work/mime.log" ]' || cat "$work/mime.log"
check mime-glob grep -qx 'application/x-mirvalda-cube:\*\.zlt' <(cut -d: -f2- "$share/mime/globs2")
check mime-english-comment grep -q '<comment>Mirvalda cube</comment>' "$share/mime/application/x-mirvalda-cube.xml"
check mime-russian-comment grep -q '<comment xml:lang="ru">Кубик Мирвалды</comment>' \
  "$share/mime/application/x-mirvalda-cube.xml"
update-desktop-database "$share/applications"
check desktop-opens-the-type grep -qx "application/x-mirvalda-cube=$id.desktop;" "$share/applications/mimeinfo.cache"

# Each hicolor PNG has the size its folder names (width and height from the header).
for png in "$share"/icons/hicolor/*x*/apps/$id.png; do
  size=${png%/apps/*}
  size=${size##*/}
  got=$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  check "icon-$size" [ "$got" = "$size" ]
done
check icon-svg grep -q '<svg ' "$share/icons/hicolor/scalable/apps/$id.svg"

# The copyright file in Debian's machine-readable form: the format's header first;
# each Files paragraph with a Copyright and a License, whose text follows it or
# stands in a License paragraph of its own; each pattern matches a file of the
# sources.
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
copyright=$share/doc/mirvalda/copyright
check copyright-format grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  <(sed -n 1p "$copyright")
awk -v RS= '
  { files = ""; lic = ""; hasc = 0; text = 0; n = split($0, line, "\n")
    for (i = 1; i <= n; i++) {
      if (line[i] ~ /^Files: /) files = substr(line[i], 8)
      else if (line[i] ~ /^Copyright: ./) hasc = 1
      else if (line[i] ~ /^License: ./) { lic = substr(line[i], 10); text = (i < n && line[i + 1] ~ /^ /) }
    }
    if (NR == 1) next
    if (files != "" && !hasc) print "no Copyright: " files
    if (lic == "") print "no License in paragraph " NR
    else if (text) defined[lic] = 1
    else used[lic] = 1
    if (files != "") print "FILES " files
  }
  END { for (l in used) if (!(l in defined)) print "License without text: " l }
' "$copyright" >"$work/copyright.log"
check copyright-paragraphs eval '! grep -qv "^FILES " "$work/copyright.log"' || grep -v '^FILES ' "$work/copyright.log"
check copyright-has-files grep -q '^FILES ' "$work/copyright.log"
while read -r pattern; do
  check "copyright-files-$pattern" eval '[ -n "$(cd "$source" && find . -path "./$pattern" -print -quit)" ]'
done < <(sed -n 's/^FILES //p' "$work/copyright.log")

# The man pages format without a warning, in both languages, and each command-line
# page names every command that the tool's --help in its language lists.
for page in "$share"/man/man1/*.1.gz "$share"/man/ru/man1/*.1.gz; do
  zcat "$page" | groff -man -Tutf8 -K utf8 -ww -z 2>"$work/groff.log"
  check "man-${page#"$share"/man/}" eval '[ ! -s "$work/groff.log" ]' || cat "$work/groff.log"
done
for language in en ru; do
  man_dir=$share/man/man1
  [ "$language" = ru ] && man_dir=$share/man/ru/man1
  check "man-$language-both-pages" eval '[ -f "$man_dir/mirvalda.1.gz" ] && [ -f "$man_dir/mirvalda-cli.1.gz" ]'
  zcat "$man_dir/mirvalda-cli.1.gz" | groff -man -Tutf8 -K utf8 -P -cbou 2>/dev/null >"$work/cli.txt"
  "$root/usr/bin/mirvalda-cli" --lang "$language" --help >"$work/help.txt"
  commands=$(sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' "$work/help.txt")
  check "cli-help-has-commands-$language" [ -n "$commands" ]
  for c in $commands; do
    check "man-$language-names-$c" grep -Eq "^ +$c( |$)" "$work/cli.txt"
    # An option that --help gives a command, its page gives it too.
    for option in --facelets --zlt --shuffle; do
      if grep -E "^  $c " "$work/help.txt" | grep -q -- "$option "; then
        check "man-$language-$c-$option" eval 'grep -E "^ +$c( |$)" "$work/cli.txt" | grep -q -- "$option "'
      fi
    done
  done
  check "man-$language-lang-option" grep -q -- '--lang' "$work/cli.txt"
done
# The English pages are English, the Russian ones Russian.
check man-en-title eval 'zcat "$share/man/man1/mirvalda.1.gz" | grep -q "^\.SH NAME"'
check man-ru-title eval 'zcat "$share/man/ru/man1/mirvalda.1.gz" | grep -q "^\.SH ИМЯ"'

finish
