#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the round-trip sweeps of the tax core (tests/calc/SweepTest.cpp) over
# their full ranges: every cent within 1000 yuan of each bracket bound and a
# spread up to 10^7 yuan, for every threshold, insurance and separator of the
# quick test, and 2 000 000 random salaries and bonuses up to 10^12 yuan; every
# explanation line shown on the way must be true in decimal arithmetic as shown. Builds the core and its tests alone (no Qt) with the compiler of
# the default build, then runs the sweep in parallel shards and prints how much
# each sweep checked, the mismatches and the time taken.
#   scripts/sweep.sh [build directory, default build-sweep]   (SWEEP_JOBS=2 shards)
set -euo pipefail
cd "$(dirname "$0")/.."

build="$(realpath -m "${1:-build-sweep}")"
jobs="${SWEEP_JOBS:-2}"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANE_GUI=OFF -DQUORVANE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j2 --target calc_tests

start=$(date +%s)
pids=()
for ((shard = 0; shard < jobs; ++shard)); do
  QUORVANE_SWEEP=full GTEST_TOTAL_SHARDS="$jobs" GTEST_SHARD_INDEX="$shard" \
    "$build/tests/calc/calc_tests" --gtest_filter='*Sweep*' >"$build/sweep-$shard.log" 2>&1 &
  pids+=("$!")
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done

grep -h '^\[ sweep' "$build"/sweep-*.log | sort
grep -h -A12 'Failure' "$build"/sweep-*.log || true
echo "full sweep: $(($(date +%s) - start)) s in $jobs shards, $([ "$status" -eq 0 ] && echo passed || echo FAILED)"
exit "$status"
