#!/usr/bin/env bash
# The reference in docs/reference/ is what scripts/reference.py makes of the
# headers today, every entry point and argument is described, and the
# generator sees every declaration the compiler sees in either build.
#   reference_current.sh <source dir> <python3> <C compiler>
set -euo pipefail
source_dir=$1
python=$2
compiler=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
if ! "$python" "$source_dir/scripts/reference.py" --out "$scratch/reference"; then
  echo "undescribed entry points or arguments (above)"
  failures=$((failures + 1))
fi
if ! diff -ru "$source_dir/docs/reference" "$scratch/reference" >"$scratch/diff.txt"; then
  echo "docs/reference is stale; run scripts/reference.py. Differences:"
  head -40 "$scratch/diff.txt"
  failures=$((failures + 1))
fi

# Functions as the compiler reads the headers for each build (the Windows
# build's branches need no Windows header), and the extern variables.
echo '#include <halvex.h>' >"$scratch/all.c"
for build in -U_WIN32 -D_WIN32; do
  "$compiler" $build -I"$source_dir/include" -fsyntax-only -aux-info "$scratch/aux$build.txt" \
    "$scratch/all.c"
  grep -F "$source_dir/include/" "$scratch/aux$build.txt" | sed -E 's| \(.*||; s|.*[ *]||'
  "$compiler" $build -I"$source_dir/include" -E -P "$scratch/all.c" |
    sed -nE 's/^extern [^(]*[ *]([A-Za-z_][A-Za-z0-9_$]*)(\[\])?;$/\1/p'
done | sort -u >"$scratch/declared.txt"
"$python" "$source_dir/scripts/reference.py" --names >"$scratch/generated.txt"
while read -r name; do
  echo "MISSING  $name is declared but has no entry in the reference"
  failures=$((failures + 1))
done < <(comm -23 "$scratch/declared.txt" "$scratch/generated.txt")

count=$(wc -l <"$scratch/declared.txt")
test "$count" -gt 100 || { echo "only $count declarations found"; exit 1; }
echo "$count entry points; $failures failures"
test "$failures" -eq 0
