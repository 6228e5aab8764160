#!/bin/bash
# What Orca says, walking the real program by the keyboard alone, in Portuguese or English: from the intro window through
# the home window and the three information windows of its menu bar to a computation on the
# spherical cap, its results and formulas read again in Orca's flat review, a refused
# computation, the help window by F1, the next page in flat review, a height found from the
# volume there with the finding box on, and that page's net; the spoken lines are checked in
# order. Everything runs in a session of its own: a fresh user's folders and D-Bus
# session bus with the AT-SPI bus it starts (../fresh_user.sh), Xvfb (x_server.sh), openbox, Orca
# with a debug file and the program, all stopped by their PIDs at the end. Orca has no
# synthesiser here: what it would say is the "SPEECH OUTPUT" lines of its debug file.
#   fresh_user.sh --dbus orca_walk.sh PROGRAM LOCALE [KEEP_DIR]
# LOCALE is the session's, pt_BR or en_US: the program shows its texts and Orca speaks in its
# language. KEEP_DIR, if given, receives Orca's debug file (orca.log) and the spoken lines (spoken.txt).
# Debian packages: those of x_server.sh, dbus-daemon, at-spi2-core, libglib2.0-bin (gdbus),
# python3, openbox, xdotool, orca.
set -uo pipefail
program=$1
locale=$2
keep=${3:-}
[[ "$locale" == pt_BR || "$locale" == en_US ]] || fail "no walk for the locale \"$locale\""
source "$(dirname "$0")/../platform/x_server.sh"
source "$(dirname "$0")/../platform/program_under_test.sh"
source "$(dirname "$0")/atspi_bus.sh"
for tool in xdotool orca gdbus; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing (Debian packages: xdotool orca libglib2.0-bin)"
done
[[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" && -n "${XDG_RUNTIME_DIR:-}" ]] ||
    fail "no session of its own: run under fresh_user.sh --dbus"

orca_pid=
stop_processes() {
    local pid
    for pid in "$program_pid" "$orca_pid"; do
        [[ -n "$pid" ]] || continue
        kill "$pid" 2>/dev/null
        # Orca writes the rest of its debug file as it shuts down; what does not end in ten
        # seconds is killed.
        for ((tries = 0; tries < 100; ++tries)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    program_pid= orca_pid=
}
stop() {
    stop_processes
    stop_x_server
}

start_x_server
trap stop EXIT
xrandr --output "$X_OUTPUT" --mode 1024x768 || fail "xrandr --mode 1024x768"
start_openbox

# Orca keeps its settings in the fresh user's home (fresh_user.sh), in the session's language,
# which Orca speaks in too.
export GSETTINGS_BACKEND=memory
export LANG=$locale.UTF-8 LANGUAGE=$locale LC_ALL=$locale.UTF-8
# No speech server: Orca finds none and says so, and logs each line it would speak.
export SPEECHD_ADDRESS=unix_socket:$XDG_RUNTIME_DIR/no-speech SPEECHD_CMD=/bin/false

debug_file=$X_SERVER_DIR/orca.log
PATH="$(dirname "$0")/orca-per-session:$PATH" orca --debug-file "$debug_file" \
    >"$X_SERVER_DIR/orca.out" 2>&1 &
orca_pid=$!

if ! await_listener window:activate "$orca_pid"; then
    [[ -n "$keep" ]] && mkdir -p "$keep" && cp "$debug_file" "$X_SERVER_DIR/orca.out" "$keep/"
    fail "Orca listens to no window events: $(registered_events) $(tail -n 20 "$X_SERVER_DIR/orca.out")"
fi

export QT_QPA_PLATFORM=xcb
"$program" >"$X_SERVER_DIR/program.log" 2>&1 &
program_pid=$!

# Orca's time on the processor so far, all its threads, in nanoseconds.
orca_processor_time() {
    local stat run rest total=0
    for stat in /proc/"$orca_pid"/task/*/schedstat; do
        read -r run rest 2>/dev/null <"$stat" && total=$((total + run))
    done
    echo "$total"
}
# Microseconds since the epoch.
now() { echo "${EPOCHREALTIME//[!0-9]/}"; }
# Waits for Orca to take in what the last keys did: until it has used no processor time for
# 0.3 s, having taken the keys' events and spoken, for up to eight seconds. Keys whose result
# must be heard are sent one call each, since a busy Orca skips a focus that has already moved on.
settle() {
    local started last busy idle_since
    started=$(now)
    sleep 0.2
    last=$(orca_processor_time) idle_since=$(now)
    while (($(now) - started < 8000000)); do
        sleep 0.1
        busy=$(orca_processor_time)
        if ((busy != last)); then
            last=$busy idle_since=$(now)
        elif (($(now) - idle_since >= 300000)); then
            return 0
        fi
    done
}
keys() {
    xdotool key --delay 150 "$@"
    settle
}

intro=$(windows_titled Quorvane)
timeout 10 xdotool windowactivate --sync "$intro" || fail "cannot activate the intro window"
settle
# Intro: "Avançar" plays the animation and brings up the home window.
keys Return
windows_titled Quorvane 2 >/dev/null
settle
# Home: the menu bar by Alt, each information window it opens, closed with Alt+F4 (openbox's) or
# Enter on "OK"; then "Avançar".
keys alt
keys Return
keys alt+F4
keys alt
keys Right
keys Return
keys Return
keys alt
keys Right Right
keys Return
keys alt+F4
keys Return
windows_titled 'S.*lidos' >/dev/null
settle
# Solids: the spherical cap with D 6 and H 3, Enter from field to field and on "Calcular";
# then the results read again on coming back to the button, and by Orca's "where am I".
keys 6 Return
keys 3 Return
keys Return
keys shift+Tab
keys Tab
keys KP_Enter
# Orca's flat review, from the button: up past the check box to the results and their labels,
# then down past the buttons to the formulas with the numbers put in; then out of it.
keys KP_Home
keys KP_Home
keys KP_Home
keys KP_Page_Up
keys KP_Page_Up
keys KP_Page_Up
keys KP_Page_Up
keys KP_Page_Up
keys KP_Subtract
# A refused computation: the page emptied with "Limpar", then "Calcular"; the message closed.
keys Tab
keys Return
keys shift+Tab
keys Return
keys Return
# The help window by F1, closed with Alt+F4.
keys F1
keys alt+F4
# The next page, read in flat review too: the fields' labels above the first field.
keys ctrl+Tab
keys KP_Home
keys KP_Subtract
# Backwards on the cylinder's page: the finding box by its mnemonic, then a can of one litre,
# 10 across, walked with Enter through the fields that take input; the height found is told as
# results are.
finder_key=e
[[ "$locale" == en_US ]] && finder_key=f
keys "alt+$finder_key"
keys 1 0 Return
keys Return
keys 1 0 0 0 Return
keys Return
keys Return
settle
# The box off again empties the page; leaving the page and coming back puts the focus in its
# first field.
keys "alt+$finder_key"
keys ctrl+Tab
keys ctrl+shift+Tab

# The cylinder's net: computed, chosen by its mnemonic ("Planificação", "Net"), and reached with
# Tab; Orca reads every face with its area, then the sum.
keys 2 Return
keys 3 Return
keys Return
if [[ "$locale" == en_US ]]; then keys alt+n; else keys alt+p; fi
keys Tab
settle

kill "$program_pid" 2>/dev/null
wait "$program_pid" 2>/dev/null
program_pid=
settle
stop_processes

# Each spoken line, its continuation lines joined to it.
spoken=$(/usr/bin/python3 - "$debug_file" <<'PYTHON'
import re
import sys

log = open(sys.argv[1], encoding="utf-8", errors="replace").read()
for said in re.finditer(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\[?\{", log, re.S):
    print(re.sub(r"\n *", " ", said.group(1)))
PYTHON
)
if [[ -n "$keep" ]]; then
    mkdir -p "$keep"
    cp "$debug_file" "$keep/orca.log"
    echo "$spoken" >"$keep/spoken.txt"
fi

# What Orca must say, in this order, with anything between (a line may end in a wildcard).
if [[ "$locale" == en_US ]]; then
expected=(
    "Quorvane frame."
    "Continue push button."
    "Quorvane dialog *"
    "Continue push button."
    "Installation Requirements."
    "Installation Requirements dialog SYSTEM REQUIREMENTS: * 7) Outlook Express."
    "Quorvane dialog *"
    "Version."
    "Quorvane dialog Copyright held by: *"
    "OK push button."
    "Quorvane dialog *"
    "License Agreement."
    "License Agreement dialog."
    "read only text."
    "*LICENSE AGREEMENT FOR THE USE OF THE PROGRAM \"SÓLIDOS\"*"
    "Quorvane dialog *"
    "Continue push button."
    "Sólidos frame*"
    "Spherical Cap panel."
    "Dimension D: text."
    "Dimension H: text."
    "Calculate push button."
    "notification Volume: 56.549. Total Surface Area: 84.823."
    "Calculate push button."
    "Volume: 56.549. Total Surface Area: 84.823."
    "Calculate push button Volume: 56.549. Total Surface Area: 84.823."
    "56.549 84.823"
    "Volume: Total Surface Area:"
    "* Find a dimension"
    "Calculate Clear"
    "V = π · 3² · (6/2 − 3/3) = 18π ≈ 56.549"
    "S = π · 3 · (6 − 3) + π · 6 · 3 = 27π ≈ 84.823"
    "Leaving flat review."
    "Clear push button."
    "Calculate push button."
    "alert Solidos."
    "Attention! ?This field is required."
    "OK push button."
    "Sólidos frame*"
    "Spherical Cap panel."
    "Dimension D: text."
    "How to Use dialog TO CALCULATE: a) Select the tab of the solid you want; *"
    "Sólidos frame*"
    "Spherical Cap panel."
    "Dimension D: text."
    "Cylinder panel."
    "Dimension D: text."
    "Dimension D: Dimension H:"
    "Leaving flat review."
    "notification Find a dimension: on*"
    "Dimension H: text."
    "Volume: text."
    "Total Surface Area: text."
    "Calculate push button."
    "notification Dimension H: 12.7324. Volume: 1,000.000. Total Surface Area: 557.080."
    "Net: Cylinder*"
    "Base (2 alike): circle of diameter 2.000, area 3.142 each.*Sum of the areas: 25.133."
)
percent=percent
else
expected=(
    "Quorvane quadro."
    "Avançar botão de apertar."
    "Quorvane diálogo *"
    "Avançar botão de apertar."
    "Requisitos para Instalação."
    "Requisitos para instalação diálogo REQUISITOS NECESSÁRIOS: * 7) Outlook Express."
    "Quorvane diálogo *"
    "Versão."
    "Quorvane diálogo Direitos Autorais Reservados a: *"
    "OK botão de apertar."
    "Quorvane diálogo *"
    "Licença de Uso."
    "Licença de Uso diálogo."
    "apenas leitura texto."
    "*CONTRATO DE LICENÇA DE USO DO PROGRAMA \"SÓLIDOS\"*"
    "Quorvane diálogo *"
    "Avançar botão de apertar."
    "Sólidos quadro*"
    "Calota Esférica painel."
    "Dimensão D: texto."
    "Dimensão H: texto."
    "Calcular botão de apertar."
    "notificação Volume: 56,549. Área Superficial Total: 84,823."
    "Calcular botão de apertar."
    "Volume: 56,549. Área Superficial Total: 84,823."
    "Calcular botão de apertar Volume: 56,549. Área Superficial Total: 84,823."
    "56,549 84,823"
    "Volume: Área Superficial Total:"
    "não selecionada Encontrar uma dimensão"
    "Calcular Limpar"
    "V = π · 3² · (6/2 − 3/3) = 18π ≈ 56,549"
    "S = π · 3 · (6 − 3) + π · 6 · 3 = 27π ≈ 84,823"
    "Deixando revisão plana."
    "Limpar botão de apertar."
    "Calcular botão de apertar."
    "alerta Solidos."
    # The message breaks its line with a carriage return.
    "Atenção !!!! ?Campo de Preenchimento Obrigatório."
    "OK botão de apertar."
    "Sólidos quadro*"
    "Calota Esférica painel."
    "Dimensão D: texto."
    "Como Utilizar diálogo PARA CALCULAR: a) Selecione a aba da figura desejada; *"
    "Sólidos quadro*"
    "Calota Esférica painel."
    "Dimensão D: texto."
    "Cilindro painel."
    "Dimensão D: texto."
    "Dimensão D: Dimensão H:"
    "Deixando revisão plana."
    "notificação Encontrar uma dimensão: ligado*"
    "Dimensão H: texto."
    "Volume: texto."
    "Área Superficial Total: texto."
    "Calcular botão de apertar."
    "notificação Dimensão H: 12,7324. Volume: 1.000,000. Área Superficial Total: 557,080."
    "Planificação: Cilindro*"
    "Base (2 iguais): círculo de diâmetro 2,000, área 3,142 cada.*Soma das áreas: 25,133."
)
percent=porcento
fi
next=0
while IFS= read -r line && ((next < ${#expected[@]})); do
    # shellcheck disable=SC2053 # the expected line is a pattern
    [[ "$line" == ${expected[next]} ]] && ((++next))
done <<<"$spoken"
report() {
    echo "Orca said:"
    sed 's/^/    /' <<<"$spoken"
}
if ((next < ${#expected[@]})); then
    report
    after="the start"
    ((next > 0)) && after="\"${expected[next - 1]}\""
    fail "Orca did not say \"${expected[next]}\" after $after"
fi
# The loading bar is a handful of percentages at most, not one for each of its steps.
percentages=$(grep -c "$percent" <<<"$spoken")
if ((percentages > 5)); then
    report
    fail "Orca read $percentages percentages of the loading bar"
fi
report
echo "PASS"
