#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs them.
#   fuzz/run.sh            regression run: every target over every file of its seed corpus
#   fuzz/run.sh 600        fuzz each target for 600 seconds (new inputs go to fuzz/corpus-work/)
# A crash, hang, sanitizer report or non-finite value read stops the run with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-0}"
dir="${FUZZ_BUILD_DIR:-build-fuzz}"
jobs="${JOBS:-$(nproc)}"

CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCOUR_FUZZ=ON -DSCOUR_TESTS=OFF >/dev/null
targets=$(cd fuzz && ls *.cpp | sed 's/\.cpp$//')
cmake --build "$dir" -j "$jobs" --target $(for t in $targets; do printf 'fuzz_%s ' "$t"; done)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for t in $targets; do
  corpus="fuzz/corpus/$t"
  if [ "$seconds" = "0" ]; then
    files=$(find "$corpus" -type f | sort)
    count=$(echo "$files" | grep -c . || true)
    echo "fuzz_$t: $count corpus files"
    [ "$count" -gt 0 ] && "$dir/fuzz/fuzz_$t" -timeout=10 $files >/dev/null 2>"$dir/fuzz_$t.log" \
      || { [ "$count" -eq 0 ] || { cat "$dir/fuzz_$t.log"; exit 1; }; }
  else
    mkdir -p "fuzz/corpus-work/$t"
    echo "fuzz_$t: fuzzing for $seconds s"
    "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -max_len=65536 \
      -artifact_prefix="fuzz/corpus-work/$t-" "fuzz/corpus-work/$t" "$corpus"
  fi
done
echo "fuzz: all targets clean"
