#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of the tax core with Clang and runs each one for
# a while on a copy of its seed corpus (the committed seeds stay as they are).
#   scripts/fuzz.sh [seconds per target, default 15] [build directory, default build-fuzz]
# A finding stops the script with a non-zero status and the fuzzer's report; the
# input that broke a rule is left in the build directory as crash-*, leak-* or
# timeout-*, and replays with e.g.  build-fuzz/fuzz/fuzz_salary build-fuzz/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

seconds="${1:-15}"
build="$(realpath -m "${2:-build-fuzz}")"
targets=(parse_number read_amount salary bonus pay_csv)
fuzz_targets=("${targets[@]/#/fuzz_}")

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANE_FUZZ=ON -DQUORVANE_GUI=OFF -DBUILD_TESTING=OFF -DQUORVANE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j2 --target "${fuzz_targets[@]}"

for name in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$name"
  log="$build/fuzz-$name.log"
  mkdir -p "$corpus"
  cp -n "$root/fuzz/corpus/$name"/* "$corpus"/
  echo "== fuzz_$name, ${seconds} s"
  if ! (cd "$build" && "fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -max_len=4096 \
          -dict="$root/fuzz/numbers.dict" -print_final_stats=1 "$corpus" >"$log" 2>&1); then
    tail -n 40 "$log"
    echo "fuzz_$name found a fault; the log is $log" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^stat::new_units_added|^#[0-9]+ +DONE' "$log" || true
done
