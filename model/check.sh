#!/usr/bin/env bash
# Checks a Promela model of the library's lock with spin, exploring every state:
#   model/check.sh <model.pml> holds|refuted [spin options, such as -DTOKENS=6]
# "holds": no state breaks the model's assertion. "refuted": the checker finds one, and the steps
# that lead there are printed.
set -euo pipefail
model=$(realpath "$1")
expect=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$model" model.pml
spin "$@" -a model.pml >/dev/null
gcc -O2 -DSAFETY -DCOLLAPSE -DMEMLIM=4096 -o pan pan.c
./pan -m10000000 >result.txt 2>&1 || true
grep -E 'errors:|states, stored|elapsed time|assertion violated' result.txt
if grep -qE 'max search depth too small|out of memory|pan: reached -DMEMLIM' result.txt; then
  echo "the search did not cover every state" >&2
  exit 1
fi
errors=$(sed -n 's/.*errors: \([0-9]*\).*/\1/p' result.txt)
case "$expect" in
  holds) [[ "$errors" == 0 ]] ;;
  refuted)
    [[ "$errors" != 0 ]] && grep -q 'assertion violated' result.txt || exit 1
    echo "steps to two holders:"
    spin -t -p model.pml | grep -E 'proc +[0-9]+ \(Computer' | sed 's/^ *[0-9]*: *//' | tail -40 ;;
  *) echo "usage: $0 <model.pml> holds|refuted [spin options]" >&2; exit 2 ;;
esac
