#!/usr/bin/env bash
# Every view's day step beside an earlier commit's, in one run: this tree's
# benchmark and the earlier commit's (the previous one unless named) take
# turns, diagram by diagram, on one real X server, so both meet the same
# load. Each view's step is measured against its floor in the same process
# (median_x_floor, p95_x_floor); the best of the rounds of each build is
# compared, and a view whose step got more than 1.5 times slower (its
# median or its 95th percentile against the floor) fails the run:
#   bash scripts/step_compare.sh [commit] [rounds]
# CORVANEL_STEP_LIMIT sets another limit; CORVANEL_STEP_FILTER times only
# the views whose benchmark name matches it (a regular expression). The
# earlier commit is unpacked from git into build/compare/<commit>/ and its
# benchmark built once in its build/release, with the options the tests'
# builds use, so that ccache (when installed) finds what any clone's
# build/release compiled of the same sources; this tree's is built in
# build/release.
set -euo pipefail
cd "$(dirname "$0")/.."
base=$(git rev-parse --short "${1:-HEAD~1}^{commit}")
rounds=${2:-2}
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
if [ ! -x "$before/bench/corvanel_bench" ]; then
  rm -rf "$scratch"
  mkdir -p "$scratch"
  git archive "$base" | tar -x -C "$scratch"
  cmake -S "$scratch" -B "$before" -G Ninja "${options[@]}" >/dev/null
  cmake --build "$before" --parallel "$(nproc)" --target corvanel_bench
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
best = {}  # (build, view) -> [median_x_floor, p95_x_floor], the best round's each
for path in glob.glob(os.path.join(folder, "*.json")):
    build = os.path.basename(path).split(".")[0]
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            if "p95_x_floor" not in b:
                continue
            view = b["name"].removesuffix("/iterations:1")
            kept = best.setdefault((build, view), [float("inf")] * 2)
            kept[0] = min(kept[0], b["median_x_floor"])
            kept[1] = min(kept[1], b["p95_x_floor"])
views = sorted({v for _, v in best})
print(f"Each view's step as multiples of its floor, {base} -> this tree "
      "(best round of each), and the ratio after / before:")
print(f"{'view':34} {'median x floor':>16} {'p95 x floor':>16} {'median':>7} {'p95':>7}")
slower = []
for view in views:
    if ("before", view) not in best or ("after", view) not in best:
        print(f"{view:34} not timed in both builds")
        slower.append(view)
        continue
    b, a = best[("before", view)], best[("after", view)]
    ratios = [a[0] / b[0], a[1] / b[1]]
    flag = "  SLOWER" if max(ratios) > limit else ""
    if flag:
        slower.append(view)
    print(f"{view:34} {b[0]:6.2f} -> {a[0]:6.2f}  {b[1]:6.2f} -> {a[1]:6.2f}  "
          f"{ratios[0]:6.2f}  {ratios[1]:6.2f}{flag}")
if slower:
    print(f"{len(slower)} view(s) more than {limit} times slower than {base}: "
          + ", ".join(slower))
    sys.exit(1)
print(f"No view more than {limit} times slower than {base}.")
EOF
