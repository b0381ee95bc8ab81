#!/usr/bin/env bash
# Configures and builds one build tree:
#   build.sh <dir> [cmake options...] [-- targets...]
# Without targets it builds everything: the program, its pictures and
# documents, the tests and the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
[ $# -gt 0 ] && shift
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
