#!/usr/bin/env bash
# Builds the fuzz targets and replays their corpus, or fuzzes one. Usage: scripts/fuzz.sh [TARGET SECONDS]
# The targets are the folders in fuzz/corpus. New inputs, and those that fail, go to build/fuzz/found/TARGET.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

# run TARGET ARGUMENT...
run() {
    local inputs=("fuzz/corpus/$1")
    [[ $1 != submission ]] || inputs+=(examples -dict=fuzz/submission.dict)
    mkdir -p "build/fuzz/found/$1"
    "build/fuzz/bin/fuzz_$1" -artifact_prefix="build/fuzz/found/$1/" -timeout=60 "${@:2}" "${inputs[@]}"
}

if (($#)) && [[ $# != 2 || ! -d fuzz/corpus/$1 ]]; then
    echo "Usage: $0 [TARGET SECONDS], where TARGET is one of:" $(ls fuzz/corpus) >&2
    exit 2
fi
install_missing_packages
build fuzz
if (($#)); then
    run "$1" -max_total_time="$2" -print_final_stats=1 "build/fuzz/found/$1"
else
    for target in $(ls fuzz/corpus); do
        run "$target" -runs=0
    done
fi
