#!/usr/bin/python3
"""Reads a running program's accessible tree over AT-SPI, as a screen reader does, and prints
the text of every showing object with the given accessible name: the name on one line, then
"read-only" or "editable", then the text. Usage: read_over_atspi.py <application name> <accessible name>"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find_application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(i)
            if application is not None and application.get_name() == name:
                return application
        time.sleep(0.2)
    return None


def showing_named(node, name):
    """What a screen reader can reach: hidden objects and everything inside them are left out."""
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None or not child.get_state_set().contains(Atspi.StateType.SHOWING):
            continue
        if child.get_name() == name:
            yield child
        yield from showing_named(child, name)


def main():
    application_name, accessible_name = sys.argv[1], sys.argv[2]
    application = find_application(application_name)
    if application is None:
        print(f"no application {application_name!r} on the AT-SPI bus", file=sys.stderr)
        return 1
    found = 0
    for node in showing_named(application, accessible_name):
        found += 1
        states = node.get_state_set()
        print(node.get_name())
        print("editable" if states.contains(Atspi.StateType.EDITABLE) else "read-only")
        print(Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)))
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main())
