#!/usr/bin/env bash
# Builds Sólidos for 64-bit Windows and its installers: Qt for Windows (scripts/windows-qt.sh,
# cached per machine), the program and its tests with mingw-w64, the program's folder as
# installed, build-windows/Solidos-<version>-setup.exe (NSIS, for one user) and
# build-windows/Solidos-<version>-x64.msi (Windows Installer, wixl, for every user of a machine).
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
# A build folder configured against another Qt for Windows (its options changed) starts anew:
# CMake keeps the toolchain of its first configuring.
toolchain="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
if [[ -f "$windows_build/CMakeCache.txt" ]] &&
  ! grep -qsF "$toolchain" "$windows_build"/CMakeFiles/*/CMakeSystem.cmake; then
  rm -rf "$windows_build/CMakeCache.txt" "$windows_build/CMakeFiles"
fi
# Qt's toolchain file adds Qt for Windows to the places searched and loads the project's own.
cmake -S . -B "$windows_build" -G Ninja --toolchain "$toolchain" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DSOLIDOS_ARTWORK_RENDERER="$(realpath "$linux_build/tools/solidos-artwork")" \
  -DSOLIDOS_QT_SOURCE="qt6-base $(dpkg-query -W -f='${Version}' qt6-base-dev)" \
  -DBUILD_TESTING=ON -DSOLIDOS_BENCH=ON >/dev/null
cmake --build "$windows_build" -j"$(nproc)"
echo "Windows build: $((SECONDS - started)) s"

# The folder the installers lay out, walked once: NSIS's lists of what it installs and
# uninstalls and the Windows Installer package's components come from the same lists.
program="$windows_build/program"
rm -rf "$program"
cmake --install "$windows_build" --prefix "$program" >/dev/null
mapfile -t folders < <(cd "$program" && find . -mindepth 1 -type d | sort | sed 's|^\./||')
mapfile -t files < <(cd "$program" && find . -type f | sort | sed 's|^\./||')
size_kb=$(du -sk "$program" | cut -f1)
version=$(sed -n 's/^project(Solidos VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

nsis_list="$windows_build/installer-files.nsh"
{
  echo '!macro InstallFiles'
  for folder in "${folders[@]}"; do echo "  CreateDirectory \"\$INSTDIR\\${folder//\//\\}\""; done
  for file in "${files[@]}"; do
    echo "  File \"/oname=${file//\//\\}\" \"$(realpath "$program/$file")\""
  done
  echo '!macroend'
  echo '!macro UninstallFiles'
  for file in "${files[@]}"; do echo "  Delete \"\$INSTDIR\\${file//\//\\}\""; done
  for ((i = ${#folders[@]} - 1; i >= 0; --i)); do
    echo "  RMDir \"\$INSTDIR\\${folders[i]//\//\\}\""
  done
  echo '!macroend'
} >"$nsis_list"

setup="$windows_build/Solidos-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DPROGRAM_DIR="$(realpath "$program")" \
  -DICON="$(realpath "$windows_build/desktop/windows/Solidos.ico")" \
  -DFILE_LIST="$(realpath "$nsis_list")" -DSIZE_KB="$size_kb" \
  -DOUTFILE="$(realpath -m "$setup")" desktop/windows/installer.nsi
echo "Wrote $setup ($(du -h "$setup" | cut -f1)): $((SECONDS - started)) s"

# The Windows Installer package's files: a component per file, in folders nested as in the
# program's folder. Ids are the paths with every other character made "_". wixl takes only
# relative paths to files, which it finds from the folder it runs in: the Windows build's.
wix_id() { printf '%s_%s' "$1" "${2//[^A-Za-z0-9.]/_}"; }
wix_folder_id() { if [[ "$1" == . ]]; then echo INSTALLFOLDER; else wix_id d "$1"; fi; }
xml() { sed 's/&/\&amp;/g; s/</\&lt;/g; s/"/\&quot;/g' <<<"$1"; }
wix_list="$windows_build/installer-files.wxs"
{
  echo '<?xml version="1.0" encoding="utf-8"?>'
  echo '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi"><Fragment>'
  for folder in "${folders[@]}"; do
    echo "  <DirectoryRef Id=\"$(wix_folder_id "$(dirname "$folder")")\">" \
      "<Directory Id=\"$(wix_id d "$folder")\" Name=\"$(xml "$(basename "$folder")")\"/></DirectoryRef>"
  done
  for file in "${files[@]}"; do
    echo "  <DirectoryRef Id=\"$(wix_folder_id "$(dirname "$file")")\">" \
      "<Component Id=\"$(wix_id c "$file")\" Guid=\"*\" Win64=\"yes\">" \
      "<File Id=\"$(wix_id f "$file")\" Name=\"$(xml "$(basename "$file")")\"" \
      "Source=\"program/$(xml "$file")\" KeyPath=\"yes\"/></Component></DirectoryRef>"
  done
  echo '  <ComponentGroup Id="ProgramFiles">'
  for file in "${files[@]}"; do echo "    <ComponentRef Id=\"$(wix_id c "$file")\"/>"; done
  echo '  </ComponentGroup>'
  echo '</Fragment></Wix>'
} >"$wix_list"

# The package built as version $1 into $2.
msi() {
  local source="$PWD/desktop/windows/installer.wxs"
  (cd "$windows_build" && wixl -a x64 -D Version="$1" -D Icon=desktop/windows/Solidos.ico \
    -D SizeKb="$size_kb" -o "$2" "$source" installer-files.wxs)
}
package="$windows_build/Solidos-$version-x64.msi"
msi "$version" "$(basename "$package")"
echo "Wrote $package ($(du -h "$package" | cut -f1)): $((SECONDS - started)) s"
# The same package one version on, for the test of an upgrade in place.
IFS=. read -r major minor patch <<<"$version"
mkdir -p "$windows_build/upgrade"
msi "$major.$minor.$((patch + 1))" "upgrade/Solidos-$major.$minor.$((patch + 1))-x64.msi"
