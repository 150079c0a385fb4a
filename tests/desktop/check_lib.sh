# Helpers for the desktop checks: each check counts as passed or failed, and the
# script ends with the closing line of the other case scripts.
passed=0
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# check NAME COMMAND...: passes when COMMAND succeeds; returns COMMAND's verdict.
check() {
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    echo "FAIL $name"
    failed=$((failed + 1))
    return 1
  fi
}

# same_lines WANT-FILE GOT-FILE: the two files hold the same lines, comments left out.
same_lines() {
  if ! diff <(grep -v '^#' "$1" | sort) <(sort "$2"); then
    echo "  (< expected, > found)"
    return 1
  fi
}

finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" = 0 ]
}
