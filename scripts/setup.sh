#!/usr/bin/env bash
# Installs what building, running and testing Brivo Paint needs on Debian 12.
# Runs as root, or through sudo when it is available.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins qt6-qpa-plugins
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgif-dev libturbojpeg0-dev libbenchmark-dev
  fonts-dejavu-core fonts-comic-neue fonts-lobstertwo fonts-comfortaa fonts-sil-andika
  # the tests' independent decoder; its metafile coder draws text in the URW fonts
  imagemagick libmagickcore-6.q16-6-extra fonts-urw-base35
  # libjpeg-turbo's own programs: the JPEG tests decode with djpeg, the
  # benchmark compares with cjpeg; the saved web page is checked in Chromium
  libjpeg-turbo-progs chromium
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "setup: run as root or install sudo" >&2; exit 1; }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
