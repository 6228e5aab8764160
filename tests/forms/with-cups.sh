#!/bin/sh
# Runs a printing test against a CUPS server of its own: a private cupsd on a private socket
# with two cups-pdf printers, the first one the server's default. The test command runs twice:
# first with that default printer (SOLIDOS_PRINTER_SETUP=default), then after the default
# printer is deleted, so that no default is left (SOLIDOS_PRINTER_SETUP=none).
# Needs: cups (cupsd), cups-client (lpadmin, lpstat), printer-driver-cups-pdf, poppler-utils.
# cups-pdf reads its settings from /etc/cups/cups-pdf-<name>.conf for the device URI
# cups-pdf:/<name>, so this script writes one such file per printer and removes it at the end.
set -u

if [ $# -lt 1 ]; then
    echo "usage: $0 test-command [arguments...]" >&2
    exit 2
fi

base=$(mktemp -d /tmp/solidos-cups.XXXXXX) || exit 1
# cupsd runs the filters as the lp user, which must reach the spool below.
chmod 755 "$base"
name=$(basename "$base" | tr -c 'a-zA-Z0-9\n' '-')
mkdir -p "$base/spool/tmp" "$base/cache" "$base/state" "$base/log" "$base/ppd" "$base/home"

cat >"$base/cupsd.conf" <<CONF
Listen $base/cups.sock
LogLevel warn
PageLogFormat %p %j %P %C [%{job-name}]
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF

cat >"$base/cups-files.conf" <<CONF
ServerRoot $base
RequestRoot $base/spool
TempDir $base/spool/tmp
CacheDir $base/cache
StateDir $base/state
AccessLog $base/log/access_log
ErrorLog $base/log/error_log
PageLog $base/log/page_log
SystemGroup root
CONF

cupspdf_confs=""
cupsd_pid=""

cleanup() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
    fi
    for conf in $cupspdf_confs; do rm -f "$conf"; done
    rm -rf "$base"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

cupsd -f -c "$base/cupsd.conf" -s "$base/cups-files.conf" &
cupsd_pid=$!

CUPS_SERVER="$base/cups.sock"
export CUPS_SERVER
# No user settings of this machine may choose a printer for the test.
HOME="$base/home"
export HOME
unset PRINTER LPDEST

tries=0
until LC_ALL=C lpstat -r 2>/dev/null | grep -q "scheduler is running"; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$cupsd_pid" 2>/dev/null; then
        echo "with-cups.sh: the CUPS server did not start" >&2
        cat "$base/log/error_log" >&2 2>/dev/null
        exit 1
    fi
    sleep 0.1
done

# add_printer NAME PAPER: a cups-pdf printer on paper of the size PAPER by default, writing its
# PDF files to $base/NAME.
add_printer() {
    mkdir -p "$base/$1" "$base/$1-spool"
    chmod 777 "$base/$1-spool"
    conf="/etc/cups/cups-pdf-$name-$1.conf"
    cupspdf_confs="$cupspdf_confs $conf"
    printf 'Out %s\nAnonDirName %s\nSpool %s\nLabel 1\nPostProcessing\n' \
        "$base/$1" "$base/$1" "$base/$1-spool" >"$conf"
    sed -E "s/^\*Default(PageSize|PageRegion|ImageableArea|PaperDimension): .*/*Default\1: $2/" \
        /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd >"$base/$1.ppd"
    # pdftocairo keeps the text of the PDF it renders extractable.
    lpadmin -p "$1" -E -v "cups-pdf:/$name-$1" -P "$base/$1.ppd" \
        -o pdftops-renderer-default=pdftocairo 2>&1 | grep -v "drivers are deprecated"
    lpstat -v "$1" >/dev/null 2>&1 || exit 1
}

# The default printer's paper is small, so that the agreement takes more than one page.
add_printer SolidosPDF A5
add_printer SolidosPDF2 A4
lpadmin -d SolidosPDF || exit 1

# The test finds each printer's PDF files in $SOLIDOS_CUPS_DIR/<printer> and the server's page
# log, one line per job, in $SOLIDOS_CUPS_DIR/log/page_log.
SOLIDOS_CUPS_DIR="$base"
export SOLIDOS_CUPS_DIR

SOLIDOS_PRINTER_SETUP=default "$@"
first=$?

lpadmin -x SolidosPDF || exit 1
SOLIDOS_PRINTER_SETUP=none "$@"
second=$?

if [ $first -ne 0 ] || [ $second -ne 0 ]; then
    echo "with-cups.sh: CUPS error log:" >&2
    cat "$base/log/error_log" >&2 2>/dev/null
    exit 1
fi
exit 0
