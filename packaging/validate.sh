#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers
# Checks the desktop files or the manual pages; any error or warning fails.
#   validate.sh desktop FILE.desktop FILE.metainfo.xml
#   validate.sh man PAGE.1 ...
set -u
kind=$1
shift
status=0
case $kind in
desktop)
    out=$(desktop-file-validate "$1" 2>&1) || status=1
    if [ -n "$out" ]; then
        printf '%s\n' "$out"
        status=1
    fi
    # --strict: a warning or an informational note fails too.
    appstreamcli validate --no-net --no-color --strict "$2" || status=1
    ;;
man)
    for page in "$@"; do
        out=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$page" 2>&1) || status=1
        if [ -n "$out" ]; then
            printf '%s: %s\n' "$page" "$out"
            status=1
        fi
    done
    ;;
*)
    echo "usage: validate.sh desktop|man FILES" >&2
    exit 2
    ;;
esac
exit $status
