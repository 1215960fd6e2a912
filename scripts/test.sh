#!/usr/bin/env bash
# Builds the project and runs its tests. Usage: scripts/test.sh [PRESET], by default release.
set -euo pipefail
source "$(dirname "$0")/common.sh"

preset=${1:-release}
install_missing_packages
build "$preset"
cd "$root"
ctest --preset "$preset" --parallel "$(nproc)"
