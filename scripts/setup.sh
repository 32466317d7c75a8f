#!/usr/bin/env bash
# Installs what building, running and testing Brivo Paint needs on Debian 12.
# Runs as root, or through sudo when it is available.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins qt6-qpa-plugins
  # the generator records the program's icon as SVG
  qt6-svg-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgif-dev libturbojpeg0-dev libbenchmark-dev
  fonts-dejavu-core fonts-comic-neue fonts-lobstertwo fonts-comfortaa fonts-sil-andika
  # the tests' independent decoder; its metafile coder draws text in the URW fonts
  imagemagick libmagickcore-6.q16-6-extra fonts-urw-base35
  # libjpeg-turbo's own programs: the JPEG tests decode with djpeg, the
  # benchmark compares with cjpeg; the saved web page is checked in Chromium
  libjpeg-turbo-progs chromium
  # the desktop's own checkers of the desktop entry and the AppStream file
  desktop-file-utils appstream
  # the install test draws the SVG icon as GNOME does
  librsvg2-bin
  # the Debian package: cpack finds the runtime dependencies with these
  dpkg-dev file
)

# One look-up for all: this runs before every start of the program.
# (dpkg-query fails when some of them are not known at all.)
installed=" $({ dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' "${packages[@]}" 2>/dev/null || true; } |
  awk '/^ii/ { printf "%s ", $2 }') "
missing=()
for p in "${packages[@]}"; do
  [[ $installed == *" $p "* ]] || missing+=("$p")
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
