#!/usr/bin/env bash
# What a cold build costs: clones a commit (HEAD by default) into a temporary
# folder, builds it with the compiler cache off, and prints the processor
# time (user + sys), the wall time and the ten slowest steps of the build.
#   scripts/build-cost.sh            # the committed HEAD
#   scripts/build-cost.sh 1dee898    # another commit, to compare
# Run it on an idle machine, or compare two commits in one run of the same
# machine: processor time varies less than wall time, but it varies.
set -euo pipefail
cd "$(dirname "$0")/.."
commit="${1:-HEAD}"
scripts/deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q --no-checkout . "$work/src"
git -C "$work/src" checkout -q "$(git rev-parse "$commit")"
cd "$work/src"
export CCACHE_DISABLE=1
/usr/bin/time -f '%U %S %e' -o "$work/time" \
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
read -r cu cs ce < "$work/time"
/usr/bin/time -f '%U %S %e' -o "$work/time" cmake --build build >/dev/null
read -r bu bs be < "$work/time"
awk -v c="$(git rev-parse --short HEAD)" -v u="$cu + $bu" -v s="$cs + $bs" -v e="$ce + $be" -v j="$(nproc)" 'BEGIN {
  split(u, a, " [+] "); u = a[1] + a[2]; split(s, a, " [+] "); s = a[1] + a[2]; split(e, a, " [+] "); e = a[1] + a[2]
  printf "commit %s, %d processors\ncold build: %.0f s of processor time (user %.0f s + sys %.0f s), %.0f s of wall time\n",
         c, j, u + s, u, s, e }'
echo "ten slowest steps:"
grep -v '^#' build/.ninja_log | awk -F'\t' '{ printf "%8.1f s  %s\n", ($2 - $1) / 1000, $4 }' | sort -rn | head -10
