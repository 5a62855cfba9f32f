#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything in Debug with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize)
# and runs the whole test suite on it; any sanitizer report fails the test that caused it.
#   tools/sanitize.sh [CTEST ARGUMENTS...]     e.g. tools/sanitize.sh -R tst_cli
# Tests that set a memory limit skip themselves: AddressSanitizer cannot start under one.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-deps.sh
verbix_ensure_deps

build=build-sanitize
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Benchmarks are not tests: they are left out.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVERBIX_SANITIZE=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "${launcher[@]}"
cmake --build "$build" --parallel "${JOBS:-$(nproc)}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Leaks inside the system's own libraries (fonts, graphics) are theirs, not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure --parallel "${JOBS:-$(nproc)}" "$@"
