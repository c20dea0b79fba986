#!/bin/sh
# Runs a Windows program under Wine for CTest. Wine may start its desktop
# process on the way, which outlives the program and would hold CTest's
# output pipe open; it gets a file instead, copied out once the program ends.
out=$(mktemp)
wine "$@" >"$out" 2>&1
status=$?
cat "$out"
rm -f "$out"
exit $status
