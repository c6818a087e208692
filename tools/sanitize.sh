#!/usr/bin/env bash
# Builds everything but the benchmarks with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/, then runs the whole test suite there. Any finding fails its test. JOBS caps the
# parallel compiles and tests (all cores by default).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-asan"
jobs="${JOBS:-$(nproc)}"

"$root/tools/install_packages.sh"

sanitizers="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
# g++ leaves float-to-int overflow out of "undefined"; data from outside can cause it. The
# instrumentation also makes g++ see uninitialized reads in std::regex and std::function that are
# not there.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTT_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers -Wno-maybe-uninitialized" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
cmake --build "$build" -j "$jobs"

# Every finding is fatal; children (the game under the process tests) inherit these.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
checks="abort_on_error=1:strict_string_checks=1:check_initialization_order=1"
# Processes that open an OpenGL context are checked for everything but leaks: Mesa's drivers and
# the session bus library keep allocations made once per process, some from driver modules
# unloaded before the report, which no suppression can name.
drawing="render_tests|GameProcessTest.StopsAtTheFirstLimitReached|GameProcessTest.StopSignalQuitsCleanly"
status=0
ASAN_OPTIONS="detect_leaks=1:$checks" ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" \
  -E "^($drawing)\$" || status=1
ASAN_OPTIONS="detect_leaks=0:$checks" ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" \
  -R "^($drawing)\$" || status=1
exit "$status"
