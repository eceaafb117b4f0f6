#!/bin/sh
# Sets up the machine, builds everything and runs every test.
#   tools/test.sh             the normal build in build/
#   tools/test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer in build-asan/
#   tools/test.sh --fuzz      clang fuzz targets in build-fuzz/, each run briefly
set -eu
cd "$(dirname "$0")/.."
tools/setup.sh

mode="${1:-}"
jobs="$(nproc)"
case "$mode" in
"")
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs"
    ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300
    ;;
--sanitize)
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON \
        -DGAME_BUILD_BENCH=OFF
    cmake --build build-asan -j "$jobs"
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
        LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp:print_suppressions=0" \
        ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600
    ;;
--fuzz)
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DGAME_SANITIZE=ON -DGAME_BUILD_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF \
        -DGAME_WERROR=OFF
    cmake --build build-fuzz -j "$jobs" --target fuzz_targets
    seconds="${FUZZ_SECONDS:-30}"
    for target in build-fuzz/fuzz/*; do
        [ -f "$target" ] && [ -x "$target" ] || continue
        corpus="fuzz/corpus/$(basename "$target")"
        mkdir -p "build-fuzz/corpus/$(basename "$target")"
        echo "fuzz: $(basename "$target") for ${seconds}s"
        if [ -d "$corpus" ]; then
            "$target" -max_total_time="$seconds" "build-fuzz/corpus/$(basename "$target")" "$corpus"
        else
            "$target" -max_total_time="$seconds" "build-fuzz/corpus/$(basename "$target")"
        fi
    done
    ;;
*)
    echo "usage: tools/test.sh [--sanitize|--fuzz]" >&2
    exit 2
    ;;
esac
