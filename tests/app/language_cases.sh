#!/usr/bin/env bash
# Usage: language_cases.sh PATH-TO-mirvalda
# Run under a display (xvfb-run). Which language the program speaks: the system's
# first preferred one (Russian for Russian or none), --lang over it, and the language
# a window was started with kept for the next start.
set -u
app=$1
. "$(dirname "$0")/../desktop/check_lib.sh"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
settings=$XDG_CONFIG_HOME/mirvalda/mirvalda.conf
unset LANGUAGE LC_ALL LC_MESSAGES

# wait_for SECONDS COMMAND...: polls COMMAND until it succeeds; false on timeout.
wait_for() {
  local tenths=$(($1 * 10))
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# help_is LANGUAGE [VAR=VALUE...] [-- ARGUMENTS...]: the first line of --help.
help_is() {
  local want=$1
  shift
  local envs=() args=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do envs+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  args=("$@")
  local first
  first=$(env "${envs[@]}" "$app" "${args[@]}" --help | head -n 1)
  case $want in
    ru) [ "$first" = "Использование: mirvalda [ПАРАМЕТР] [ФАЙЛ]" ] ;;
    en) [ "$first" = "Usage: mirvalda [OPTION] [FILE]" ] ;;
  esac || { echo "  --help began: $first"; return 1; }
}

check c-locale-is-russian help_is ru LANG=C.UTF-8
check posix-is-russian help_is ru LANG=POSIX
check no-language-is-russian help_is ru -u LANG
check russian-is-russian help_is ru LANG=ru_RU.UTF-8
check english-is-english help_is en LANG=en_US.UTF-8
check german-is-english help_is en LANG=de_DE.UTF-8
check first-preferred-counts help_is en LANG=ru_RU.UTF-8 LANGUAGE=en_GB:ru
check lang-over-system help_is en LANG=C.UTF-8 -- --lang en
check lang-russian-over-system help_is ru LANG=de_DE.UTF-8 -- --lang=ru

# An unknown language is refused like any wrong argument, before any window.
LANG=C.UTF-8 "$app" --lang fr >"$work/out" 2>"$work/err"
check unknown-language-status test $? = 2
check unknown-language-says grep -qx 'mirvalda: язык «fr» неизвестен: ru или en.' "$work/err"
LANG=en_US.UTF-8 "$app" --bogus >"$work/out" 2>"$work/err"
check english-refusal grep -qx 'mirvalda: unknown option “--bogus”.' "$work/err"
# The Russian answers are what they have always been.
LANG=C.UTF-8 "$app" a.zlt b.zlt >"$work/out" 2>"$work/err"
check russian-refusal grep -qx 'mirvalda: открывается только один файл, а «b.zlt» уже второй.' "$work/err"

# A window started with --lang en keeps English for the next start.
LANG=C.UTF-8 "$app" --lang en &
pid=$!
check kept wait_for 60 grep -qx 'language=en' "$settings"
kill -TERM "$pid"
wait "$pid" 2>/dev/null
check kept-next-start help_is en LANG=C.UTF-8

finish
