#!/bin/sh
# The harsh trials of the save (tools/Reliability.cpp), not part of CI: SIGKILL at random
# moments during repeated saves of every kind of file and during a colleague's saves in place
# (root only), then two processes saving one file while
# a third reads it (once as it is, once with each writer in a process-id namespace of its own, as
# two computers sharing a folder; that run needs root and is skipped without it). Builds the platform library in $BUILD_DIR (default build/) and the trial
# program beside it, then prints the figures.
# Usage: tools/reliability.sh [kill-trials-per-kind (200)] [race-seconds (30, each run)] [folder]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"${JOBS:-4}" --target platform >/dev/null
${CXX:-g++} -std=c++20 -O2 -Wall -Wextra -I"$root" "$root/tools/Reliability.cpp" "$build/libplatform.a" \
    -o "$build/reliability"
folder=${3:-${TMPDIR:-/tmp}}
echo "Machine: $(nproc) processors,$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2)"
echo "File system of the trials: $(stat -f -c %T "$folder")"
exec "$build/reliability" "$@"
