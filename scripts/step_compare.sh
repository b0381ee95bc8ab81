#!/usr/bin/env bash
# Every view's day step beside an earlier commit's, in one run: this tree's
# benchmark and the earlier commit's (the previous one unless named) take
# turns, diagram by diagram, round by round (the order swapped each round),
# on one real X server, so both meet the same load. Both builds time the
# step with this tree's benchmark code where the earlier tree builds it, so
# both are measured the same way. Each view's step is measured against its
# floor in the same process (median_x_floor, p95_x_floor), and in the
# thread's processor time (step_cpu_median_ms, step_cpu_p95_ms), which a
# busy machine stretches far less than the wall clock. A view fails the run
# when its step got more than 1.5 times slower by either measure: the best
# round of each build in processor time (median or 95th percentile), or
# against the floor in every round (median or 95th percentile), so that a
# load spike in one round flags nothing while a real slowdown, seen in
# each, does:
#   bash scripts/step_compare.sh [commit] [rounds]
# Three rounds unless told. CORVANEL_STEP_LIMIT sets another limit;
# CORVANEL_STEP_FILTER times only the views whose benchmark name matches it
# (a regular expression). The earlier commit is unpacked from git into
# build/compare/<commit>/ and its benchmark built in its build/release,
# with the options the tests' builds use, so that ccache (when installed)
# finds what any clone's build/release compiled of the same sources; this
# tree's is built in build/release.
set -euo pipefail
cd "$(dirname "$0")/.."
base=$(git rev-parse --short "${1:-HEAD~1}^{commit}")
rounds=${2:-3}
limit=${CORVANEL_STEP_LIMIT:-1.5}
filter=${CORVANEL_STEP_FILTER:-.}
bash scripts/setup.sh test xvfb openbox x11-utils

options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANEL_WERROR=ON -DCORVANEL_BUILD_TESTS=ON
  -DCORVANEL_BUILD_BENCH=ON)
command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
after=build/release
bash scripts/build.sh $after "${options[@]}" -- corvanel_bench
scratch=build/compare/$base
before=$scratch/build/release
# Rebuilt when this tree's benchmark code changed since the last build.
stamp=$(sha1sum bench/paint_bench.cpp | cut -d' ' -f1)
if [ ! -x "$before/bench/corvanel_bench" ] || [ "$(cat "$scratch/.bench" 2>/dev/null)" != "$stamp" ]; then
  rm -rf "$scratch"
  mkdir -p "$scratch"
  git archive "$base" | tar -x -C "$scratch"
  cmake -S "$scratch" -B "$before" -G Ninja "${options[@]}" >/dev/null
  cp "$scratch/bench/paint_bench.cpp" "$scratch/bench/paint_bench.cpp.own"
  cp bench/paint_bench.cpp "$scratch/bench/paint_bench.cpp"
  if cmake --build "$before" --parallel "$(nproc)" --target corvanel_bench >"$scratch/build.log" 2>&1
  then
    rm -f "$scratch/.own"
  else
    # The earlier tree lacks what this benchmark uses: its own then, whose
    # figures compare only where the two measure alike.
    cp "$scratch/bench/paint_bench.cpp.own" "$scratch/bench/paint_bench.cpp"
    cmake --build "$before" --parallel "$(nproc)" --target corvanel_bench
    touch "$scratch/.own"
  fi
  echo "$stamp" >"$scratch/.bench"
fi
if [ -e "$scratch/.own" ]; then
  echo "$base does not build this tree's benchmark: timed with its own" >&2
fi

source scripts/display.sh
results=$(mktemp -d)
trap 'stop_display; rm -rf "$results"' EXIT
start_display 1280x900
export CORVANEL_ZOOM=100

# The views both builds time, by diagram.
views() {
  "$1/bench/corvanel_bench" --benchmark_list_tests 2>/dev/null | grep '/step/' |
    sed 's|/iterations:[0-9]*$||' | grep -E -- "$filter"
}
common=$(comm -12 <(views $before | sort) <(views $after | sort))
[ -n "$common" ] || { echo "no view step in common with $base" >&2; exit 1; }
diagrams=$(cut -d/ -f1 <<<"$common" | sort -u)

run() {  # build, label, diagram, round
  local pattern
  # The diagram's floor first: a window manager maps the window a while
  # after it is shown, and a benchmark that does not wait for that would
  # time its first steps on a window that shows nothing.
  pattern="^($3/floor\$|$(grep "^$3/" <<<"$common" | sed 's/[.]/[.]/g' | paste -sd'|'))(/|\$)"
  "$1/bench/corvanel_bench" --benchmark_filter="$pattern" --benchmark_min_time=0.05 \
    --benchmark_format=json \
    >"$results/$2.$3.$4.json" 2>/dev/null
}
for ((round = 1; round <= rounds; round++)); do
  for diagram in $diagrams; do
    echo "round $round of $rounds: $diagram" >&2
    if ((round % 2)); then
      run $before before "$diagram" "$round"
      run $after after "$diagram" "$round"
    else
      run $after after "$diagram" "$round"
      run $before before "$diagram" "$round"
    fi
  done
done

python3 - "$results" "$base" "$limit" <<'EOF'
import glob, json, os, sys

folder, base, limit = sys.argv[1], sys.argv[2], float(sys.argv[3])
timed = {}  # (build, view) -> {round: the benchmark's figures}
for path in glob.glob(os.path.join(folder, "*.json")):
    build, _, round_ = os.path.basename(path).removesuffix(".json").split(".")
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            if "p95_x_floor" not in b:
                continue
            view = b["name"].removesuffix("/iterations:1")
            timed.setdefault((build, view), {})[int(round_)] = b
views = sorted({v for _, v in timed})
wall = ["median_x_floor", "p95_x_floor"]
cpu = ["step_cpu_median_ms", "step_cpu_p95_ms"]


def best(runs, measure):
    return min(r[measure] for r in runs.values())


print(f"Each view's step, {base} -> this tree. Against the floor: the best round of each, "
      "and after / before in the round where that was least. In processor time (ms): the "
      "best round of each, and after / before.")
print(f"{'view':28} {'median x floor':>14} {'p95 x floor':>14} {'ratio':>5} {'p95':>5}"
      f" {'cpu median':>14} {'ratio':>5} {'p95':>5}")
slower = []
for view in views:
    b, a = timed.get(("before", view)), timed.get(("after", view))
    if not b or not a:
        print(f"{view:28} not timed in both builds")
        slower.append(view)
        continue
    # Slower in every round, each round's pair timed in the same minutes.
    rounds = sorted(set(a) & set(b))
    ratios = [min(a[r][m] / b[r][m] for r in rounds) for m in wall]
    line = (f"{view:28} {best(b, wall[0]):5.2f} -> {best(a, wall[0]):5.2f} "
            f"{best(b, wall[1]):5.2f} -> {best(a, wall[1]):5.2f} "
            f"{ratios[0]:5.2f} {ratios[1]:5.2f}")
    # An earlier benchmark that does not count processor time.
    if all(m in r for m in cpu for runs in (a, b) for r in runs.values()):
        cpuRatios = [best(a, m) / best(b, m) for m in cpu]
        ratios += cpuRatios
        line += (f" {best(b, cpu[0]):5.3f} -> {best(a, cpu[0]):5.3f} "
                 f"{cpuRatios[0]:5.2f} {cpuRatios[1]:5.2f}")
    if max(ratios) > limit:
        slower.append(view)
        line += "  SLOWER"
    print(line)
if slower:
    print(f"{len(slower)} view(s) more than {limit} times slower than {base}: "
          + ", ".join(slower))
    sys.exit(1)
print(f"No view more than {limit} times slower than {base}.")
EOF
