#!/usr/bin/env bash
# Installs whichever of the Debian packages the build needs are missing, plus the ones named as
# arguments (a sanitizer's or fuzzer's compiler, say).
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev
  libglm-dev libbullet-dev nlohmann-json3-dev libcpp-httplib-dev libspdlog-dev libstb-dev libssl-dev
  fonts-dejavu-core xvfb xauth mesa-utils xdotool
  libgtest-dev libgmock-dev libbenchmark-dev
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  if [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done
if ((${#missing[@]} > 0)); then
  as_root=()
  if ((EUID != 0)); then as_root=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
