#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop programs need (only the missing ones).
set -euo pipefail

# The compilers and build tools (clang builds the tests with the sanitizers and libFuzzer), Qt with
# what its CMake files look for, GoogleTest, and Xvfb for running the windows without a display.
packages=(
  build-essential cmake ninja-build ccache
  qt6-base-dev qt6-serialport-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev
  libgtest-dev
  clang libclang-rt-dev
  xvfb xauth
)
[ "${1:-}" = "--with-display-tools" ] && packages+=(xdotool imagemagick twm xfonts-base)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
