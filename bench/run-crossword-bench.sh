#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers
# The crossword fill against qxw (Debian's qxw, batch mode), grid by grid: see bench/README.md.
# Installs qxw (it is no dependency of VerBix), builds verbix-cli, makes the grids with the
# seeded generator and prints the table with the checks of the targets.
#   bench/run-crossword-bench.sh [GRID ...]      (default: every grid of the generator)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-deps.sh
verbix_ensure_deps qxw python3 time
build=build
if [ ! -x "$build/src/verbix-cli" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --parallel "$(nproc)" --target verbix-cli
work="$build/crossword-bench"
mkdir -p "$work"
python3 bench/make-crossword-grids.py "$work/grids" > /dev/null
echo "data commit: $(git log -1 --format=%h -- data)"
python3 bench/crossword_bench.py "$build/src/verbix-cli" data "$work/grids" "$work" "$@"
