#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, with apt-get, whatever the build and the tests need and the machine lacks.
# Sourced by run.sh and test.sh.
verbix_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libicu-dev
    libbenchmark-dev fonts-dejavu-core
    desktop-file-utils appstream librsvg2-bin groff-base man-db dpkg-dev file strace
    qt6-translations-l10n poppler-utils
)

verbix_ensure_deps() {
    local missing=()
    local pkg
    for pkg in "${verbix_packages[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq "${missing[@]}"
}

# verbix_build DIR [ON|OFF]: configures and builds DIR; the second argument sets VERBIX_WERROR
# (warnings as errors: ON for the tests' build, OFF for the release build), left as DIR has it
# when not given.
verbix_build() {
    local build_dir="$1"
    local werror=()
    [ $# -ge 2 ] && werror=(-DVERBIX_WERROR="$2")
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${werror[@]}"
    cmake --build "$build_dir" --parallel "$(nproc)"
}
