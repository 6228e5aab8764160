# Sourced by the scripts that run Sólidos for Windows under Wine (scripts/windows-tests.sh,
# scripts/windows-bench.sh). start_wine_session WINDOWS_BUILD starts an X server and, in that
# build's own prefix, one wineserver that stays up for every Wine program (with a server started
# and ended per program, Wine's services kept ctest's output pipe open); both are stopped however
# the script ends. Wine programs then find Qt for Windows and the C++ runtime on WINEPATH.
source "$(dirname "${BASH_SOURCE[0]}")/../platform/x_server.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"

start_wine_session() {
    export WINESERVER=/usr/lib/wine/wineserver WINE=/usr/lib/wine/wine64
    start_x_server
    WINEPREFIX="$(realpath -m "$1")/wineprefix"
    export WINEPREFIX WINEDEBUG=-all
    # No offer to install .NET or a browser engine; no menu entries of the host's made from the
    # Start menu's shortcuts.
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
    export LC_ALL=pt_BR.UTF-8 # Windows' regional settings and language in the prefix
    mkdir -p "$WINEPREFIX"
    "$WINESERVER" -p
    trap '"$WINESERVER" -k || true; stop_x_server' EXIT
    # Warms the server up and, in a new prefix, creates it.
    make_wine_prefix

    local qt
    qt=$(bash scripts/windows-qt.sh | tail -n 1)
    WINEPATH="Z:$qt/bin;Z:$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
    WINEPATH+=";Z:$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")"
    export WINEPATH
}
