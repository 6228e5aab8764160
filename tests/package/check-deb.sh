#!/bin/bash
# Builds the .deb with CPack from a finished build directory, reads its declared fields, unpacks
# it into a clean root (dpkg -x; nothing is installed on this machine), validates the installed
# desktop entry and metainfo, and starts the unpacked program on an X server of its own.
#   check-deb.sh <build dir>
# Needs: cmake (cpack), dpkg-dev (dpkg-shlibdeps), desktop-file-utils, appstream, xvfb, xdotool,
# x11-utils (xprop), imagemagick (identify), binutils (strings, readelf), lintian, man-db.
set -uo pipefail

build_dir=${1:?usage: check-deb.sh <build dir>}
desktop_id=example.quorvane.Solidos
work=
program_pid=
x_server_pid=
failures=0

cleanup() {
    if [[ -n "$program_pid" ]]; then
        kill "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
    fi
    if [[ -n "$x_server_pid" ]]; then
        kill "$x_server_pid" 2>/dev/null
        wait "$x_server_pid" 2>/dev/null
    fi
    [[ -n "$work" ]] && rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 2' INT TERM HUP

fatal() {
    echo "FAIL: $*" >&2
    exit 1
}
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAIL: $what" >&2
        failures=$((failures + 1))
    fi
}

work=$(mktemp -d /tmp/solidos-deb.XXXXXX) || exit 1
root=$work/root

cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fatal "cpack: $(cat "$work/cpack.log")"
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fatal "cpack made no single .deb: $(ls "$work/out")"
deb=${debs[0]}
echo "built $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
# The package names of the Depends field, one a line, without versions or alternatives.
depends=$(field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | sed '/^$/d')
echo "Depends: $(field Depends)"
declares() { grep -qx "$1" <<<"$depends"; }

check "package name is solidos" test "$(field Package)" = solidos
check "section is math" test "$(field Section)" = math
check "maintainer has a .example address" grep -q '@[a-z.]*\.example>$' <<<"$(field Maintainer)"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 \
    libxrandr2 fonts-liberation2 qt6-qpa-plugins qt6-wayland qt6-translations-l10n; do
    check "Depends declares $package" declares "$package"
done

# Debian's package checker: no error, and every warning it gives is explained in the README.
command -v lintian >/dev/null || fatal "lintian is missing (Debian package: lintian)"
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
check "lintian reports no error" test $? -eq 0
sed 's/^/lintian: /' "$work/lintian.log"
readme=$(dirname "$0")/../../README.md
for tag in $(sed -n 's/^W: [^ ]*: \([^ ]*\).*/\1/p' "$work/lintian.log" | sort -u); do
    check "lintian's warning $tag is explained in the README" grep -q "\`$tag\`" "$readme"
done

dpkg -x "$deb" "$root" || fatal "dpkg -x"
program=$root/usr/bin/Solidos
desktop=$root/usr/share/applications/$desktop_id.desktop
metainfo=$root/usr/share/metainfo/$desktop_id.metainfo.xml
screenshots=$root/usr/share/solidos/screenshots
check "the program is installed and executable" test -x "$program"
check "the desktop entry is installed" test -f "$desktop"
check "the metainfo is installed" test -f "$metainfo"
doc=$root/usr/share/doc/solidos
check "the copyright is in the machine-readable format" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$doc/copyright"
check "the changelog names this version" \
    grep -q "^solidos ($(field Version)) " <(gzip -dc "$doc/changelog.Debian.gz")
for page in man/pt_BR/man1 man/es/man1 man/man1 man/en_GB/man1; do
    # man reads the page through groff; warnings would show on stderr.
    check "the manual page $page/Solidos.1 renders without a warning" \
        test -z "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/$page/Solidos.1.gz" 2>&1 >/dev/null)"
done
# The English page in American spelling, and in British spelling where man looks for the locales
# whose English is British.
for case in "man license" "en_GB licence" "en_AU licence" "en_NZ licence" "en_IE licence" \
    "en_IN licence" "en_ZA licence"; do
    read -r folder word <<<"$case"
    [[ "$folder" == man ]] && folder= || folder=$folder/
    check "the manual page ${folder}man1/Solidos.1 says \"usage $word\"" \
        grep -q "usage $word" <(gzip -dc "$root/usr/share/man/${folder}man1/Solidos.1.gz")
done

# Every library the program links comes from a package that Depends declares.
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[[ -n "$needed" ]] || fatal "readelf found no NEEDED libraries in $program"
for library in $needed; do
    path=$(ldconfig -p | awk -v name="$library" '$1 == name && /x86-64/ { print $NF; exit }')
    # With merged /usr, dpkg knows a library by the path its package ships, which may be either.
    owner=$(dpkg -S "$path" "$(realpath "$path")" 2>/dev/null | head -n 1 | cut -d: -f1)
    check "$library (from ${owner:-no package}) is declared" declares "$owner"
done

entry() { sed -n "s/^$1=//p" "$desktop"; }
check "desktop entry's Exec is the installed program" test -x "$root/usr/bin/$(entry Exec)"
check "desktop entry's Icon is installed in hicolor" \
    test -f "$root/usr/share/icons/hicolor/scalable/apps/$(entry Icon).svg"
check "desktop entry's categories" test "$(entry Categories)" = "Education;Math;"
check "desktop entry's name" test "$(entry Name)" = "Sólidos"
# On Wayland the program's app id names its desktop entry; Qt keeps it as UTF-16 text.
check "the program announces the desktop id $desktop_id" \
    grep -qx "$desktop_id" <(strings -el "$program")

validation=$(desktop-file-validate "$desktop" 2>&1)
check "desktop-file-validate passes" test $? -eq 0
[[ -n "$validation" ]] && echo "desktop-file-validate says: $validation"

# Errors fail; warnings are printed (--no-net: the screenshot URLs are not reached).
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1
check "appstreamcli validate --no-net passes" test $? -eq 0
sed 's/^/appstreamcli: /' "$work/appstream.log"

check "metainfo id is the desktop entry's" \
    grep -q "<id>$desktop_id</id>" "$metainfo"
check "metainfo launches the desktop entry" \
    grep -q "<launchable type=\"desktop-id\">$desktop_id.desktop</launchable>" "$metainfo"
urls=$(sed -n 's|.*<image[^>]*>\(https://[^<]*\)</image>.*|\1|p' "$metainfo")
[[ -n "$urls" ]] || fatal "the metainfo names no screenshot"
for url in $urls; do
    image=$screenshots/$(basename "$url")
    # A window that did not render is a picture of one colour or a few.
    colours=$(identify -format '%k' "$image" 2>/dev/null)
    check "screenshot $(basename "$url") is an installed picture of a drawn window" \
        test "${colours:-0}" -gt 16
done

# The unpacked program, started on a 1024x768 X server: its libraries are the system's.
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null ||
    fatal "Xvfb, xdotool or xprop is missing (Debian packages: xvfb xdotool x11-utils)"
# -displayfd: the server picks a free display number and writes it when it accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
x_server_pid=$!
for ((tries = 0; tries < 100; ++tries)); do
    [[ -s "$work/display" ]] && break
    kill -0 "$x_server_pid" 2>/dev/null || fatal "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[[ -s "$work/display" ]] || fatal "Xvfb gave no display number"
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout 30 xdotool search --sync --name '^Quorvane$' 2>/dev/null | head -n 1)
check "the installed program shows its intro window" test -n "$window"
if [[ -n "$window" ]]; then
    check "the window runs the unpacked program" \
        test "$(readlink "/proc/$program_pid/exe")" = "$program"
    # Process list, window class and desktop entry all name the program "Solidos".
    check "process name is the desktop entry's Exec" \
        test "$(ps -o comm= -p "$program_pid")" = "$(entry Exec)"
    wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\([^"]*\)", "\([^"]*\)"$/\2/p')
    check "window class \"$wm_class\" is the desktop entry's StartupWMClass" \
        test "$wm_class" = "$(entry StartupWMClass)"
else
    sed 's/^/program: /' "$work/program.log"
fi

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the package passed every check"
