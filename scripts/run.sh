#!/usr/bin/env bash
# Installs what is missing, builds the client and runs it in its console front.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target rivercast
exec build/app/rivercast "$@"
