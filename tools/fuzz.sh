#!/usr/bin/env bash
# Fuzzes one target of tests/fuzz for SECONDS with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, built with clang in build-fuzz/. The checked-in corpus seeds the run
# and is never written to: new inputs go to build-fuzz/corpus/TARGET, and an input that fails is
# kept in build-fuzz/findings/TARGET and fails the script.
# Further arguments go to libFuzzer.
#   tools/fuzz.sh save_record 300
#   tools/fuzz.sh stage_loader 300 -fork=1 -ignore_crashes=1   # keeps going past findings
set -euo pipefail

if (($# < 2)); then
  echo "usage: $0 TARGET SECONDS [LIBFUZZER OPTIONS] (targets: the *_fuzz.cpp names in tests/fuzz)" >&2
  exit 2
fi
target="$1"
seconds="$2"
shift 2
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
seeds="$root/tests/fuzz/corpus/$target"
if [[ ! -f "$root/tests/fuzz/${target}_fuzz.cpp" || ! -d "$seeds" ]]; then
  echo "$0: no fuzz target $target with a corpus in tests/fuzz" >&2
  exit 2
fi

"$root/tools/install_packages.sh" clang-14 libclang-rt-14-dev

# The whole project with coverage for the fuzzer; only the fuzz target links libFuzzer's main.
# clang 14 cannot add coverage to coroutines ("Cannot represent a difference across sections"),
# so the files that hold them go uninstrumented; no reader fuzzed here is one.
mkdir -p "$build"
ignored="$build/coverage_ignorelist.txt"
# Matched at any prefix, as a compiler cache may hand the compiler relative paths.
(cd "$root" && grep -rlE --include='*.cpp' 'co_await|co_return|co_yield' src | sed 's/^/src:*/') >"$ignored"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
flags+=" -fsanitize-coverage-ignorelist=$ignored"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DTT_FUZZ=ON -DTT_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "fuzz_$target"

corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
# Files the targets write go to memory, which also spares the disk their flushes.
if [[ -d /dev/shm ]]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$findings/" "$@" "$corpus" "$seeds"
