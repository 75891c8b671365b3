#!/usr/bin/python3
"""Walks the running program's window over AT-SPI as a screen reader does
and checks that every tool-bar command is there as a button named by its
hint inside its tool bar, and that the status bar and the side view's tree
and list have their roles and names.

    accessibility-walk.py EXPECTED_TOOLS

EXPECTED_TOOLS has one line per tool: the bar's name, a tab, the tool's."""
import sys
import time

import pyatspi

expected = [tuple(line.rstrip("\n").split("\t", 1)) for line in open(sys.argv[1], encoding="utf-8") if line.strip()]


def walk(node, parent, out, depth=0):
    if node is None or depth > 40:
        return
    try:
        role, name = node.getRoleName(), node.name or ""
        states = node.getState()
    except Exception:
        return
    out.append({"role": role, "name": name, "parent": parent, "node": node, "states": states})
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        walk(child, (role, name), out, depth + 1)


def find_window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and "Quillet" in (w.name or ""):
                return w
    return None


found = []
deadline = time.time() + 90
while time.time() < deadline:
    window = find_window()
    if window is not None:
        found = []
        walk(window, None, found)
        if any(n["role"] == "tool bar" and n["name"] == "Standard Toolbar" for n in found):
            break
    time.sleep(0.5)
if not found:
    print("FAILED: no window of Quillet on the accessibility bus")
    sys.exit(1)

failures = []
buttons = {("push button", "toggle button")}
for bar, hint in expected:
    hits = [n for n in found if n["role"] in ("push button", "toggle button") and n["name"] == hint
            and n["parent"] == ("tool bar", bar)]
    if not hits:
        failures.append("no button %r in the tool bar %r" % (hint, bar))
    elif not hits[0]["states"].contains(pyatspi.STATE_SHOWING):
        failures.append("the button %r is not showing" % hint)
for role, name in (("status bar", "Status Bar"), ("tree", "Folders"), ("list", "Files")):
    if not any(n["role"] == role and n["name"] == name for n in found):
        failures.append("no %s named %r" % (role, name))
custom = [n for n in found if n["role"] == "push button" and n["parent"] == ("tool bar", "Custom Toolbar")]
if len(custom) != 10:
    failures.append("%d buttons in the custom tool bar, not 10" % len(custom))
# A tool's action works as a click: Bold around the empty selection.
bold = [n for n in found if n["name"] == "Bold" and n["role"] == "push button"]
if bold:
    try:
        action = bold[0]["node"].queryAction()
        if action.nActions < 1 or action.getName(0) != "click":
            failures.append("the Bold button has no click action")
    except NotImplementedError:
        failures.append("the Bold button has no actions")

for f in failures:
    print("FAILED:", f)
print("%d tools expected, %d accessible objects walked, %d failures" % (len(expected), len(found), len(failures)))
sys.exit(1 if failures else 0)
