#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset release --log-level=WARNING ${CI:+-DZUMBARY_WERROR=ON} >/dev/null
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
