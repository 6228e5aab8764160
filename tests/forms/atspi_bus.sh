# Sourced by the scripts that run a screen reader or another AT-SPI client in a D-Bus session of
# their own: the events the session's AT-SPI listeners asked for, and waiting for a listener.
# Debian packages: at-spi2-core, libglib2.0-bin (gdbus).

# The events the session's AT-SPI listeners asked for, from the registry.
registered_events() {
    local address
    address=$(timeout 5 gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress 2>/dev/null | sed -n "s/^('\(.*\)',)$/\1/p")
    [[ -n "$address" ]] || return 1
    timeout 5 gdbus call --address "$address" --dest org.a11y.atspi.Registry \
        --object-path /org/a11y/atspi/registry \
        --method org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null
}

# Waits up to thirty seconds for a listener to the events matching $1 (grep -i), while the client
# whose PID is $2 runs; fails when it does not come.
await_listener() {
    local tries
    for ((tries = 0; tries < 300; ++tries)); do
        registered_events | grep -qi "$1" && return 0
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
