#!/usr/bin/env bash
# The Wine wrapper CTest runs Windows programs through: a run that Wine fails
# to start (no output at all) is run again, up to three times in all, whether
# it lists or runs cases; a run with output is never repeated, so a failing
# case still fails.
#   wine_run_retries_silent_starts.sh <wine-run.sh>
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
  pass) echo '[  PASSED  ] 1 test.' ;;
  fail) echo '[  FAILED  ] 1 test.'; exit 1 ;;
  crash) echo '[ RUN      ] Suite.Case'; exit 3 ;;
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
list=(t.exe --gtest_list_tests)
run=(t.exe --gtest_filter=Suite.Case)
check "listing after one failed start"     1 list  0 2 'Suite.\n  Case'           "${list[@]}"
check "listing after two failed starts"    2 list  0 3 'Suite.\n  Case'           "${list[@]}"
check "a program that never starts"        9 list  1 3 ''                         "${list[@]}"
check "case run after a failed start"      1 pass  0 2 '[  PASSED  ] 1 test.'     "${run[@]}"
check "failing case is not run again"      0 fail  1 1 '[  FAILED  ] 1 test.'     "${run[@]}"
check "crash after starting is not hidden" 0 crash 3 1 '[ RUN      ] Suite.Case'  "${run[@]}"
test "$failures" -eq 0
