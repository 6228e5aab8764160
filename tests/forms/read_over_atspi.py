#!/usr/bin/python3
"""Reads a running program's accessible tree over AT-SPI, as a screen reader does, and prints
every showing object with the given accessible name ("*" for any name) and role, where one is
given: its name on one line, then "read-only" or "editable" and its text, or, for an object
without text, its role and its description.
Usage: read_over_atspi.py <application name> <accessible name> [<role name>]"""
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


def showing_named(node, name, role):
    """What a screen reader can reach: hidden objects and everything inside them are left out."""
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None or not child.get_state_set().contains(Atspi.StateType.SHOWING):
            continue
        if name in ("*", child.get_name()) and role in (None, child.get_role_name()):
            yield child
        yield from showing_named(child, name, role)


def main():
    application_name, accessible_name = sys.argv[1], sys.argv[2]
    role = sys.argv[3] if len(sys.argv) > 3 else None
    application = find_application(application_name)
    if application is None:
        print(f"no application {application_name!r} on the AT-SPI bus", file=sys.stderr)
        return 1
    found = 0
    for node in showing_named(application, accessible_name, role):
        found += 1
        print(node.get_name())
        if "Text" in node.get_interfaces():
            # Qt marks a read-only line edit both editable and read-only: read-only wins, as a
            # screen reader says it.
            states = node.get_state_set()
            editable = (states.contains(Atspi.StateType.EDITABLE)
                        and not states.contains(Atspi.StateType.READ_ONLY))
            print("editable" if editable else "read-only")
            print(Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)))
        else:
            print(node.get_role_name())
            print(node.get_description())
    if not found:
        print(f"nothing showing is named {accessible_name!r}"
              + (f" with the role {role!r}" if role else ""), file=sys.stderr)
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main())
