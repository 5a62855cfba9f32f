#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers
# Installs the ipuz reader the tests check saved crosswords with: @xwordly/xword-parser, pinned,
# from npm, into FOLDER/node_modules (node and npm from Debian when missing). test.sh calls it.
#   scripts/install-xword-parser.sh FOLDER
set -euo pipefail
folder=${1:?usage: scripts/install-xword-parser.sh FOLDER}
version=1.0.5
cd "$(dirname "$0")/.."
if ! command -v node > /dev/null || ! command -v npm > /dev/null; then
    source scripts/ensure-deps.sh
    verbix_ensure_deps nodejs npm
fi
installed="$folder/node_modules/@xwordly/xword-parser/package.json"
if [ -f "$installed" ] && grep -q "\"version\": \"$version\"" "$installed"; then
    exit 0
fi
mkdir -p "$folder"
npm install --prefix "$folder" --no-audit --no-fund --no-save --silent \
    "@xwordly/xword-parser@$version"
