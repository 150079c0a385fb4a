#!/usr/bin/env bash
# Usage: kill_case.sh PATH-TO-mirvalda PATH-TO-mirvalda-cli
# Run under a display (xvfb-run). The program is killed outright a moment after it
# opened a cube file: the next start finds that cube kept, and shows it.
set -u
app=$1 cli=$2
. "$(dirname "$0")/../desktop/check_lib.sh"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
kept=$XDG_DATA_HOME/mirvalda/current.zlt
settings=$XDG_CONFIG_HOME/mirvalda/mirvalda.conf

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

"$cli" save "$work/a.zlt" "R U F' L2 D" || exit 1
"$app" "$work/a.zlt" &
pid=$!
check kept-while-open wait_for 60 cmp -s "$work/a.zlt" "$kept"
check settings-while-open wait_for 10 test -s "$settings"
kill -KILL "$pid"
wait "$pid" 2>/dev/null
check kept-after-kill cmp -s "$work/a.zlt" "$kept"

# The next start: it keeps its own start-up (its settings come back), and what it
# keeps is the cube it shows.
rm -f "$settings"
"$app" &
pid=$!
check next-start-keeps wait_for 60 test -s "$settings"
sleep 1
check next-start-shows-it cmp -s "$work/a.zlt" "$kept"
kill -KILL "$pid"
wait "$pid" 2>/dev/null

finish
