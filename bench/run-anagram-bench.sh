#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers
#
# The anagram and letter benchmarks, side by side in one run, as ratios:
#   1. verbix-cli anagram against the exhaustive enumeration (bench/anagram_naive), whole
#      process against whole process, for phrases of 8, 12, 13, 16 and 20 letters with 1-2 to
#      1-5 words; the reference is capped (CAP seconds) and reported as ">cap" when it does not
#      finish, with the time its tuple count would take at its measured rate;
#   2. verbix-cli anagram against Debian's `an` on the same word list, up to 3 words;
#   3. the searches alone, in process (bench_searches): search times and letter scans per second.
# Every output of the engine is compared with the reference's where the reference finished.
#
# Usage: bench/run-anagram-bench.sh [BUILD_DIR]      (CAP=60 by default; REPEAT=3)
# The vocabulary (about 340,000 forms from witalian and aspell-it) is built once into
# BUILD_DIR/bench-data by bench/make-vocabulary.py.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cap=${CAP:-60}
repeat=${REPEAT:-3}

source scripts/ensure-deps.sh
verbix_ensure_deps witalian aspell aspell-it an
verbix_build "$build" >/dev/null

data="$build/bench-data"
if [ ! -s "$data/verbix2.voc" ]; then
    mkdir -p "$data"
    aspell -l it dump master | aspell -l it expand >"$data/aspell-it.txt"
    python3 bench/make-vocabulary.py "$data/aspell-it.txt" "$data"
fi
cp data/verbix2.ana data/bisensi.txt "$data/"

cli="$build/src/verbix-cli"
naive="$build/bench/anagram_naive"
an=/usr/games/an
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Seconds of wall time of one command, its stdout to $2; the rest of the arguments are the command.
timed() {
    local sink=$1
    shift
    local t0 t1
    t0=$(date +%s.%N)
    "$@" >"$sink" 2>/dev/null || return $?
    t1=$(date +%s.%N)
    echo "$t0 $t1" | awk '{printf "%.3f", $2 - $1}'
}

# The best of $repeat runs.
best() {
    local sink=$1
    shift
    for _ in $(seq "$repeat"); do
        timed "$sink" "$@"
        echo
    done | sort -n | head -1
}

phrases=("buon anno" "cena tra amici" "gioco di parole" "la divina commedia" "il giorno della civetta")
ranges=("1,2" "1,2,3" "1,2,3,4" "1,2,3,4,5")

echo "Vocabulary: $(wc -l <"$data/words.txt") forms ($data/verbix2.voc); reference capped at ${cap}s;"
echo "engine times are the best of $repeat runs; every time is a whole process, load included."
echo
echo "## verbix-cli anagram against the exhaustive enumeration"
echo
echo "| phrase | letters | words | included | lines | reference tuples | reference s | verbix-cli s | ratio | same output |"
echo "|---|---|---|---|---|---|---|---|---|---|"
# Rows are printed once the reference's rate is known: a capped row gets the time its tuples
# would take at the rate of the longest finished reference run.
rows=()
rate=0
longest=0
for phrase in "${phrases[@]}"; do
    letters=$(printf '%s' "$phrase" | tr -d ' ' | wc -m)
    m=$("$cli" --data "$data" --vocab completo anagram --included "$phrase" | wc -l)
    for words in "${ranges[@]}"; do
        top=${words##*,}
        # C(m + k - 1, k) tuples for each word count up to top.
        tuples=$(awk -v m="$m" -v top="$top" 'BEGIN { t = 0; for (k = 1; k <= top; k++) { c = 1; for (i = 0; i < k; i++) c = c * (m + i) / (i + 1); t += c } printf "%.4g", t }')
        fast=$(best "$out/fast.txt" "$cli" --data "$data" --vocab completo anagram --words "$words" "$phrase")
        lines=$(wc -l <"$out/fast.txt")
        if slow=$(timed "$out/slow.txt" timeout "$cap" "$naive" --data "$data" --vocab completo --words "$words" "$phrase"); then
            same=$(cmp -s "$out/slow.txt" "$out/fast.txt" && echo yes || echo NO)
            ratio=$(awk -v s="$slow" -v f="$fast" 'BEGIN { printf "%.0f", s / f }')
            if awk -v s="$slow" -v l="$longest" 'BEGIN { exit !(s > l) }'; then
                longest=$slow
                rate=$(awk -v s="$slow" -v t="$tuples" 'BEGIN { printf "%.6g", t / s }')
            fi
            rows+=("| $phrase | $letters | 1-$top | $m | $lines | $tuples | $slow | $fast | $ratio | $same |")
        else
            rows+=("| $phrase | $letters | 1-$top | $m | $lines | $tuples | >$cap | $fast | CAPPED $tuples $fast | - |")
        fi
    done
done
for row in "${rows[@]}"; do
    echo "$row" | awk -v r="$rate" -v cap="$cap" '{
        if (match($0, /CAPPED [^ ]+ [^ ]+/)) {
            split(substr($0, RSTART, RLENGTH), p, " ")
            est = p[2] / r
            $0 = substr($0, 1, RSTART - 1) sprintf(">%.0f (est. %.0f s: %.0f)", cap / p[3], est, est / p[3]) substr($0, RSTART + RLENGTH)
        }
        print
    }'
done
echo
echo "Reference rate: $rate tuples/s (its longest finished run, ${longest}s); a capped row's"
echo "estimate is its tuples at that rate, and the ratio of that estimate to verbix-cli's time."

echo
echo "## verbix-cli anagram against Debian's an, same word list, up to 3 words"
echo
echo "| phrase | words | an lines | an s | verbix-cli result lines | verbix-cli s | ratio |"
echo "|---|---|---|---|---|---|---|"
for phrase in "${phrases[@]}"; do
    for top in 2 3; do
        words=$(seq -s, 1 "$top")
        fast=$(best "$out/fast.txt" "$cli" --data "$data" --vocab completo anagram --words "$words" "$phrase")
        results=$(grep -cv -e '^$' -e '^--- ' -e '^ Nessun' "$out/fast.txt" || true)
        if slow=$(timed "$out/an.txt" timeout "$cap" "$an" -d "$data/words.txt" -l "$top" "$phrase"); then
            echo "| $phrase | 1-$top | $(wc -l <"$out/an.txt") | $slow | $results | $fast | $(echo "$slow $fast" | awk '{printf "%.1f", $1 / $2}') |"
        else
            echo "| $phrase | 1-$top | - | >$cap | $results | $fast | >$(echo "$cap $fast" | awk '{printf "%.0f", $1 / $2}') |"
        fi
    done
done

echo
echo "## The searches alone, in process"
echo
VERBIX_BENCH_DATA="$data" "$build/bench/bench_searches" --benchmark_min_time=1 2>/dev/null
