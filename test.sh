#!/usr/bin/env bash
# Sets up and builds everything, tests and benchmarks included, then runs every test.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/setup.sh"
exec ctest --test-dir "$root/build" --output-on-failure --no-tests=error -j "$(nproc)"
