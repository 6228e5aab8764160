# Sourced by the scripts that run the real program: its PID, and stop_program, which ends it
# (by that PID) if it is still running, for the scripts' exit traps.
program_pid=
stop_program() {
    if [[ -n "$program_pid" ]] && kill -0 "$program_pid" 2>/dev/null; then
        kill -KILL "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
    fi
    program_pid=
}
