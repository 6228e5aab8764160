#!/usr/bin/python3
"""An AT-SPI client that registers a listener for every kind of event, as a screen reader does,
and counts what it receives until it is told to stop (SIGTERM or SIGINT); it then prints the
count of each kind. It writes "listening" to stdout once its listeners are registered.
Usage: listen_atspi.py"""
import collections
import signal
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Every event class AT-SPI sends; a listener for each is what "all events" means to the registry.
EVENT_CLASSES = ["object:", "window:", "focus:", "document:", "mouse:", "terminal:"]


def main():
    counts = collections.Counter()

    def on_event(event):
        counts[event.type] += 1

    listener = Atspi.EventListener.new(on_event)
    for event_class in EVENT_CLASSES:
        listener.register(event_class)

    def stop(*_):
        Atspi.event_quit()
        return GLib.SOURCE_REMOVE

    for number in (signal.SIGTERM, signal.SIGINT):
        GLib.unix_signal_add(GLib.PRIORITY_HIGH, number, stop)
    print("listening", flush=True)
    Atspi.event_main()
    for event_type, count in counts.most_common():
        print(f"{count:8d} {event_type}")
    print(f"{sum(counts.values()):8d} events in all")
    return 0


if __name__ == "__main__":
    sys.exit(main())
