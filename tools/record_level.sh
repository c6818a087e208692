#!/usr/bin/env bash
# An animated GIF of the bot playing one level, for the README: the game runs in a 540 x 960
# window on a virtual display with --autoplay 1 --record, and build/tools/frames_to_gif shrinks
# the pictures to 270 x 480 and plays them at F per second on one palette.
#   tools/record_level.sh [--after N | --save DATA_DIR] [--fps F] [--seconds S] [--seed N] OUT.gif
#     --after N        first let the bot play N levels headless, then record the next one
#     --save DATA_DIR  or continue from the save in DATA_DIR (copied first, never changed)
#                      without either, level 1 of a fresh game
#     --fps F          pictures per second: 10, 12, 15 (the default), 20 or 30
#     --seconds S      stop the recorded run after S seconds of play at the latest (60)
#     --seed N         the seeded game and bot (7)
# The README's picture: tools/record_level.sh --after 3 docs/pictures/level4.gif (about a minute).
# Installs what is missing and builds the game and frames_to_gif first.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
after=0 save="" fps=15 seconds=60 seed=7 out=""
usage() { sed -n '5,12p' "$0" >&2; exit 2; }
while (($# > 0)); do
  case "$1" in
    --after) after="${2:?}"; shift 2 ;;
    --save) save="${2:?}"; shift 2 ;;
    --fps) fps="${2:?}"; shift 2 ;;
    --seconds) seconds="${2:?}"; shift 2 ;;
    --seed) seed="${2:?}"; shift 2 ;;
    -*) usage ;;
    *) [[ -z "$out" ]] || usage; out="$1"; shift ;;
  esac
done
[[ -n "$out" ]] || usage
case "$fps" in 10 | 12 | 15 | 20 | 30) ;; *) echo "record_level.sh: --fps must be 10, 12, 15, 20 or 30" >&2; exit 2 ;; esac
if [[ -n "$save" && ! -d "$save" ]]; then echo "record_level.sh: no data folder $save" >&2; exit 2; fi
[[ "$after" =~ ^[0-9]+$ ]] || usage
if [[ -n "$save" && "$after" != 0 ]]; then echo "record_level.sh: --after or --save, not both" >&2; exit 2; fi
out="$(realpath -m "$out")"

"$root/tools/setup.sh" trooptrail frames_to_gif

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
if [[ -n "$save" ]]; then cp -r "$save/." "$work/data/"; fi

start=$SECONDS
if ((after > 0)); then
  "$root/build/src/trooptrail" --headless --consent agree --autoplay "$after" --seed "$seed" \
    --data-dir "$work/data" >/dev/null 2>"$work/before.log" || { tail -n 20 "$work/before.log" >&2; exit 1; }
fi
# The game steps by a fixed 1/60 s while recording, so every 60/F-th frame is a picture.
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1200x2000x24" "$root/build/src/trooptrail" \
  --consent agree --autoplay 1 --seed "$seed" --window 540x960 --data-dir "$work/data" \
  --seconds "$seconds" --record "$work/frames" --record-every $((60 / fps)) \
  >"$work/level.json" 2>"$work/game.log" || { tail -n 20 "$work/game.log" >&2; exit 1; }
echo "level: $(cat "$work/level.json")"
mkdir -p "$(dirname "$out")"
"$root/build/tools/frames_to_gif" --fps "$fps" --shrink 2 "$work/frames" "$out"
echo "done in $((SECONDS - start)) s"
