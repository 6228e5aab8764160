#!/bin/sh
# Runs a Windows program under Wine with the printers of the CUPS server that with-cups.sh
# started, as a Windows machine has its printers: Wine's spooler adds the server's printers to
# the prefix as the program loads it. It keeps them there after the server is gone, so the
# prefix forgets its printers before and after the program, for a run of its own and for the
# prefix's other tests. Without a default printer (SOLIDOS_PRINTER_SETUP=none) Wine gets no print
# server at all: a Windows machine with printers always has a default one.
#   wine_printers.sh WINE PROGRAM [ARGUMENTS...]
set -u
wine=$1
shift

forget_printers() {
    printers='HKLM\System\CurrentControlSet\Control\Print\Printers'
    "$wine" reg query "$printers" 2>/dev/null | tr -d '\r' | grep -a "^HKEY_.*\\\\Printers\\\\" |
        while read -r printer; do "$wine" reg delete "$printer" /f >/dev/null 2>&1; done
    user='HKCU\Software\Microsoft\Windows NT\CurrentVersion'
    "$wine" reg delete "$user\\Windows" /v device /f >/dev/null 2>&1
    "$wine" reg delete "$user\\Devices" /va /f >/dev/null 2>&1
    "$wine" reg delete "$user\\PrinterPorts" /va /f >/dev/null 2>&1
}

if [ "${SOLIDOS_PRINTER_SETUP:-}" = none ]; then
    export CUPS_SERVER="$SOLIDOS_CUPS_DIR/no-server.sock"
fi
forget_printers
"$wine" "$@"
result=$?
forget_printers
exit $result
