#!/usr/bin/env bash
# Builds zorvic and runs every test; then the fast tests again under
# AddressSanitizer, leaks included (but for those of the system libraries in
# tests/sanitizer/lsan.supp), and UndefinedBehaviorSanitizer (float-cast-overflow too).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
tools/install_deps.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVIC_SANITIZE=ON -DZORVIC_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE slow
