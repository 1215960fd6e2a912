# Sourced by the other scripts: the project's root, its packages and its builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local package missing=() sudo=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() (
    cd "$root"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" ${2:+--target "${@:2}"}
)

# Lists the project's own sources, one to a line.
sources() {
    (cd "$root" && find bench comp form fuzz host hostapi rulesruntime tests tools util -name '*.cpp' -o -name '*.h')
}
