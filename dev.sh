#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ombrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# ./dev.sh start   install what is missing, build, start the browser
# ./dev.sh test    install what is missing, build, run every test
# ./dev.sh bench   install what is missing, build, run the measurements
# ./dev.sh fuzz NAME SECONDS   fuzz one reader of outside input (ls tests/fuzz)
# ./dev.sh install install what is missing, build, install under /usr/local
# ./dev.sh package install what is missing, build, make the Debian package
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-webengine-dev qt6-httpserver-dev qt6-websockets-dev qt6-multimedia-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libqt6webengine6-data
  qt6-webengine-dev-tools hunspell-pt-pt
  libqt6sql6-sqlite qt6-qpa-plugins libqt6svg6 qt6-image-formats-plugins
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  adwaita-icon-theme fonts-dejavu-core xvfb xauth binutils
  fp-utils
)
# Only needed to use the program on a desktop: opening files, the help, and
# the player's wma and asf files (plugins-ugly) and mpg files (plugins-bad).
DESKTOP_PACKAGES=(xdg-utils kchmviewer gstreamer1.0-plugins-ugly gstreamer1.0-plugins-bad)
# Only needed by the tests: the fuzz targets are built with clang's libFuzzer.
TEST_PACKAGES=(clang libclang-rt-14-dev)
# Only needed by the measurements: a window manager, so that the program's
# frame and the bare view really open maximised as on a desktop.
BENCH_PACKAGES=(openbox)
# Only needed to make the Debian package: CPack finds the package's
# dependencies with dpkg-shlibdeps (dpkg-dev), which it runs on the files
# that file(1) says are programs.
PACKAGE_PACKAGES=(dpkg-dev file)
BUILD=${OMBRANO_BUILD_DIR:-build}
SANITIZED=${BUILD}-sanitizers
FUZZ=${BUILD}-fuzz

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
  # A compiler cache, where there is one, makes a second build quick. It
  # caches the files compiled with a precompiled header
  # (cmake/precompiledheaders.cmake) only with these allowances: the header
  # is made by the same build just before the files that use it, and the
  # cache cannot tell which of a file's macros went into the header.
  if command -v ccache >/dev/null; then
    set -- -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@"
    export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
  fi
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$BUILD" --parallel "$(nproc)"
}

# The window and platform tests again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report fails its test.
sanitizer_tests() {
  cmake -S . -B "$SANITIZED" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOMBRANO_SANITIZE=ON -DCMAKE_CXX_FLAGS="-O0 -g1"
  cmake --build "$SANITIZED" --parallel "$(nproc)"
  (cd "$SANITIZED" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 --parallel "$(nproc)")
}

build_fuzz() {
  cmake -S tests/fuzz -B "$FUZZ" -G Ninja -DCMAKE_CXX_COMPILER=clang++
  cmake --build "$FUZZ" --parallel "$(nproc)"
}

# Each fuzz target over its seed corpus once: a regression run of seconds.
fuzz_regression() {
  for corpus in tests/fuzz/corpus/*/; do
    local name
    name=$(basename "$corpus")
    echo "fuzz_$name: $(ls "$corpus" | wc -l) inputs"
    "$FUZZ/fuzz_$name" -runs=0 -artifact_prefix="$FUZZ/" "$corpus" 2>&1 | tail -n 1
  done
}

case "${1:-}" in
  start)
    install_missing "${PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}"; build -DBUILD_TESTING=OFF
    exec "$BUILD/bin/ombrano"
    ;;
  test)
    install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"; build -DBUILD_TESTING=ON
    # One test a core: every test makes its own folders, servers and
    # profiles, and waits for what it expects rather than for a time.
    (cd "$BUILD" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 --parallel "$(nproc)")
    sanitizer_tests
    build_fuzz
    fuzz_regression
    ;;
  fuzz)
    [ $# -eq 3 ] || { echo "usage: $0 fuzz NAME SECONDS" >&2; exit 2; }
    install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"; build_fuzz
    # New inputs go to a scratch corpus in the build folder, seeded from the
    # committed one, which stays small.
    mkdir -p "$FUZZ/corpus-$2"
    exec "$FUZZ/fuzz_$2" -artifact_prefix="$FUZZ/" -max_total_time="$3" -print_final_stats=1 "$FUZZ/corpus-$2" "tests/fuzz/corpus/$2"
    ;;
  install)
    install_missing "${PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}"; build -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr/local
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo cmake --install "$BUILD"
    command -v update-desktop-database >/dev/null && $sudo update-desktop-database -q /usr/local/share/applications || true
    command -v gtk-update-icon-cache >/dev/null && $sudo gtk-update-icon-cache -q -t /usr/local/share/icons/hicolor || true
    ;;
  package)
    install_missing "${PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"; build -DBUILD_TESTING=OFF
    rm -f "$BUILD"/ombrano_*.deb
    (cd "$BUILD" && cpack -G DEB)
    deb=$(ls "$BUILD"/ombrano_*.deb)
    # apt-get takes a file for a package name only with a folder in front.
    case "$deb" in /*) ;; *) deb=./$deb ;; esac
    echo "The package: $deb"
    echo "Install it with: sudo apt-get install $deb"
    echo "Remove it with:  sudo apt-get remove ombrano"
    ;;
  bench)
    install_missing "${PACKAGES[@]}" "${BENCH_PACKAGES[@]}"; build -DBUILD_TESTING=ON
    exec bench/run.sh "$BUILD"
    ;;
  *)
    echo "usage: $0 start|test|bench|install|package|fuzz NAME SECONDS" >&2
    exit 2
    ;;
esac
