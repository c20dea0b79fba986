#!/bin/sh
# Runs a Windows program under Wine for CTest. Wine may start its desktop
# process on the way, which outlives the program and would hold CTest's
# output pipe open; it gets a file instead, copied out once the program ends.
#
# CTest lists a suite's cases through here before running any of them, and
# one failed listing voids the whole suite. A Wine start-up that fails
# leaves status 1 and not a byte of output, where a listing always prints
# its cases, so a listing that ends that way is run again (it has no side
# effects); runs of the cases themselves are never repeated, so a failing
# case still fails.
out=$(mktemp)
attempts=1
case " $* " in
  *" --gtest_list_tests "*) attempts=3 ;;
esac
while :; do
  wine "$@" >"$out" 2>&1
  status=$?
  attempts=$((attempts - 1))
  if [ $status -eq 0 ] || [ -s "$out" ] || [ $attempts -eq 0 ]; then
    break
  fi
done
cat "$out"
rm -f "$out"
exit $status
