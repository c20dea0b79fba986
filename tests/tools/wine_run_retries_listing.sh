#!/usr/bin/env bash
# The Wine wrapper CTest runs Windows programs through: a case listing that
# Wine fails to start (status 1, no output) is run again, a listing that
# fails with something to say and any run of the cases are not.
#   wine_run_retries_listing.sh <wine-run.sh>
set -euo pipefail
wrapper=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A stand-in for wine: fails silently on its first $SILENT_FAILURES calls,
# then behaves as $THEN says; every call is counted.
cat >"$scratch/wine" <<'WINE'
#!/bin/sh
calls=$(($(cat "$CALLS") + 1))
echo $calls >"$CALLS"
[ $calls -le "$SILENT_FAILURES" ] && exit 1
case $THEN in
  list) printf 'Suite.\n  Case\n' ;;
  error) echo 'err:module:import_dll Library gtest.dll not found'; exit 1 ;;
  status3) exit 3 ;;
esac
WINE
chmod +x "$scratch/wine"
export PATH="$scratch:$PATH" CALLS="$scratch/calls"

failures=0
# <name> <silent failures> <then> <expected status> <expected calls> <expected output> <args>...
check() {
  local name=$1 silent=$2 then=$3 want_status=$4 want_calls=$5 want_output=$6
  shift 6
  echo 0 >"$CALLS"
  local output status=0
  output=$(SILENT_FAILURES=$silent THEN=$then "$wrapper" "$@") || status=$?
  local calls
  calls=$(cat "$CALLS")
  if [ "$status" = "$want_status" ] && [ "$calls" = "$want_calls" ] &&
     [ "$output" = "$(printf "$want_output")" ]; then
    echo "ok      $name"
  else
    echo "FAILED  $name: status $status (want $want_status), $calls calls (want $want_calls), output '$output'"
    failures=$((failures + 1))
  fi
}
check "listing after one failed start"     1 list    0 2 'Suite.\n  Case' t.exe --gtest_list_tests
check "listing after two failed starts"    2 list    0 3 'Suite.\n  Case' t.exe --gtest_list_tests
check "listing that never starts gives up" 9 list    1 3 ''               t.exe --gtest_list_tests
check "listing that fails with a message"  0 error   1 1 'err:module:import_dll Library gtest.dll not found' \
      t.exe --gtest_list_tests
check "run of a case is never repeated"    1 list    1 1 ''               t.exe --gtest_filter=Suite.Case
check "status of a run passes through"     0 status3 3 1 ''               t.exe --gtest_filter=Suite.Case
test "$failures" -eq 0
