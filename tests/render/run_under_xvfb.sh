#!/usr/bin/env bash
# Runs a program under its own virtual X server, 1080 x 1920 so a portrait window fits.
# Exits with 77, which CTest counts as skipped, only when no X server can be started.
set -uo pipefail

screen=(-s '-screen 0 1080x1920x24')
if ! command -v xvfb-run >/dev/null; then
  echo "SKIPPED: xvfb-run is not installed, so no X server can start (tools/setup.sh installs xvfb)"
  exit 77
fi
if ! xvfb-run -a "${screen[@]}" true; then
  echo "SKIPPED: xvfb-run could not start an X server"
  exit 77
fi
exec xvfb-run -a "${screen[@]}" "$@"
