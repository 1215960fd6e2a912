#!/usr/bin/env bash
# Builds and runs the benchmark. Its inputs stay in build/release/bench/inputs, for a profiler.
set -euo pipefail
source "$(dirname "$0")/common.sh"

{
    install_missing_packages
    build release teskbench
} >&2
cd "$root/build/release"
exec bin/teskbench bin/teskhost "$root/examples" bench/inputs
