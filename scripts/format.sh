#!/usr/bin/env bash
# Formats the sources in place, or with --check only says where they differ.
set -euo pipefail
source "$(dirname "$0")/common.sh"

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
cd "$root"
sources | xargs -P "$(nproc)" -n 16 clang-format "${mode[@]}"
if LC_ALL=C.UTF-8 grep -rno --include="*.cpp" --include="*.h" "^.\{121\}" form/rules tests/form/rules; then
    echo "These lines are longer than 120 columns." >&2
    exit 1
fi
