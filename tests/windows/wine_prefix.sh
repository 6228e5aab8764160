# Sourced by the scripts that run the program under Wine. make_wine_prefix creates $WINEPREFIX,
# if new, as the tests need it: Wine's X11 driver expecting no window manager
# (wine_prefix.reg), and the fonts Wine ships in the prefix's Fonts folder, as a Windows machine
# has its own there. Needs $WINE; Debian package: fonts-wine.
make_wine_prefix() {
    local here
    here=$(dirname "${BASH_SOURCE[0]}")
    mkdir -p "$WINEPREFIX"
    timeout 300 "$WINE" cmd /c exit >/dev/null 2>&1 || fail "Wine did not make the prefix $WINEPREFIX"
    "$WINE" reg import "$(winepath -w "$here/wine_prefix.reg" 2>/dev/null)" >/dev/null 2>&1 ||
        fail "Wine did not take wine_prefix.reg"
    cp -u /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
}
