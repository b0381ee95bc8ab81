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

# A compiler launcher (ccache) that is not installed would leave the folder
# unable to configure or build: it is dropped, whether it comes from the
# environment, the options or the folder's cache, and the build goes on
# without it.
missing_launcher() { [ -n "$1" ] && ! command -v "${1%%;*}" >/dev/null 2>&1; }
for lang in C CXX; do
  variable=CMAKE_${lang}_COMPILER_LAUNCHER
  if missing_launcher "${!variable:-}"; then
    echo "build.sh: ${!variable} is not installed; building without it" >&2
    unset "$variable"
  fi
  kept=()
  for option in ${options[@]+"${options[@]}"}; do
    case "$option" in
    -D"$variable"=* | -D"$variable":*=*)
      if missing_launcher "${option#*=}"; then
        echo "build.sh: ${option#*=} is not installed; building without it" >&2
        continue
      fi
      ;;
    esac
    kept+=("$option")
  done
  options=(${kept[@]+"${kept[@]}"})
  cached=$(sed -n "s/^$variable:[A-Z]*=//p" "$dir/CMakeCache.txt" 2>/dev/null || true)
  if missing_launcher "$cached"; then
    echo "build.sh: $cached, kept in $dir, is not installed; building without it" >&2
    options+=("-U$variable")
  fi
done
cmake -S . -B "$dir" -G Ninja ${options[@]+"${options[@]}"} >/dev/null
cmake --build "$dir" --parallel "$(nproc)" ${targets[@]+"${targets[@]}"}
