#!/bin/sh
# Sets up the machine, builds the game and runs the host. Arguments go to the
# host (see engine-host --help); without any it runs headless.
set -eu
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target engine-host
exec build/host/engine-host "$@"
