#!/usr/bin/env bash
# Builds the libFuzzer executables with clang into build-fuzz/ and runs every target for a number
# of inputs, some targets side by side; then prints inputs, coverage and time per target.
#   fuzz/campaign.sh [inputs per target (10000000)] [targets at a time (1)] [seconds per target (no limit)]
#                    [further libFuzzer flags, such as -max_len=1024]
# New inputs collect in build-fuzz/corpus/<target>, findings in build-fuzz/findings/<target>.
# Copy a finding into fuzz/corpus/<target>/ once its fault is mended, so that ctest replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10000000}
parallel=${2:-1}
seconds=${3:-0}
shift $(($# < 3 ? $# : 3))
flags=("$@")

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DQV_FUZZ=ON
cmake --build build-fuzz -j"$(nproc)" --target fuzz_targets

# The file targets write each input into a temporary folder: in memory it goes several times faster.
if [[ -w /dev/shm ]]; then
  TMPDIR=$(mktemp -d /dev/shm/quorvane-fuzz.XXXXXX)
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1

# Every target has its seed corpus folder (tst_fuzz_corpus checks that).
targets=$(ls fuzz/corpus)
run_target() {
  local target=$1
  mkdir -p "build-fuzz/corpus/$target" "build-fuzz/findings/$target"
  "build-fuzz/fuzz/fuzz_$target" "build-fuzz/corpus/$target" "fuzz/corpus/$target" -runs="$runs" \
    -max_total_time="$seconds" -timeout=10 -artifact_prefix="build-fuzz/findings/$target/" -print_final_stats=1 \
    "${flags[@]}" \
    >"build-fuzz/findings/$target.log" 2>&1
}
for target in $targets; do
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n || true; done
  echo "fuzzing $target"
  run_target "$target" &
done
wait || true

failed=0
printf '%-18s %12s %7s %7s %8s  %s\n' target inputs cov ft seconds result
for target in $targets; do
  log="build-fuzz/findings/$target.log"
  done_line=$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$log" | tail -1)
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  time=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
  result=ok
  if grep -qE '^==[0-9]+==ERROR|^SUMMARY|Property broken|ALARM|deadly signal' "$log"; then
    result="FOUND: see $log"
    failed=1
  fi
  printf '%-18s %12s %7s %7s %8s  %s\n' "$target" "${inputs:-?}" \
    "$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$done_line")" "$(sed -n 's/.*ft: \([0-9]*\).*/\1/p' <<<"$done_line")" \
    "${time:-?}" "$result"
done
exit "$failed"
