#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers
#
# Builds the Debian package, unpacks it into a throwaway root with dpkg -x (or installs it on
# this machine with dpkg -i when --install is given), and runs the installed verbix-cli from
# another folder, where it must find the installed word files by itself.
#
#   tools/package.sh [--install] [--build-dir DIR]
set -euo pipefail

install=0
build_dir=build
while [ $# -gt 0 ]; do
    case $1 in
    --install) install=1 ;;
    --build-dir) build_dir=$2; shift ;;
    --build-dir=*) build_dir=${1#*=} ;;
    -h | --help) sed -n '3,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "package.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

cd "$(dirname "$0")/.."
source=$PWD
source scripts/ensure-deps.sh
verbix_ensure_deps
verbix_build "$build_dir"
cmake --build "$build_dir" --target package
build_dir=$(cd "$build_dir" && pwd)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
deb="$build_dir/verbix_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "package.sh: $deb was not made" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package.sh: $*" >&2; exit 1; }

# What the installed program must find: the same answers as the built one on data/.
expected_info=$("$build_dir/src/verbix-cli" --data "$source/data" info)
expected_pattern=$("$build_dir/src/verbix-cli" --data "$source/data" pattern 'c+s+')
# The optional files beside them: the categories and the meanings.
expected_extra=$("$build_dir/src/verbix-cli" --data "$source/data" query 'c+s+' --pos v &&
    "$build_dir/src/verbix-cli" --data "$source/data" describe 'mora (sg)' --meanings)

# Runs an installed verbix-cli from an empty folder, with the given XDG_DATA_DIRS.
check_cli() {
    local cli=$1 xdg=$2 where=$3
    mkdir -p "$work/elsewhere"
    local info pattern
    info=$(cd "$work/elsewhere" && XDG_DATA_DIRS=$xdg "$cli" info) ||
        fail "$where: verbix-cli info failed"
    pattern=$(cd "$work/elsewhere" && XDG_DATA_DIRS=$xdg "$cli" pattern 'c+s+') ||
        fail "$where: verbix-cli pattern failed"
    [ "$info" = "$expected_info" ] || fail "$where: info printed \"$info\""
    [ "$pattern" = "$expected_pattern" ] || fail "$where: pattern printed other words"
    local extra
    extra=$(cd "$work/elsewhere" && XDG_DATA_DIRS=$xdg "$cli" query 'c+s+' --pos v 2>"$work/err" &&
        XDG_DATA_DIRS=$xdg "$cli" describe 'mora (sg)' --meanings 2>>"$work/err") ||
        fail "$where: verbix-cli query --pos or describe --meanings failed"
    [ "$extra" = "$expected_extra" ] && [ ! -s "$work/err" ] ||
        fail "$where: the categories or the meanings were not found beside the word files"
    echo "$where: verbix-cli info, pattern, query --pos and describe --meanings found the installed files"
}

if [ "$install" -eq 1 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo dpkg -i "$deb" || fail "dpkg -i failed; 'apt-get -f install' adds missing dependencies"
    check_cli /usr/bin/verbix-cli "$work/nothing" "installed in /usr"
    man -w verbix-cli >/dev/null || fail "man does not find verbix-cli(1)"
    root=""
else
    root="$work/root"
    dpkg -x "$deb" "$root"
    for file in usr/bin/verbix usr/bin/verbix-cli \
        usr/share/verbix/verbix2.voc usr/share/verbix/verbix2.ana usr/share/verbix/bisensi.txt \
        usr/share/verbix/verbix2.frq usr/share/verbix/verbix2.cat usr/share/verbix/bisensi.sig \
        usr/share/verbix/verbix-help.html \
        usr/share/applications/io.github.verbix.VerBix.desktop \
        usr/share/metainfo/io.github.verbix.VerBix.metainfo.xml \
        usr/share/icons/hicolor/scalable/apps/io.github.verbix.VerBix.svg \
        usr/share/icons/hicolor/256x256/apps/io.github.verbix.VerBix.png \
        usr/share/man/man1/verbix.1.gz usr/share/man/man1/verbix-cli.1.gz \
        usr/share/doc/verbix/copyright; do
        [ -f "$root/$file" ] || fail "the package lacks /$file"
    done
    # The data folder beside the binary, with no XDG folder to fall back on.
    check_cli "$root/usr/bin/verbix-cli" "$work/nothing" "unpacked in a throwaway root"
    # A binary elsewhere finds the same folder through XDG_DATA_DIRS.
    mkdir -p "$work/bin"
    cp "$root/usr/bin/verbix-cli" "$work/bin/"
    check_cli "$work/bin/verbix-cli" "$work/nothing:$root/usr/share" "through XDG_DATA_DIRS"
    appstreamcli validate-tree --no-net "$root" >/dev/null ||
        fail "appstreamcli validate-tree finds faults in the unpacked tree"
fi

# The desktop program, started from another folder, reads the installed word files. It runs
# until stopped, so its file opens tell what it found.
gui_root=${root:-}
if ! strace -o /dev/null true 2>/dev/null; then
    echo "strace cannot trace here (ptrace not allowed): the desktop program goes unchecked"
else
    (cd "$work" && XDG_DATA_DIRS="$work/nothing" QT_QPA_PLATFORM=offscreen \
        timeout 5 strace -f -e trace=openat -o "$work/gui-opens" "$gui_root/usr/bin/verbix" \
        >/dev/null 2>&1) || true
    for name in verbix2.voc verbix2.ana bisensi.txt; do
        grep -q "\"$gui_root/usr/share/verbix/$name\", O_RDONLY.* = [0-9]" "$work/gui-opens" ||
            fail "the installed verbix did not read $gui_root/usr/share/verbix/$name"
    done
    echo "the installed verbix read the installed word files"
fi

echo
echo "package: $deb"
echo "size: $(stat -c %s "$deb") bytes; installed size: $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "depends: $(dpkg-deb -f "$deb" Depends)"
