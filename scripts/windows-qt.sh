#!/usr/bin/env bash
# Builds Qt for 64-bit Windows with mingw-w64 from Debian's own qt6-base source package — the
# same version as the Linux build's Qt — with only what Sólidos uses, once per machine, into a
# cache outside the clone; later runs find it there. Prints the install prefix on its last line.
#   scripts/windows-qt.sh
# SOLIDOS_CACHE sets the cache folder (default /var/cache/solidos).
set -euo pipefail
cd "$(dirname "$0")/.."
toolchain="$PWD/cmake/mingw-w64.cmake"

version=$(dpkg-query -W -f='${Version}' qt6-base-dev) # e.g. 6.4.2+dfsg-10
upstream=${version%%+*}
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  # Modules and plug-ins the program does not use.
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF
  -DFEATURE_gif=OFF -DFEATURE_jpeg=OFF -DFEATURE_freetype=OFF
  -DFEATURE_printsupport=ON -DFEATURE_testlib=ON
  # Debian's source leaves out src/3rdparty/wintab, which tablet support needs; with OpenGL
  # off, 6.4's Windows plug-in still compiles its dynamic-GL branch unless told not to.
  -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF
  # Direct2D stays on: without it Qt Gui leaves out the DirectWrite font engine, which Print
  # Support and the Windows plug-in call; only Direct2D 1.1, which nothing but the Direct2D
  # platform plug-in needs, goes, and that plug-in with it.
  -DFEATURE_direct2d1_1=OFF -DFEATURE_vulkan=OFF
  # Widgets and text formats no window or test uses (the windows are labels, line and text
  # edits, buttons, tabs, a tool bar, menus, a progress bar, check and radio buttons, message
  # boxes and the print dialog); the print preview needs the graphics view. The date and
  # calendar widgets stay: Qt builds its print dialog only with them.
  -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF -DFEATURE_printpreviewwidget=OFF
  -DFEATURE_printpreviewdialog=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
  -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_wizard=OFF
  -DFEATURE_commandlinkbutton=OFF -DFEATURE_splashscreen=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_fontcombobox=OFF -DFEATURE_columnview=OFF -DFEATURE_undoview=OFF
  -DFEATURE_undogroup=OFF -DFEATURE_undostack=OFF -DFEATURE_undocommand=OFF
  -DFEATURE_syntaxhighlighter=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF
)
key=$(printf '%s\n' "$version" "${options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)
cache="${SOLIDOS_CACHE:-/var/cache/solidos}"
prefix="$cache/qt-$upstream-mingw-w64-$key"

if [[ -f "$prefix/.complete" ]]; then
  echo "Qt $upstream for Windows, cached:" >&2
  echo "$prefix"
  exit 0
fi

started=$SECONDS
work="$cache/qt-build-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work"
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  # Debian's own source packages, beside the binary ones already configured.
  sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    >/etc/apt/sources.list.d/debian-src.sources
  apt-get update -qq
fi
(cd "$work" && apt-get source -qq "qt6-base=$version" >"$work/source.log" 2>&1) ||
  { tail -n 20 "$work/source.log" >&2; exit 1; }
source_dir=$(find "$work" -maxdepth 1 -type d -name "qt6-base-*" | head -n 1)

cmake -S "$source_dir" -B "$work/build" -G Ninja --toolchain "$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work/configure.log" 2>&1 ||
  { tail -n 40 "$work/configure.log" >&2; exit 1; }
echo "Qt for Windows configured: $((SECONDS - started)) s" >&2
cmake --build "$work/build" -j"$(nproc)" >"$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
rm -rf "$work"
echo "Qt for Windows built: $((SECONDS - started)) s" >&2
echo "$prefix"
