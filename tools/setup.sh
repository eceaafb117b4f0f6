#!/bin/sh
# Installs, with apt-get, every Debian package the build, the tests and the game
# need. Packages already present are left alone.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
clang-format googletest libgtest-dev libgmock-dev libbenchmark-dev
libcairo2-dev libpango1.0-dev libfontconfig-dev libpng-dev libjpeg62-turbo-dev
libsdl2-dev libcurl4-openssl-dev libsqlite3-dev rapidjson-dev libtinyxml2-dev
openjdk-17-jdk-headless fonts-noto-cjk fonts-dejavu-core libcpp-httplib-dev
libssl-dev openssl libgmp-dev xvfb"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "setup: installing$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
