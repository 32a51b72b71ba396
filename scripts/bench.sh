#!/usr/bin/env bash
# Builds and runs the benchmark: korvane_bench [rows], a million rows by default.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target korvane_bench
QT_QPA_PLATFORM=offscreen build/bench/korvane_bench "$@"
