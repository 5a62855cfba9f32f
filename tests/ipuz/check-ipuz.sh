#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers
# Fills a grid with verbix-cli, saves it as ipuz and reads the file back with
# @xwordly/xword-parser (check-ipuz.mjs). Exit 77 (skipped) when that reader is not installed
# (scripts/install-xword-parser.sh FOLDER installs it; test.sh does).
#   check-ipuz.sh VERBIX_CLI DATA NODE_FOLDER
set -euo pipefail
cli=$1
data=$2
modules=$3/node_modules
if [ ! -d "$modules/@xwordly/xword-parser" ] || ! command -v node > /dev/null; then
    echo "@xwordly/xword-parser is not installed in $3: scripts/install-xword-parser.sh $3" >&2
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '.l.\n.#.\n...\n' > "$work/grid.txt"
"$cli" --data "$data" fill "$work/grid.txt" --ipuz "$work/out.ipuz" > "$work/fill.txt"
node "$(dirname "$0")/check-ipuz.mjs" "$modules" "$work/out.ipuz" \
    "$(paste -sd/ "$work/fill.txt")"
printf 'c....\n#.###\n#.###\n' > "$work/grid2.txt"
"$cli" --data "$data" fill "$work/grid2.txt" --free-pairs --ipuz "$work/out2.ipuz" \
    > "$work/fill2.txt" || true
if [ -s "$work/fill2.txt" ]; then
    node "$(dirname "$0")/check-ipuz.mjs" "$modules" "$work/out2.ipuz" \
        "$(paste -sd/ "$work/fill2.txt")"
fi
