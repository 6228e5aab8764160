#!/usr/bin/env bash
# Builds Sólidos for 64-bit Windows and its installer: Qt for Windows (scripts/windows-qt.sh,
# cached per machine), the program and its tests with mingw-w64, the program's folder as
# installed, and build-windows/Solidos-<version>-setup.exe (NSIS).
#   scripts/windows.sh [Linux build dir, default build] [Windows build dir, default build-windows]
# The Linux build renders the artwork (tools/solidos-artwork), which Qt for Windows cannot.
set -euo pipefail
cd "$(dirname "$0")/.."
linux_build="${1:-build}"
windows_build="${2:-build-windows}"

started=$SECONDS
qt=$(bash scripts/windows-qt.sh | tail -n 1)
# Qt's own texts in Brazilian Portuguese and Spanish (English is Qt's own): Debian's translations
# are the same files everywhere.
mkdir -p "$qt/translations"
cp -u /usr/share/qt6/translations/qtbase_{pt_BR,es}.qm "$qt/translations/"

cmake --build "$linux_build" --target solidos-artwork >/dev/null
# Qt's toolchain file adds Qt for Windows to the places searched and loads the project's own.
cmake -S . -B "$windows_build" -G Ninja --toolchain "$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DSOLIDOS_ARTWORK_RENDERER="$(realpath "$linux_build/tools/solidos-artwork")" \
  -DSOLIDOS_QT_SOURCE="qt6-base $(dpkg-query -W -f='${Version}' qt6-base-dev)" \
  -DBUILD_TESTING=ON -DSOLIDOS_BENCH=OFF >/dev/null
cmake --build "$windows_build" -j"$(nproc)"
echo "Windows build: $((SECONDS - started)) s"

# The folder the installer lays out, and the lists of what it installs and uninstalls.
program="$windows_build/program"
rm -rf "$program"
cmake --install "$windows_build" --prefix "$program" >/dev/null
file_list="$windows_build/installer-files.nsh"
{
  echo '!macro InstallFiles'
  (cd "$program" && find . -mindepth 1 -type d | sort | sed 's|^\./||; s|/|\\|g') |
    while read -r folder; do echo "  CreateDirectory \"\$INSTDIR\\$folder\""; done
  (cd "$program" && find . -type f | sort | sed 's|^\./||') | while read -r file; do
    echo "  File \"/oname=${file//\//\\}\" \"$(realpath "$program/$file")\""
  done
  echo '!macroend'
  echo '!macro UninstallFiles'
  (cd "$program" && find . -type f | sort | sed 's|^\./||; s|/|\\|g') |
    while read -r file; do echo "  Delete \"\$INSTDIR\\$file\""; done
  (cd "$program" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g') |
    while read -r folder; do echo "  RMDir \"\$INSTDIR\\$folder\""; done
  echo '!macroend'
} >"$file_list"

version=$(sed -n 's/^project(Solidos VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
setup="$windows_build/Solidos-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DPROGRAM_DIR="$(realpath "$program")" \
  -DICON="$(realpath "$windows_build/desktop/windows/Solidos.ico")" \
  -DFILE_LIST="$(realpath "$file_list")" -DSIZE_KB="$(du -sk "$program" | cut -f1)" \
  -DOUTFILE="$(realpath -m "$setup")" desktop/windows/installer.nsi
echo "Wrote $setup ($(du -h "$setup" | cut -f1)): $((SECONDS - started)) s"
