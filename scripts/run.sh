#!/usr/bin/env bash
# Installs what is missing, builds the program and its picture library (only
# what changed; nothing when the build is up to date), and starts Brivo Paint.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BRIVO_TARGET=brivo-paint scripts/build.sh build
exec build/brivo-paint
