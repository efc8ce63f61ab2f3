#!/usr/bin/env bash
# Builds an optimised copy and runs the benchmarks. Figures go to stdout.
#   bench/run.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target druvelle bench_windows >/dev/null
runtime=$(mktemp -d) && chmod 700 "$runtime"
echo "== in-process, offscreen"
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen build-bench/bench/bench_windows
echo "== in-process, Xvfb"
XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1280x1024x24" build-bench/bench/bench_windows
echo "== whole program, Xvfb"
python3 bench/startup.py build-bench/src/druvelle "$runs"
rm -rf "$runtime"
