#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts VerBix on the word files shipped in data/.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
verbix_ensure_deps
verbix_build build OFF
cd data
exec ../build/src/verbix "$@"
