#!/usr/bin/env bash
# Counts the instructions of one timed step of each measurement of the suite, repaint included,
# under callgrind: repeatable where timings on a busy machine are not.
#
#   bench/count_instructions.sh <build-dir> <library-folder> [runs]
#
# Make the folder with <build-dir>/bench/bench_make_library first. Only the timed steps are
# counted (timedStep in MedianTime.cpp), and the profile is written out before each report line,
# so the n-th profile holds the n-th measurement. The profiles stay in <build-dir>/callgrind/.
set -euo pipefail
build=$1 folder=$2 runs=${3:-3}
out=$build/callgrind
rm -rf "$out" && mkdir -p "$out"
valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
  --toggle-collect='*timedStep*' --dump-before='report(*' \
  "$build/bench/bench_suite" --runs "$runs" "$folder" >"$out/suite.txt" 2>"$out/valgrind.txt"

printf '%-40s %14s\n' "instructions per step" "$(basename "$folder")"
n=0
grep ' median ' "$out/suite.txt" | sed 's/ *median .*//; s/ (ms)$//' | while read -r what; do
  n=$((n + 1))
  total=$(sed -n 's/^totals: //p' "$out/callgrind.out.$n")
  printf '%-40s %14d\n' "$what" $((total / runs))
done
