#!/usr/bin/python3
"""A screen reader's view of the demo, for the desktop tests.

Usage: atspi_probe.py WINDOW-TITLE COMMAND...
  dump               one line per element of the window: role<TAB>name<TAB>states
  press NAME         does the first action of the element called NAME
  action NAME ACTION does the named action (press, toggle, increase, ...)
  set NAME VALUE     sets the value of the element called NAME
  value NAME         prints the value of the element called NAME
  activate           raises the window and gives it the keyboard (xdotool)
  key KEY            presses KEY (xdotool's key names, e.g. ctrl+Tab)
  tabto NAME         presses Tab until the element called NAME has the focus
Exits 2 when the window or an element is not found.
"""
import subprocess
import sys
import time

import pyatspi


def find_window(title, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == title:
                    return window
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    for child in node:
        if child is None:
            continue
        yield child
        if depth < 8:
            yield from walk(child, depth + 1)


def named(window, name):
    for element in walk(window):
        if element.name == name:
            return element
    sys.stderr.write("no element called %r\n" % name)
    sys.exit(2)


def states(element):
    wanted = {
        pyatspi.STATE_CHECKED: "checked",
        pyatspi.STATE_ENABLED: "enabled",
        pyatspi.STATE_FOCUSABLE: "focusable",
        pyatspi.STATE_FOCUSED: "focused",
        pyatspi.STATE_SELECTED: "selected",
    }
    present = element.getState()
    return ",".join(text for state, text in wanted.items() if present.contains(state))


def do_action(element, wanted):
    actions = element.queryAction()
    for i in range(actions.nActions):
        if wanted is None or actions.getName(i).lower() == wanted.lower():
            actions.doAction(i)
            return
    sys.stderr.write("%r has no action %r\n" % (element.name, wanted))
    sys.exit(2)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def tab_to(element, title, most=80):
    for _ in range(most):
        if element.getState().contains(pyatspi.STATE_FOCUSED):
            return
        xdotool("key", "--clearmodifiers", "Tab")
        time.sleep(0.15)
    sys.stderr.write("Tab never reached %r in %r\n" % (element.name, title))
    sys.exit(2)


def main(arguments):
    window = find_window(arguments[0])
    if window is None:
        sys.stderr.write("no window called %r\n" % arguments[0])
        return 2
    commands = arguments[1:]
    while commands:
        command = commands.pop(0)
        if command == "dump":
            for element in walk(window):
                print("%s\t%s\t%s" % (element.getRoleName(), element.name, states(element)))
        elif command == "press":
            do_action(named(window, commands.pop(0)), None)
        elif command == "action":
            element = named(window, commands.pop(0))
            do_action(element, commands.pop(0))
        elif command == "set":
            element = named(window, commands.pop(0))
            element.queryValue().currentValue = float(commands.pop(0))
        elif command == "activate":
            xdotool("search", "--onlyvisible", "--name", "^%s$" % arguments[0],
                    "windowactivate", "--sync")
        elif command == "key":
            xdotool("key", "--clearmodifiers", commands.pop(0))
            time.sleep(0.2)
        elif command == "tabto":
            tab_to(named(window, commands.pop(0)), arguments[0])
        elif command == "value":
            print(int(named(window, commands.pop(0)).queryValue().currentValue))
        else:
            sys.stderr.write("unknown command %r\n" % command)
            return 2
        sys.stdout.flush()
        time.sleep(0.2)  # the program acts from its event loop
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
