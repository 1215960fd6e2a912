#!/usr/bin/env bash
# Runs clang-tidy over the given source files, or over all of them.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing_packages
# The build writes the compilation database and the generated headers.
build release
cd "$root"
{ if (($#)); then printf '%s\n' "$@"; else sources | grep '\.cpp$'; fi; } |
    xargs -P "$(nproc)" -n 1 clang-tidy -p build/release --quiet 2> >(grep -v 'warnings\? generated' >&2)
