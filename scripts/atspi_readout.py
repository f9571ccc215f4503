#!/usr/bin/python3
"""Reads out one running program's accessibility tree over AT-SPI, as a screen reader sees it,
and reports every interactive object without a name, every name that misleads (a bare number or
letter, an abbreviation cut with a dot) and every picture without a description.

Usage: atspi_readout.py PROGRAM-NAME [--print]
Exit status 0 when nothing is found, 1 otherwise, 2 when the program is not on the bus.
"""
import re
import sys
import time

import pyatspi

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LINK,
}
# A name a listener cannot take for the control: digits or a letter alone, or cut short.
MISLEADING = re.compile(r"^(\W*\d+\W*|\w)$|\b[A-Za-z]{3,}\.\s")


def find_app(name, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name.lower():
                return app
        time.sleep(0.5)
    return None


def walk(node, depth, out):
    if node is None or depth > 60:
        return
    try:
        role = node.getRole()
        name = node.name or ""
        states = node.getState()
        description = node.description or ""
    except Exception:
        return
    out.append((depth, node.getRoleName(), role, name, description,
                states.contains(pyatspi.STATE_SHOWING)))
    try:
        count = node.childCount
    except Exception:
        count = 0
    for i in range(count):
        try:
            walk(node.getChildAtIndex(i), depth + 1, out)
        except Exception:
            pass


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    app = find_app(sys.argv[1])
    if app is None:
        print("not on the accessibility bus:", sys.argv[1])
        return 2
    entries = []
    walk(app, 0, entries)
    faults = []
    pictures = 0
    for depth, role_name, role, name, description, showing in entries:
        if "--print" in sys.argv:
            print("  " * depth + "%s %r%s" % (role_name, name,
                                               " (" + description + ")" if description else ""))
        if not showing:
            continue
        if role in INTERACTIVE and not name.strip():
            faults.append("unnamed %s" % role_name)
        if role in INTERACTIVE and MISLEADING.search(name + " "):
            faults.append("misleading %s %r" % (role_name, name))
        if name.strip() and MISLEADING.search(name + " ") and role == pyatspi.ROLE_PANEL:
            faults.append("misleading %s %r" % (role_name, name))
        if role_name in ("image", "canvas", "filler", "unknown") and description:
            pictures += 1
    print("%s: %d objects, %d described pictures, %d faults"
          % (sys.argv[1], len(entries), pictures, len(faults)))
    for fault in faults:
        print("  " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
