#!/usr/bin/env bash
# Installs the Debian packages that building and testing zorvic need; the
# tests of the windows under a window manager bring up a virtual screen
# (xvfb) with openbox and drive it with xdotool, xprop (x11-utils) and
# setxkbmap (x11-xkb-utils).
# Runs apt only when something is missing; uses sudo when not root.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-noto-mono
  libgtest-dev libgmock-dev libbenchmark-dev
  liberfa-dev libnova-dev
  xvfb openbox xdotool x11-utils x11-xkb-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
