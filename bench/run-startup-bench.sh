#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers
#
# Start-up and memory, whole process against whole process, side by side in one run:
#   1. verbix-cli info beside verbix-cli --help (the program's own start);
#   2. verbix-cli pattern P for the six patterns of bench_lexicon, beside --help and beside
#      grep -c -E on the same list in UTF-8;
#   3. verbix-cli anagram against the exhaustive enumeration (anagram_naive) for the 1-3 word
#      cases of the anagram benchmark whose enumeration needs more than 5 s, and for
#      "gioco di parole", 1-3 words on the shipped complete list;
#   4. the desktop program up to its first painted window (bench/first_window), beside --help;
#   5. result-list bytes per line (bench_results) and the peak memory of whole verbix-cli runs:
#      the 1-5 word anagrams of "il gatto mangia la trota" on the reduced list, and a run that
#      reaches the 4,000,000-line limit;
#   6. the reversible-word scan: in process (bench_games) and verbix-cli bifronti beside info.
# Times are hyperfine's means (wall) and user+system CPU; ratios are taken within one run.
#
# Usage: bench/run-startup-bench.sh [BUILD_DIR]     (RUNS=20 by default; CAP=60 for the reference)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-20}
cap=${CAP:-60}

source scripts/ensure-deps.sh
verbix_ensure_deps hyperfine witalian aspell aspell-it
verbix_build "$build" >/dev/null

cli="$(pwd)/$build/src/verbix-cli"
naive="$build/bench/anagram_naive"
data=data
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# hyperfine over the given commands; prints one row per command: mean wall ms, CPU ms.
measure() {
    local json="$out/h.json"
    hyperfine -N -i --warmup 3 --runs "$runs" --export-json "$json" "$@" >/dev/null 2>&1
    python3 - "$json" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("%s\t%.1f\t%.1f" % (r["command"], r["mean"] * 1000, (r["user"] + r["system"]) * 1000))
PY
}

# Rows of measure() as a table with ratios to the first row.
table() {
    awk -F'\t' 'NR == 1 { w = $2; c = $3 }
        { printf "| `%s` | %.1f | %.1f | %.2f | %.2f |\n", $1, $2, $3, $2 / w, $3 / c }'
}

header() {
    echo
    echo "## $1"
    echo
    echo "| command | wall ms | CPU ms | wall / first | CPU / first |"
    echo "|---|---|---|---|---|"
}

echo "Machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); $runs runs per command."

header "info beside --help (target: info within 2x of --help)"
measure "$cli --help" "$cli --data $data info" | table

utf8="$out/verbix2.utf8"
iconv -f WINDOWS-1252 -t UTF-8 "$data/verbix2.voc" | tr -d '\r' >"$utf8"
header "pattern beside --help and grep -c -E on the same list in UTF-8 (target: within 2x of --help)"
declare -A regex=(
    ["c+s+"]='^c[aeiou]s[aeiou]$' ["casa"]='^casa$' ["*zione"]='^.*zione$' ["*cia*"]='^.*cia.*$'
    ["c*a*o"]='^c.*a.*o$' ["*a*e*i*o*u*"]='^.*a.*e.*i.*o.*u.*$')
for p in "c+s+" "casa" "*zione" "*cia*" "c*a*o" "*a*e*i*o*u*"; do
    measure "$cli --help" "$cli --data $data pattern $p" "grep -c -E ${regex[$p]} $utf8" | table
done

echo
echo "## anagram against the exhaustive enumeration (targets: 100x, and 60x for gioco di parole)"
echo
bench_data="$build/bench-data"
if [ ! -s "$bench_data/verbix2.voc" ]; then
    mkdir -p "$bench_data"
    aspell -l it dump master | aspell -l it expand >"$bench_data/aspell-it.txt"
    python3 bench/make-vocabulary.py "$bench_data/aspell-it.txt" "$bench_data"
fi
cp data/verbix2.ana data/bisensi.txt "$bench_data/"
echo "| phrase | list | words | reference CPU s | verbix-cli CPU ms | verbix-cli wall ms | CPU ratio | same output |"
echo "|---|---|---|---|---|---|---|---|"
anagram_row() {
    local folder=$1 phrase=$2
    local finished=yes
    /usr/bin/time -o "$out/ref.time" -f '%U %S' timeout "$cap" "$naive" --data "$folder" \
        --vocab completo --words 1,2,3 "$phrase" >"$out/slow.txt" 2>/dev/null || finished=no
    local ref
    ref=$(tail -1 "$out/ref.time" | awk '{ print $1 + $2 }')
    "$cli" --data "$folder" --vocab completo anagram --words 1,2,3 "$phrase" >"$out/fast.txt"
    local same=-
    [ "$finished" = yes ] && same=$(cmp -s "$out/slow.txt" "$out/fast.txt" && echo yes || echo NO)
    measure "$cli --data $folder --vocab completo anagram --words 1,2,3 '$phrase'" |
        while IFS=$'\t' read -r _ wall cpu; do
            awk -v p="$phrase" -v f="$folder" -v r="$ref" -v w="$wall" -v c="$cpu" -v s="$same" \
                -v fin="$finished" 'BEGIN { mark = fin == "yes" ? "" : ">";
                printf "| %s | %s | 1-3 | %s%.2f | %.1f | %.1f | %s%.0f | %s |\n",
                    p, f, mark, r, c, w, mark, r * 1000 / c, s }'
        done
}
anagram_row "$bench_data" "la divina commedia"
anagram_row "$bench_data" "il giorno della civetta"
anagram_row "$data" "gioco di parole"

header "desktop program to its first painted window beside --help"
(cd "$data" && QT_QPA_PLATFORM=offscreen measure "$cli --help" "$(cd .. && pwd)/$build/bench/first_window") | table

echo
echo "## result lists"
echo
"$build/bench/bench_results" 2>/dev/null | grep -E '^BM_'
echo
echo "| run | lines | peak RSS MB |"
echo "|---|---|---|"
peak() {
    local label=$1
    shift
    /usr/bin/time -v "$@" 2>"$out/time.txt" >"$out/lines.txt" || true
    echo "| $label | $(wc -l <"$out/lines.txt") | $(awk '/Maximum resident/ { printf "%.1f", $6 / 1024 }' "$out/time.txt") |"
}
peak "verbix-cli --help" "$cli" --help
peak "anagram 'il gatto mangia la trota', reduced, 1-5 words" "$cli" --data "$data" anagram --words 1,2,3,4,5 "il gatto mangia la trota"
peak "anagram 'la divina commedia', complete (bench list), 1-5 words: the limit" "$cli" --data "$bench_data" --vocab completo anagram --words 1,2,3,4,5 "la divina commedia"

echo
echo "## reversible-word scan (targets: 20 ms in process, index included; bifronti 40 ms CPU over info)"
echo
"$build/bench/bench_games" --words="$data/verbix2.voc" --benchmark_filter='Palindrome|Reversible' 2>/dev/null | grep -E '^BM_'
header "bifronti beside info"
measure "$cli --data $data info" "$cli --data $data bifronti" "$cli --data $data palindromes" | table
