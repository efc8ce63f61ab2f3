#!/usr/bin/env bash
# Builds an optimised copy and runs the soak: 1000 consultation / Back cycles
# in one process, offscreen and under Xvfb, with the resident memory along
# the way. A benchmark, not a test: figures go to stdout.
#   bench/soak.sh [cycles]
set -euo pipefail
cd "$(dirname "$0")/.."
cycles=${1:-1000}
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target soak >/dev/null
runtime=$(mktemp -d) && chmod 700 "$runtime"
config=$(mktemp -d)
trap 'rm -rf "$runtime" "$config"' EXIT
echo "== offscreen"
XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=offscreen build-bench/bench/soak "$cycles"
echo "== Xvfb"
XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$config xvfb-run -a -s "-screen 0 1280x1024x24" build-bench/bench/soak "$cycles"
