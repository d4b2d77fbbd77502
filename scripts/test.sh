#!/usr/bin/env bash
# Builds everything from scratch and runs all tests twice: in an optimised
# build (build/) and under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize/).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
jobs=$(nproc)

rm -rf build build-sanitize
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$jobs"
(cd build && ctest --output-on-failure --parallel "$jobs")

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUADRAVOLTEX_SANITIZE=ON
cmake --build build-sanitize --parallel "$jobs"
(cd build-sanitize && ctest --output-on-failure --parallel "$jobs")
