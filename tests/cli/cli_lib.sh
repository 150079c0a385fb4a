# Helpers for the command-line case scripts; source it after setting cli=PATH.
# Each case runs mirvalda-cli and compares what a user would see.
failed=0
passed=0
cli_tmp=$(mktemp -d)
trap 'rm -rf "$cli_tmp"' EXIT

# fail NAME: a case that did not hold, said by name; ok: one that did.
fail() {
  echo "FAIL $1"
  failed=$((failed + 1))
}
ok() { passed=$((passed + 1)); }

# expect NAME STATUS EXPECTED-STDOUT -- ARGS...
expect() {
  local name=$1 status=$2 want=$3
  shift 4
  local got rc
  got=$("$cli" "$@" 2>"$cli_tmp/err")
  rc=$?
  if [ "$rc" != "$status" ] || [ "$got" != "$want" ]; then
    echo "FAIL $name: status $rc (want $status), stderr: $(cat "$cli_tmp/err")"
    echo "  got:  $got"
    echo "  want: $want"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}

# expect_last NAME STATUS EXPECTED-LAST-LINE -- ARGS...
expect_last() {
  local name=$1 status=$2 want=$3
  shift 4
  local got rc
  got=$("$cli" "$@" 2>"$cli_tmp/err")
  rc=$?
  if [ "$rc" != "$status" ] || [ "$(tail -n 1 <<<"$got")" != "$want" ]; then
    echo "FAIL $name: status $rc (want $status), last line: $(tail -n 1 <<<"$got") (want $want)"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}

# expect_err NAME STATUS STDERR-SUBSTRING -- ARGS...
expect_err() {
  local name=$1 status=$2 want=$3
  shift 4
  local rc
  "$cli" "$@" >/dev/null 2>"$cli_tmp/err"
  rc=$?
  if [ "$rc" != "$status" ] || ! grep -qF -- "$want" "$cli_tmp/err"; then
    echo "FAIL $name: status $rc (want $status), stderr: $(cat "$cli_tmp/err")"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}

# Prints the closing line and sets the script's status.
finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" = 0 ]
}
