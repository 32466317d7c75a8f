#!/usr/bin/env bash
# Configures and builds into the folder given (default: build), with Ninja on
# two jobs. Further arguments go to CMake, which then configures again; a
# folder configured before is only brought up to date (Ninja runs CMake again
# by itself when a CMakeLists.txt changed). BRIVO_TARGET builds one target
# only (for example brivo-paint, with its picture library) instead of all.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
if [[ ! -f $dir/build.ninja || $# -gt 0 ]]; then
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
fi
# Quiet when there is nothing to do.
cmake --build "$dir" ${BRIVO_TARGET:+--target "$BRIVO_TARGET"} -- -j2 | { grep --line-buffered -v '^ninja: no work to do\.$' || true; }
