#!/usr/bin/env bash
# Runs a check beside a CPU load of two busy workers per core (stress-ng),
# as on a machine busy with other builds. The tests wait on the states they
# expect, never on a fixed time, so a load makes them slower, not red.
#   load_check.sh orca BUILD_DIR [RUNS]  the Orca check RUNS times in a row (10)
#   load_check.sh tests                  the test command, from a clean clone of HEAD
# The load's figures (the load average before each run) are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-}
bash scripts/setup.sh test stress-ng
workers=$((2 * $(nproc)))
stress-ng --cpu "$workers" --timeout 0 >/dev/null 2>&1 &
load=$!
clone=
log=$(mktemp)
trap 'kill $load 2>/dev/null; wait $load 2>/dev/null || true; rm -f "$log"; [ -z "$clone" ] || rm -rf "$clone"' EXIT
# As the test command runs the sanitizer build's tests.
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
average() { cut -d' ' -f1-3 /proc/loadavg; }
case "$what" in
orca)
  program=${2:?the build folder, e.g. build/release}/src/corvanel
  runs=${3:-10}
  for i in $(seq "$runs"); do
    echo "== Orca check $i of $runs beside $workers workers (load $(average)) =="
    start=$(date +%s)
    if ! bash tests/app/orca_check.sh "$program" >"$log" 2>&1; then
      cat "$log"
      echo "== run $i of $runs failed (load $(average)) =="
      exit 1
    fi
    echo "   passed in $(($(date +%s) - start)) s"
  done
  echo "== $runs of $runs passed (load $(average)) =="
  ;;
tests)
  clone=$(mktemp -d)
  git clone -q . "$clone"
  echo "== The test command from a clean clone beside $workers workers (load $(average)) =="
  (cd "$clone" && bash scripts/test.sh)
  echo "== Passed (load $(average)) =="
  ;;
*)
  echo "usage: load_check.sh orca BUILD_DIR [RUNS] | load_check.sh tests" >&2
  exit 2
  ;;
esac
