#!/usr/bin/env bash
# The README's two commands, on a fresh Debian 12 machine as root:
#   ./build.sh run    install what is missing, build, start the program
#   ./build.sh test   install what is missing, build, run every test
# Options through the environment: JOBS (parallel jobs, default: number of cores),
# BUILD_DIR (default: build), SCOUR_SANITIZE_RUN=0 to skip the sanitizer pass of `test`,
# SCOUR_FUZZ_RUN=0 to skip its fuzz regression run.
set -euo pipefail
cd "$(dirname "$0")"
root="$(pwd)"

mode="${1:-run}"
jobs="${JOBS:-$(nproc)}"
build_dir="${BUILD_DIR:-build}"

packages=(g++ cmake make qt6-base-dev qt6-svg-dev libgl1-mesa-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation2 clang xvfb xauth poppler-utils icewm x11-utils)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

configure_and_build() { # dir, extra cmake args...
  local dir="$1"; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

case "$mode" in
  run)
    install_missing
    configure_and_build "$build_dir" -DSCOUR_TESTS=OFF
    exec "$build_dir/ScourProgram"
    ;;
  test)
    install_missing
    configure_and_build "$build_dir"
    shared="${SCOUR_SHARED_DATA:-$root/../shared/data}"
    if [ ! -d "$shared/hecras" ]; then
      echo "Note: the shared example data ($shared/hecras) is not here; the tests that read it are skipped."
    fi
    (cd "$build_dir" && ctest --output-on-failure -j "$jobs")
    if [ "${SCOUR_SANITIZE_RUN:-1}" != "0" ]; then
      echo "== The same tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
      configure_and_build "${build_dir}-asan" -DSCOUR_SANITIZE=ON
      (cd "${build_dir}-asan" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
         LSAN_OPTIONS="suppressions=$root/.ci/lsan.supp:print_suppressions=0" \
         UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$jobs")
    fi
    if [ "${SCOUR_FUZZ_RUN:-1}" != "0" ]; then
      echo "== Every fuzz target over its seed corpus =="
      JOBS="$jobs" FUZZ_BUILD_DIR="${build_dir}-fuzz" fuzz/run.sh
    fi
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
