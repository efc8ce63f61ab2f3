#!/usr/bin/env bash
# Sets the program against the toolkit's floor: builds optimised copies of
# both and of the paint watcher, then runs alternating pairs on one private
# Xvfb display and prints a table of medians and pairwise ratios.
#   bench/compare.sh [pairs]     (14 pairs unless told)
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-14}
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target druvelle bench_floor paintwatch >/dev/null
python3 bench/compare.py build-bench/bench/paintwatch build-bench/bench/bench_floor build-bench/src/druvelle "$pairs"
