#!/usr/bin/env bash
# Every function and variable the installed headers declare for this build
# is defined in the installed libhalvex.a, and every C entry point the
# library defines is declared there, so that each back end's definitions are
# compiled against the one declaration.
#   entry_points_in_library.sh <build dir> <C compiler> <nm>
set -euo pipefail
build_dir=$1
compiler=$2
nm_tool=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
include_dir="$prefix/include"
library="$prefix/lib/libhalvex.a"
echo '#include <halvex.h>' >"$prefix/all.c"

# Functions: gcc writes one prototype per line, its header in a comment.
"$compiler" -I"$include_dir" -fsyntax-only -aux-info "$prefix/aux.txt" "$prefix/all.c"
grep -F "$include_dir/" "$prefix/aux.txt" |
  sed -E 's|^/\* ([^ ]*):([0-9]+):[^*]*\*/ |\1:\2 |; s| \(.*||; s|^([^ ]*) .*[ *]|\1 |' |
  sed -E "s|^$include_dir/||" | sort -k2 -u >"$prefix/functions.txt"

# Variables: `extern` declarations without a parameter list, in our headers.
"$compiler" -I"$include_dir" -E "$prefix/all.c" |
  awk -v dir="$include_dir/" '
    /^# [0-9]+ "/ { file = $3; gsub(/"/, "", file); line = $2 - 1; next }
    { line++ }
    index(file, dir) == 1 && /^extern [^(]*;/ {
      name = $0; sub(/[[:space:]]*(\[[^]]*\])?;.*/, "", name); sub(/.*[ *]/, "", name)
      shown = file; sub(dir, "", shown); print shown ":" line, name
    }' | sort -k2 -u >"$prefix/variables.txt"

"$nm_tool" -g --defined-only "$library" | awk 'NF == 3 { print $2, $3 }' | sort -u >"$prefix/symbols.txt"
awk '$1 == "T" && $2 !~ /^(_Z|\.)/ { print $2 }' "$prefix/symbols.txt" | sort -u >"$prefix/c_functions.txt"
awk '$1 ~ /^[BDRGSV]$/ { print $2 }' "$prefix/symbols.txt" | sort -u >"$prefix/data.txt"
awk '$1 == "T" { print $2 }' "$prefix/symbols.txt" | sort -u >"$prefix/text.txt"

failures=0
check_table() {  # <declarations> <defined names> <what>
  local where name
  while read -r where name; do
    if grep -qxF "$name" "$2"; then
      echo "ok       $3 $name ($where)"
    else
      echo "MISSING  $3 $name declared at $where is not defined in libhalvex.a"
      failures=$((failures + 1))
    fi
  done <"$1"
}
check_table "$prefix/functions.txt" "$prefix/text.txt" function
check_table "$prefix/variables.txt" "$prefix/data.txt" variable

# The Windows headers take PrintDlg (a macro) and PRINTDLG (a type) for their
# print dialog, so our headers declare those two entry points elsewhere only.
{ awk '{ print $2 }' "$prefix/functions.txt"; printf '%s\n' PrintDlg PRINTDLG; } |
  sort -u >"$prefix/declared.txt"
while read -r name; do
  echo "UNDECLARED  $name is defined with C linkage but no public header declares it"
  failures=$((failures + 1))
done < <(comm -23 "$prefix/c_functions.txt" "$prefix/declared.txt")

count=$(wc -l <"$prefix/functions.txt")
test "$count" -gt 100 || { echo "only $count declarations found"; exit 1; }
echo "$count functions, $(wc -l <"$prefix/variables.txt") variables; $failures failures"
test "$failures" -eq 0
