#!/usr/bin/env bash
# Builds teskhost and the plug-in if need be, and runs teskhost with the given arguments.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# Standard input and output belong to teskhost.
{
    install_missing_packages
    build release teskhost | { grep -v '^ninja: no work to do' || true; }
} >&2 </dev/null
exec "$root/build/release/bin/teskhost" "$@"
