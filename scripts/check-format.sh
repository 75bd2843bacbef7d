#!/usr/bin/env bash
# Checks that every C++ file of the tree follows .clang-format; with --fix,
# reformats the files that do not.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# one run over every file; its warnings name the files off the format
mapfile -t bad < <(clang-format --dry-run "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
if [ ${#bad[@]} -gt 0 ]; then
  echo "Arquivos fora do formato (.clang-format):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  echo "Corrija com: ./scripts/check-format.sh --fix" >&2
  exit 1
fi
