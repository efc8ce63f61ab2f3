#!/usr/bin/env bash
# Sets up a Debian machine for Druvelle, builds it, and starts it or runs
# the whole test suite.
#   ./dev.sh start   install what building and running needs, build, start the program
#   ./dev.sh test    install that and what the tests need, build, run every
#                    test, the Windows build's under Wine among them
#   ./dev.sh windows cross-build the Windows program folder and installer
#                    (the first run also builds Qt for MinGW: 20-35 min)
#   ./dev.sh windows-test   the same, then only its tests under Wine
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the program needs: ./dev.sh start installs these.
run_packages=(
    build-essential cmake ninja-build qt6-base-dev          # build
    qt6-base-private-dev                                    # the bridge to screen readers (ScreenReaders.cpp)
    libfontconfig-dev                                       # the font configuration read while Qt starts
    qt6-wayland                                             # runs natively in a Wayland session
    fonts-arkpandora fonts-liberation2 fonts-dejavu-core    # Verdana and MS Sans Serif stand-ins
)
# What the test suite needs besides: ./dev.sh test installs these too.
test_packages=(
    xvfb xauth xdotool xclip x11-utils imagemagick python3  # end-to-end tests and screenshots
    python3-pyatspi at-spi2-core dbus-daemon                # screen-reader test over AT-SPI
    orca speech-dispatcher openbox                          # what the Orca screen reader speaks
    dpkg-dev file lintian desktop-file-utils appstream      # the Debian package and its checks
    weston                                                  # Wayland session test
    xfwm4 kwin-x11 kwin-wayland mutter sway                 # window-manager test: X11 and Wayland
    libxcb-damage0-dev libxcb-xtest0-dev                    # benchmark: paints seen from outside, clicks
    clang libclang-rt-14-dev valgrind                       # fuzz targets, memory checks
)

# The Windows build: the cross compiler, Wine to run its tests, NSIS for the
# installer, and for the tests under Wine a display, a window manager and the
# fonts' stand-ins.
windows_packages=(
    cmake ninja-build qt6-base-dev dpkg-dev g++-mingw-w64-x86-64-posix  # Qt for MinGW, the program
    nsis                                                        # the installer
    wine64 wine                                                 # the tests under Wine
    xvfb xauth xdotool x11-utils openbox imagemagick python3
    fonts-wine fonts-arkpandora fonts-liberation2               # Windows' fonts and stand-ins under Wine
)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build build
}

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer,
# and the fuzz targets built by clang: builds of their own, whose tests join
# the plain build's CTest run (as asan_* and fuzz_*) so that one run ends on
# one summary line.
build_checked() {
    echo "== build-asan"
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRUVELLE_SANITIZE=ON -DDRUVELLE_WERROR=ON >/dev/null
    cmake --build build-asan
    echo "== build-fuzz"
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DDRUVELLE_FUZZ=ON -DDRUVELLE_WERROR=ON >/dev/null
    cmake --build build-fuzz
}

# The Windows program folder, its installer and its test programs, in
# build-windows/, with Qt for MinGW built once from Debian's source into the
# user's cache.
build_windows() {
    echo "== build-windows"
    local qt
    qt="$(tools/windows/build-qt.sh | tail -n 1)"
    cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRUVELLE_WERROR=ON \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" >/dev/null
    cmake --build build-windows --target all installer
    echo "Built build-windows/Druvelle/ ($(du -sh build-windows/Druvelle | cut -f1)) and" \
        "$(ls build-windows/Druvelle-*-setup.exe) ($(du -h build-windows/Druvelle-*-setup.exe | cut -f1))"
}

case "${1:-}" in
start)
    install_missing "${run_packages[@]}"
    # Without the tests, which need the packages of ./dev.sh test.
    build -DBUILD_TESTING=OFF
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Built build/src/druvelle, but there is no display to show it on (DISPLAY is not set)."
        echo "Start it from a desktop session, or under a virtual display (package xvfb):  xvfb-run -a build/src/druvelle"
        exit 1
    fi
    exec build/src/druvelle
    ;;
test)
    install_missing "${run_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}"
    build -DBUILD_TESTING=ON -DDRUVELLE_WERROR=ON \
        -DDRUVELLE_JOINED_BUILDS="asan_=$PWD/build-asan;fuzz_=$PWD/build-fuzz;win_=$PWD/build-windows"
    build_checked
    build_windows
    cd build
    set +e
    ctest --output-on-failure --timeout 300 2>&1 | tee ctest.log
    status=${PIPESTATUS[0]}
    # End on the summary line.
    grep -E '^[0-9]+% tests passed' ctest.log | tail -n 1
    exit "$status"
    ;;
windows | windows-test)
    install_missing "${windows_packages[@]}"
    build_windows
    [ "$1" = windows ] && exit 0
    cd build-windows
    set +e
    ctest --output-on-failure --timeout 600 2>&1 | tee ctest.log
    status=${PIPESTATUS[0]}
    grep -E '^[0-9]+% tests passed' ctest.log | tail -n 1
    exit "$status"
    ;;
*)
    echo "usage: $0 start|test|windows|windows-test" >&2
    exit 2
    ;;
esac
