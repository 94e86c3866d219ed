#!/usr/bin/env bash
# Runs clang-tidy over the whole project, or over the files that match the given patterns.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-tidy
cmake --preset release --log-level=WARNING >/dev/null
run-clang-tidy -quiet -p build/release -j "${JOBS:-$(nproc)}" -extra-arg=-Wno-unknown-warning-option "$@"
