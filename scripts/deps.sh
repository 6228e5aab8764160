#!/usr/bin/env bash
# Installs, on Debian 12 as root, whatever the build and the tests need and is missing.
set -euo pipefail

packages=(
  # build
  cmake g++ clang-format pkg-config qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-wayland libgl-dev
  # Qt's own texts (context menus, the print dialog) in the user's language
  qt6-translations-l10n
  libx11-dev libxrandr-dev libgtest-dev libbenchmark-dev
  # sanitized build and fuzzing of the calculation
  clang libclang-rt-14-dev
  # the engine cross-built for Windows and tested under Wine
  g++-mingw-w64-x86-64-posix wine64
  # fonts: Liberation Sans serves "Arial"
  fonts-liberation2
  # a real X server with RandR, keys and screenshots for the window and display tests
  xvfb xauth x11-xserver-utils x11-utils xcvt xdotool imagemagick
  # a real window manager for the window tests
  openbox
  # a Wayland compositor with Xwayland, for the display guard where no mode can be switched
  weston xwayland
  # a second monitor on one X screen, for the display guard
  xserver-xorg-core xserver-xorg-video-dummy
  # a real print server with a PDF printer for the printing test
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  # desktop integration checks and packaging
  desktop-file-utils appstream dpkg-dev file lintian man-db
  # reading a window as a screen reader does: a session bus, the AT-SPI bus and a client
  dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
  # the first command on a machine with no display: a VNC server for its virtual display
  x11vnc
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
