#!/usr/bin/env bash
# Installs what the tests need that is missing, checks the formatting, builds Corvanel with
# warnings as errors and runs every test headless: first the normal build,
# then the build with AddressSanitizer and UndefinedBehaviorSanitizer. The
# normal build's tests also make the Debian package, extract it into a
# scratch folder and check the installed program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Formatting (clang-format) =="
# Every tracked C++ source as the repository's .clang-format lays it out.
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "== Build and test (RelWithDebInfo) =="
bash scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANEL_WERROR=ON \
  -DCORVANEL_BUILD_TESTS=ON -DCORVANEL_BUILD_BENCH=ON
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== Build and test (AddressSanitizer + UndefinedBehaviorSanitizer) =="
bash scripts/build.sh build/asan -DCMAKE_BUILD_TYPE=Debug -DCORVANEL_SANITIZE=ON -DCORVANEL_WERROR=ON \
  -DCORVANEL_BUILD_TESTS=ON
# Qt's own libraries keep caches alive until exit; leak reports there are
# not ours, so leak checking stays off. Any other error halts the test.
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build/asan --output-on-failure -j "$jobs"
