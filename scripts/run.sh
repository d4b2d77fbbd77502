#!/usr/bin/env bash
# Builds the program in Release into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUADRAVOLTEX_BENCHMARKS=OFF
cmake --build build --parallel "$(nproc)"
exec build/quadravoltex "$@"
