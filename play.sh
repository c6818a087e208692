#!/usr/bin/env bash
# Sets up and builds the game, then runs it with the given arguments: ./play.sh --help
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Build output goes to stderr so the game's own stdout (--help) stays clean.
"$root/tools/setup.sh" trooptrail game_data >&2
exec "$root/build/src/trooptrail" "$@"
