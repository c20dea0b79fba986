#!/bin/sh
# Runs a Windows program under Wine for CTest. Wine may start its desktop
# process on the way, which outlives the program and would hold CTest's
# output pipe open; it gets a file instead, copied out once the program ends.
#
# Wine now and then fails to start a program at all: status 1 and not a byte
# of output. The programs run here are GoogleTest programs, which print (and
# flush) before they list or run a single case, so a run without output never
# got as far as the program: it is run again, up to three times in all. That
# keeps one failed start from voiding a suite's case listing (which CTest
# needs before any of its cases run) or failing a case; a program that fails
# or crashes once it has started has output, and is reported as it is.
out=$(mktemp)
attempts=3
while :; do
  wine "$@" >"$out" 2>&1
  status=$?
  attempts=$((attempts - 1))
  if [ -s "$out" ] || [ $attempts -eq 0 ]; then
    break
  fi
done
cat "$out"
rm -f "$out"
exit $status
