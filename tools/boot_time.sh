#!/usr/bin/env bash
# How fast a windowed start gets going. Starts the game RUNS times (5 by default) in a 540 x 960
# window on a virtual display of its own, each time from a fresh data folder with the consent
# answered, and gives the seconds from starting the process to
#   first_frame  its first frame on screen: the "First frame presented" debug line,
#   menu         the menu taking taps: the "Menu takes taps" debug line,
#   tap          the first tap that starts the level: from the process start, a tap every
#                TAP_MS milliseconds (50 by default) at the middle of the window, until the
#                game answers one with "from Menu to PreGameplay"; the figure is the lift of that
#                tap (a tap counts as the finger lifts), up to TAP_MS after the menu took taps,
# then the median and the range of each. Goals: the first frame within 0.25 s; the menu within
# the start-up's own waits (0.3 s of game time) plus 0.15 s, that is 0.45 s.
#   tools/boot_time.sh [RUNS]                      # build/src/trooptrail, built first
#   GAME=/path/to/trooptrail tools/boot_time.sh 5  # that binary as it is
#   taskset -c 3 tools/boot_time.sh                # on one core
# Each log line is stamped as it arrives, against a clock read just before the process starts.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-5}"
tap_ms="${TAP_MS:-50}"
if [[ -z "${GAME:-}" ]]; then
  "$root/tools/setup.sh" trooptrail >/dev/null
  GAME="$root/build/src/trooptrail"
fi
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (tools/install_packages.sh installs it)" >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb=""
game=""
cleanup() {
  [[ -n "$game" ]] && kill "$game" 2>/dev/null || true
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 500); do [[ -s "$work/display" ]] && break; sleep 0.01; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
export SDL_AUDIODRIVER=dummy

# Each line of stdin with the wall clock at its arrival in front.
stamp() {
  while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done
}
# Seconds from $start to the arrival of the first line of $log holding $1; "-" when none did.
since_start() {
  awk -v start="$start" -v text="$1" 'index($0, text) { printf "%.3f", $1 - start; found = 1; exit }
                                      END { if (!found) printf "-" }' "$log"
}

printf '%-4s %12s %8s %8s\n' run first_frame menu tap
results="$work/results"
for run in $(seq "$runs"); do
  log="$work/log$run"
  taps="$work/taps$run"
  : >"$taps"
  mkfifo "$work/stderr$run"
  stamp <"$work/stderr$run" >"$log" &
  reader=$!
  start=$EPOCHREALTIME
  "$GAME" --consent agree --window 540x960 --data-dir "$work/data$run" --log-level debug --seconds 20 \
    >/dev/null 2>"$work/stderr$run" &
  game=$!
  while kill -0 "$game" 2>/dev/null && ! grep -q "from Menu to PreGameplay" "$log" 2>/dev/null; do
    pressed=$EPOCHREALTIME
    # The game centres its window on the screen, so the screen's middle is the window's. (A
    # search for the window by its name now and then finds nothing for a whole run.)
    timeout 1 xdotool mousemove 540 960 mousedown 1 >/dev/null 2>&1 || true
    sleep 0.02
    # Stamped as it is sent: the game may answer before xdotool has even exited.
    lifted=$EPOCHREALTIME
    timeout 1 xdotool mouseup 1 >/dev/null 2>&1 || true
    echo "$pressed $lifted" >>"$taps"
    sleep "$(awk -v ms="$tap_ms" 'BEGIN { printf "%.3f", ms / 1000 - 0.02 }')"
  done
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
  wait "$reader"
  first_frame="$(since_start "First frame presented")"
  menu="$(since_start "Menu takes taps")"
  # The tap answered is the last one released before the answer arrived.
  answered="$(awk -v text="from Menu to PreGameplay" 'index($0, text) { print $1; exit }' "$log")"
  tap="-"
  if [[ -n "$answered" ]]; then
    tap="$(awk -v start="$start" -v answered="$answered" '$2 < answered { lift = $2 }
                                                          END { if (lift) printf "%.3f", lift - start; else printf "-" }' "$taps")"
  fi
  printf '%-4s %12s %8s %8s\n' "$run" "$first_frame" "$menu" "$tap"
  echo "$first_frame $menu $tap" >>"$results"
done

# Median [min..max] of column $1 over the runs that gave it.
summary() {
  awk -v c="$1" '$c != "-" { print $c }' "$results" | sort -n |
    awk '{ v[NR] = $1 } END { if (!NR) { printf "-"; exit }
         m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
         printf "%.3f [%.3f..%.3f]", m, v[1], v[NR] }'
}
echo "median [min..max], seconds from the process start:"
echo "  first frame  $(summary 1)   (goal 0.25)"
echo "  menu         $(summary 2)   (goal 0.45)"
echo "  first tap    $(summary 3)   (taps every ${tap_ms} ms)"
