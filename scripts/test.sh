#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Usage: scripts/test.sh [build-dir] [extra cmake args...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${1:-build}
shift || true

# As many compiles at once as there are cores, but no more than one per 2.5 GB
# of free memory: the heaviest compiles (the result page and its tests, under
# the sanitizers) take up to 1.8 GB each, links more, and a compiler killed
# for memory fails the whole build.
cores=$(nproc)
available_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
jobs=$(( available_kb / (2560 * 1024) ))
(( jobs > cores )) && jobs=$cores
(( jobs < 1 )) && jobs=1

# Ninja keeps the links to a few at a time (the link pool in CMakeLists.txt);
# a folder configured before keeps the generator it was made with.
generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi

# A compiler cache, when installed: a second build of unchanged sources then
# costs seconds.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

stamp() { echo "== $(date +%T) $*"; }
# The layers first: a library linking one above it, a cycle or an include
# from a lower folder into a higher one fails here, before anything builds.
stamp "layers"
python3 scripts/check-layers.py
stamp "configure $build (${jobs} jobs of ${cores} cores, $(( available_kb / 1024 )) MB free)"
# Release: without debug information the build takes about a fifth less time
# and memory; a build folder of one's own can take any type.
# Every library and test program compiles its files in batches (RC_UNITY):
# about a third of the compile time of one file at a time.
cmake -S . -B "$build" "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DRC_UNITY=ON "$@"
stamp "build $build"
cmake --build "$build" -j "$jobs"
stamp "test $build"
ctest --test-dir "$build" -j "$cores" --output-on-failure --timeout 300
stamp "done $build"
