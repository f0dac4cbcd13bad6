#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the helpers need; skips what is present.
set -eu
pkgs=(build-essential cmake pkg-config ca-certificates libarchive-dev
      libsdl2-dev libpng-dev zlib1g-dev libgtest-dev
      xfonts-base xvfb xauth xdotool x11-utils imagemagick xterm openbox
      zip unzip arj unrar-free lhasa nano hexedit clang-format
      clang libclang-rt-14-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
