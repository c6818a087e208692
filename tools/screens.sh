#!/usr/bin/env bash
# Pictures of every screen (consent window, menu, settings, a level under way with its HUD, the
# win screen, the lose screen) at 540 x 960, 1080 x 1920 and 800 x 600, each taken by the game's
# own --screenshot in a real window on a virtual display, reached with the X pointer.
#   tools/screens.sh [OUT_FOLDER]      # screens/ by default: OUT_FOLDER/540x960/menu.png, ...
# Installs what is missing and builds the game and build/tools/screen_tour first. A screen this
# build does not have yet is reported as "missing" with the picture of where the run got to.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$root/screens}")"

"$root/tools/setup.sh" screen_tour

status=0
for size in 540x960 1080x1920 800x600; do
  echo "== $size"
  "$root/build/tools/screen_tour" "$root/build/src/trooptrail" "$out/$size" "$size" || status=1
done
exit $status
