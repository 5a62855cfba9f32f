#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, runs every test (GUI tests offscreen), then builds the
# Debian package and checks it in a throwaway root (tools/package.sh).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
verbix_ensure_deps
verbix_build build ON
# The ipuz reader of another program that a test checks saved crosswords with.
scripts/install-xword-parser.sh build/npm
(cd build && QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure --parallel "$(nproc)")
tools/package.sh
