#!/usr/bin/env bash
# Sets up a Debian machine for the game and builds it: `./dev.sh play` or `./dev.sh test`.
set -euo pipefail
cd "$(dirname "$0")"

# Liberation has the metrics of the layouts' fonts (Arial, and close to MS Sans Serif): texts fit.
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core fonts-liberation2)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}

case "${1:-}" in
play)
    install_missing
    build release
    exec ./build/release/pelorn
    ;;
test)
    install_missing
    build ci
    ctest --preset ci
    # The whole suite again under the address and undefined-behaviour sanitizers.
    build asan
    ctest --preset asan
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
