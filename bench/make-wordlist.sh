#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers
# Builds a word file of 300,000 Italian words for the benchmarks, from the installed word
# lists of witalian (/usr/share/dict/italian) and aspell-it (every 150th word of its
# expanded forms), sorted by the program's own collation as a vocabulary file must be.
#
# Usage: bench/make-wordlist.sh SORT-HELPER OUTPUT [COUNT]
#   SORT-HELPER  the built verbix-sortwords (build/bench/verbix-sortwords)
#   OUTPUT       the word file to write (Windows-1252, one word a line)
#   COUNT        how many words (default 300000)
set -euo pipefail
helper=$1
output=$2
count=${3:-300000}

for need in /usr/share/dict/italian aspell; do
    if [ ! -e "$need" ] && ! command -v "$need" >/dev/null; then
        echo "make-wordlist: $need is missing (apt-get install witalian aspell-it)" >&2
        exit 1
    fi
done

# A fixed stream of bytes as the random source, so every run picks the same words.
seed() { yes verbix-bench-words; }

{
    cat /usr/share/dict/italian
    aspell -d it dump master | aspell -l it expand | tr ' ' '\n' | awk 'NR % 150 == 0'
} | LC_ALL=C sort -u | grep -v '^$' | shuf -n "$count" --random-source=<(seed) \
    | "$helper" >"$output"

echo "make-wordlist: $(wc -l <"$output") words in $output" >&2
