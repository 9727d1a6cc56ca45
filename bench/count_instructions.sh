#!/usr/bin/env bash
# Counts the instructions each step of the suite executes, per call, under callgrind: repeatable
# where timings on a busy machine are not.
#
#   bench/count_instructions.sh <build-dir> <library-folder> [runs]
#
# Make the folder with <build-dir>/bench/bench_make_library first. The profile stays in
# <build-dir>/callgrind/ for callgrind_annotate or kcachegrind.
set -euo pipefail
build=$1 folder=$2 runs=${3:-3}
out=$build/callgrind
mkdir -p "$out"
valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
  "$build/bench/bench_suite" --runs "$runs" "$folder" >"$out/suite.txt" 2>"$out/valgrind.txt"
callgrind_annotate --inclusive=yes --tree=caller --threshold=100 "$out/callgrind.out" >"$out/tree.txt"

# In the caller tree each function's block lists its callers ("< ... (5x)") above its own line
# ("* function"); inclusive instructions over the calls gives the cost of one call. A step whose
# handler is a lambda counts its calls at the function named third (Qt also calls a lambda's
# slot object to destroy it).
steps=(
  "opening Practice|PracticeWindow::PracticeWindow("
  "choosing a type|QtPrivate::QFunctorSlotObject<PracticeWindow::addTypeOptions()|PracticeSession::chooseType("
  "Show Problem|PracticeWindow::showProblem()"
  "Check Answer|PracticeWindow::checkAnswer()"
  "Show Answer|PracticeWindow::showAnswer()"
  "opening Self Test|SelfTestWindow::SelfTestWindow("
  "Self Test Start|SelfTestWindow::start()"
  "Self Test question|SelfTestWindow::showProblem()"
)
printf '%-24s %16s %8s\n' step instructions calls
for step in "${steps[@]}"; do
  IFS='|' read -r name function counted <<<"$step"
  awk -v name="$name" -v fn="$function" -v counted="${counted:-$function}" '
    /^$/ { calls = 0; next }
    /  < / {
      if (match($0, /\([0-9,]+x\)/)) { n = substr($0, RSTART + 1, RLENGTH - 3); gsub(",", "", n); calls += n }
      next
    }
    /  \* / && total == "" && index($0, ":" fn) { total = $1; gsub(",", "", total) }
    /  \* / && made == "" && index($0, ":" counted) { made = calls }
    END { if (made > 0) printf "%-24s %16.0f %8d\n", name, total / made, made }' "$out/tree.txt"
done
