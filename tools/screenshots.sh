#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers
#
# Screenshots of VerBix for docs/: starts the program on the shipped word files under a
# virtual X display (Xvfb), runs a search on each page with the keyboard, as a user would,
# and writes one PNG per page to docs/. Installs what it needs (xvfb, xdotool, imagemagick)
# with apt-get when the machine lacks it, and builds the program if it is not built.
#
#   tools/screenshots.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-deps.sh
verbix_ensure_deps xvfb xdotool imagemagick

build_dir="${1:-build}"
if [ ! -x "$build_dir/src/verbix" ]; then
    if [ -f "$build_dir/build.ninja" ]; then
        cmake --build "$build_dir" --target verbix
    else
        verbix_build "$build_dir"
    fi
fi
program="$(cd "$build_dir/src" && pwd)/verbix"
out="$(pwd)/docs"
mkdir -p "$out"

# A free display number, so a desktop or another run is left alone.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb_pid=$!
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

# The program as a user starts it: from the folder of the word files, on the X display.
(cd data && exec env QT_QPA_PLATFORM=xcb "$program") &
app_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Verbix [0-9.]+$' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 1

shot() { # shot NAME: the main window as it stands, menu bar included
    sleep "${2:-1}"
    import -window "$window" "$out/$1.png"
    echo "docs/$1.png"
}
search() { # search TEXT [WAIT]: types TEXT in the page's input box and presses Enter
    xdotool type --delay 20 "$1"
    xdotool key Return
}
next_page() { # Ctrl+Tab: the next page, the focus in its input box
    xdotool key ctrl+Tab
    sleep 0.5
}

search 'c*sa'
shot vocabolario
next_page
search 'sole nero'
shot anagramma 3
next_page
search 'una lavagna'
shot lavagna
next_page
search 'oca'
shot lettere 2
next_page
search 'mare'
shot giochi
next_page
# Cruciverba, in a larger window: a 13 by 9 grid opened from a file (Ctrl+O), a word typed, the
# words that fit another slot, then the fill.
eval "$(xdotool getwindowgeometry --shell "$window")"
first_width=$WIDTH
first_height=$HEIGHT
xdotool windowsize --sync "$window" 900 620
sleep 0.5
grid_file=$(mktemp --suffix=.txt)
printf '%s\n' '.....#.......' '.#...#...#.#.' '.....#.......' '...#.....#...' \
    '#.....#.....#' '...#.....#...' '.......#.....' '.#.#...#...#.' '.......#.....' >"$grid_file"
xdotool key ctrl+o
sleep 1
xdotool type --delay 10 "$grid_file"
xdotool key Return
sleep 1
cell() { # cell ROW COLUMN: a click on a cell of the grid as it is drawn in the larger window
    xdotool mousemove --window "$window" $((13 + $2 * 46 + 23)) $((111 + $1 * 46 + 23)) click 1
    sleep 0.3
}
cell 2 0
xdotool type --delay 50 'polis'
cell 0 7
xdotool mousemove --window "$window" 688 251 click 1 # "Ricerca"
sleep 2
xdotool mousemove --window "$window" 730 218 click 1 # the tab "Riempi"
sleep 0.3
xdotool mousemove --window "$window" 753 251 click 1 # "Riempi"
sleep 3
xdotool mousemove --window "$window" 654 218 click 1 # back to the tab "Ricerca"
shot cruciverba
rm -f "$grid_file"
cell 4 2 # the focus back on the grid, whose Ctrl+Tab is the window's
xdotool windowsize --sync "$window" "$first_width" "$first_height"
xdotool key ctrl+Tab
sleep 0.5
search '*ora'
sleep 1
# The first result line clicked, then the next chosen with the arrow key: its types show
# under the list.
xdotool mousemove --window "$window" 380 84 click 1
xdotool key Down
shot bisensi

# "Ricerca avanzata", tab "Anagramma guidato": two words chosen by the filter, then "Completa".
xdotool key alt+s
sleep 0.5
xdotool key r
advanced=$(xdotool search --sync --onlyvisible --name '^Ricerca avanzata$' | head -n 1)
xdotool windowfocus --sync "$advanced"
sleep 0.5
xdotool key ctrl+Tab ctrl+Tab # "Giochi enigmistici", the focus on its scheme (sciarada)
sleep 0.5
xdotool key Tab
xdotool type --delay 20 'baraonda'
xdotool key Return # Scomponi
sleep 2
import -window "$advanced" "$out/giochi-enigmistici.png"
echo "docs/giochi-enigmistici.png"
xdotool key ctrl+Tab ctrl+Tab # past "Vocabolario personale" to "Anagramma guidato"
sleep 0.5
xdotool key alt+p
xdotool type --delay 20 'il nome della rosa'
for word in rosa nome; do
    xdotool key alt+f ctrl+a
    xdotool type --delay 20 "$word"
    xdotool key Return Return
done
xdotool key alt+f ctrl+a BackSpace alt+c
sleep 2
import -window "$advanced" "$out/anagramma-guidato.png"
echo "docs/anagramma-guidato.png"
