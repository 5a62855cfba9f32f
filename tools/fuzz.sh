#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets of tests/fuzz with clang, libFuzzer and the sanitizers, and fuzzes each
# for SECONDS seconds, FUZZ_JOBS targets at a time (default 2), at low priority.
#   tools/fuzz.sh SECONDS [NAME...]      NAME: loader, pattern, ... (default: every target)
# Each target starts from its committed seeds (tests/fuzz/corpus/NAME) and keeps what it finds in
# build-fuzz/corpus/NAME; a failing input lands in build-fuzz/artifacts/NAME/. At the end a table
# gives the executions of each target; the status is 1 when any target found a failure.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
    echo "usage: tools/fuzz.sh SECONDS [NAME...]" >&2
    exit 2
fi
seconds="$1"
shift
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for source in tests/fuzz/fuzz_*.cpp; do
        name="$(basename "$source" .cpp)"
        names+=("${name#fuzz_}")
    done
fi

source scripts/ensure-deps.sh
verbix_ensure_deps clang-14 libclang-rt-14-dev
build=build-fuzz
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DVERBIX_FUZZ=ON "${launcher[@]}" > /dev/null
targets=()
for name in "${names[@]}"; do
    targets+=("fuzz_$name")
done
cmake --build "$build" --parallel "${FUZZ_JOBS:-2}" --target "${targets[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fuzz_one() {
    local name="$1"
    local corpus="$build/corpus/$name" artifacts="$build/artifacts/$name"
    mkdir -p "$corpus" "$artifacts"
    # stdin is empty: the command-line target must not wait on a terminal.
    nice -n 10 "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
        -rss_limit_mb=4096 -timeout=30 -artifact_prefix="$artifacts/" \
        "$corpus" "tests/fuzz/corpus/$name" < /dev/null > "$build/fuzz-$name.log" 2>&1
}

pids=()
running=()
status=0
wait_one() {
    local pid="${pids[0]}" name="${running[0]}"
    pids=("${pids[@]:1}")
    running=("${running[@]:1}")
    if ! wait "$pid"; then
        echo "fuzz_$name FAILED: see $build/fuzz-$name.log and $build/artifacts/$name/" >&2
        status=1
    fi
}
for name in "${names[@]}"; do
    [ ${#pids[@]} -ge "${FUZZ_JOBS:-2}" ] && wait_one
    echo "fuzzing $name for $seconds s"
    fuzz_one "$name" &
    pids+=($!)
    running+=("$name")
done
while [ ${#pids[@]} -gt 0 ]; do
    wait_one
done

printf '%-10s %14s %10s %s\n' target executions exec/s corpus
for name in "${names[@]}"; do
    log="$build/fuzz-$name.log"
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
    printf '%-10s %14s %10s %s\n' "$name" "${runs:-?}" "${speed:-?}" \
        "$(find "$build/corpus/$name" -type f | wc -l) inputs"
done
exit "$status"
