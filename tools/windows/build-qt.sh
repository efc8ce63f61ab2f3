#!/usr/bin/env bash
# Builds the Qt that the Windows build of Druvelle links: Debian's own
# qt6-base source, the same version as the host's Qt (whose moc, rcc and uic
# the cross build uses), cross-compiled with MinGW-w64 as shared libraries
# with the Widgets and Test modules and the Windows platform plugin only.
#
#   tools/windows/build-qt.sh        prints the Qt folder on its last line
#
# The result lives in ${XDG_CACHE_HOME:-~/.cache}/druvelle/qt-<version>-mingw,
# with the toolchain file it was built with beside it (Qt's own toolchain
# file loads that one by its absolute path). A marker file there tells a
# finished build, so later runs return at once; an interrupted run starts
# its build over. Takes 20-35 minutes on two cores; runs niced.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
apt_install() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}" >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
        --no-install-recommends "${missing[@]}" >/dev/null
}

# The host's Qt decides the version: its tools generate code for the target.
apt_install qt6-base-dev
debian_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"     # 6.4.2+dfsg-10
qt_version="${debian_version%%+*}"                                  # 6.4.2
cache="${XDG_CACHE_HOME:-$HOME/.cache}/druvelle"
prefix="$cache/qt-$qt_version-mingw"
toolchain="$cache/qt-$qt_version-mingw-toolchain.cmake"
marker="$prefix/.druvelle-build-complete"

if [ -f "$marker" ] && [ -f "$toolchain" ]; then
    echo "$prefix"
    exit 0
fi

apt_install g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev perl

# Debian's source packages: a deb-src entry beside each deb entry of the
# system's sources, in a file of its own.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $debian_version\$"; then
    src_list=/etc/apt/sources.list.d/druvelle-deb-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | as_root tee "$src_list" >/dev/null
    else
        grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /' |
            as_root tee /etc/apt/sources.list.d/druvelle-deb-src.list >/dev/null
    fi
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -qq
fi

work="$cache/qt-$qt_version-mingw-build"
rm -rf "$work" "$prefix"
mkdir -p "$work"
cp "$here/mingw-w64-x86_64.cmake" "$toolchain"
(cd "$work" && apt-get source -qq "qt6-base=$debian_version" >/dev/null)
source_dir="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"
[ -n "$source_dir" ] || { echo "apt-get source qt6-base gave no source folder" >&2; exit 1; }

# Every bundled third-party library instead of a system one (there is none
# for MinGW): all the system_* features of the source, off.
system_features=()
while IFS= read -r feature; do
    system_features+=("-DFEATURE_$feature=OFF")
done < <(grep -rhoE 'qt_feature\("system_[a-z0-9_]+"' "$source_dir" --include=configure.cmake |
         sed -E 's/qt_feature\("//; s/"$//' | sort -u)

echo "Building Qt $qt_version for MinGW into $prefix (20-35 minutes on two cores; log in $work)" >&2
started=$SECONDS
nice -n 19 cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF \
    -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no \
    -DFEATURE_dbus=OFF \
    -DFEATURE_network=OFF \
    -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF \
    -DFEATURE_vulkan=OFF \
    -DFEATURE_pkg_config=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_direct2d1_1=OFF \
    -DFEATURE_zstd=OFF \
    "${system_features[@]}" \
    >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }
# Debian's source drops the wintab headers (hence no tablet events); without
# OpenGL, INPUT_opengl=no keeps configure from its OpenGL tests; direct2d
# stays on, since qwindows.dll links its DirectWrite font database.
nice -n 19 cmake --build "$work/build" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; exit 1; }
nice -n 19 cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 40 "$work/install.log" >&2; exit 1; }
echo "Qt $qt_version for MinGW built in $(((SECONDS - started) / 60)) min into $prefix" >&2

# The build folder is most of a gigabyte and is not needed again.
rm -rf "$work"
echo "$debian_version" >"$marker"
echo "$prefix"
