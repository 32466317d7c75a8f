#!/usr/bin/env bash
# Installs what is missing, builds everything and makes the Debian package
# build/brivo-paint_VERSION-1_ARCH.deb, whose dependencies are the Debian
# packages the program needs at run time. Install it with
#   sudo apt-get install ./build/brivo-paint_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
cd build
cpack -G DEB
