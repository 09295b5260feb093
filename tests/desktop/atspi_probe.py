#!/usr/bin/python3
"""A screen reader's view of the demo, for the desktop tests.

Usage: atspi_probe.py WINDOW-TITLE COMMAND...
  dump               one line per element of the window:
                     role<TAB>name<TAB>states<TAB>description
  press NAME         does the first action of the element called NAME
  action NAME ACTION does the named action (press, toggle, increase, ...)
  set NAME VALUE     sets the value of the element called NAME
  value NAME         prints the value of the element called NAME
  activate           raises the window and gives it the keyboard (xdotool)
  key KEY            presses KEY (xdotool's key names, e.g. ctrl+Tab)
  tabto NAME         presses Tab until the element called NAME has the focus
  type TEXT          types TEXT (xdotool)
  window TITLE       waits for a new top-level window TITLE to show (a dialog, a
                     message box; the newest if several) and acts on it from then on
  dialog             waits for a new top-level window of any title to show and acts
                     on it from then on, as `window` does
  title              prints the title of the window acted on<TAB>its description
  text NAME          prints the text of the element called NAME
  click NAME         clicks the middle of the element called NAME with the pointer
  gone               waits until that window closes and acts on the one before again
  menu               waits for a drop-down menu to show
  menuto NAME        presses Down in the open menu until its item NAME has the focus
  focused            prints role<TAB>name<TAB>description of the element with the
                     focus: the open menu's item, else the window's element
Exits 2 when a window or an element is not found, or a key never reaches it.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def showing(element):
    return element.getState().contains(pyatspi.STATE_SHOWING)


def top_levels():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None:
                yield window


# Drop-down menus are popups, which are no children of the application: the
# probe learns of them, and of their items' focus, from the bus's events.
class Events:
    focus = None
    menu = None
    focus_events = 0  # how many have come, so a wait can end at the next

    @classmethod
    def listen(cls):
        pyatspi.Registry.registerEventListener(
            cls.on_event, "object:state-changed:focused", "object:state-changed:showing")

    @classmethod
    def on_event(cls, event):
        source = event.source
        try:
            if event.type.endswith("focused") and event.detail1:
                cls.focus = source
                cls.focus_events += 1
            elif event.type.endswith("showing") and source.getRole() in MENU_ROLES:
                cls.menu = source if event.detail1 else None
                cls.focus = None if event.detail1 else cls.focus
        except GLib.GError:
            pass  # gone before the event was read: a closed dialog's element

    @staticmethod
    def pump():
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass


def wait_for(find, seconds):
    deadline = time.monotonic() + seconds
    while True:
        Events.pump()
        found = find()
        if found or time.monotonic() >= deadline:
            return found
        time.sleep(0.05)


# Every window shown when `title` is None.
def windows_called(title):
    return [w for w in top_levels() if (title is None or w.name == title) and showing(w)]


def still_shows(window):
    try:
        return showing(window)
    except GLib.GError:
        return False


# The first window called `title`; `window` takes the newest, as a message box
# may bear the main window's title.
def find_window(title, seconds=15):
    return wait_for(lambda: next((w for w in top_levels() if w.name == title), None), seconds)


MENU_ROLES = (pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU)


def walk(node, depth=0):
    for child in node:
        if child is None:
            continue
        yield child
        if depth < 8:
            yield from walk(child, depth + 1)


def named(window, name, focusable=False):
    for element in walk(window):
        if element.name == name and (
                not focusable or element.getState().contains(pyatspi.STATE_FOCUSABLE)):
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
        pyatspi.STATE_SHOWING: "showing",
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


def focused(element):
    return element.getState().contains(pyatspi.STATE_FOCUSED)


# Presses KEY until `reached` holds; the program answers each key from its
# event loop, so after a press the check waits for the focus to move (a key
# that moves none costs the whole wait) and then for a moment more.
def key_until(key, reached, most):
    if wait_for(reached, 0.15):
        return True
    for _ in range(most):
        seen = Events.focus_events
        xdotool("key", "--clearmodifiers", key)
        wait_for(lambda: Events.focus_events != seen, 0.5)
        if wait_for(reached, 0.05):
            return True
    return bool(wait_for(reached, 0.5))


# Pages may share a name (the Macro page's Save and the profile's): the first
# element called NAME that Tab reaches.
def tab_to(window, name, title, most=80):
    named(window, name, focusable=True)
    candidates = [e for e in walk(window) if e.name == name]
    if not key_until("Tab", lambda: any(focused(e) for e in candidates), most):
        sys.stderr.write("Tab never reached %r in %r\n" % (name, title))
        sys.exit(2)


def menu_to(name, most=30):
    item_name = lambda: Events.focus.name if Events.focus is not None else None
    if not key_until("Down", lambda: item_name() == name, most):
        sys.stderr.write("Down never reached %r in the menu\n" % name)
        sys.exit(2)


def describe(element):
    return "%s\t%s\t%s" % (element.getRoleName(), element.name, element.description)


def main(arguments):
    Events.listen()
    title = arguments[0]
    window = find_window(title)
    if window is None:
        sys.stderr.write("no window called %r\n" % title)
        return 2
    before = []  # the windows acted on before, and their titles
    first_shown = [w.path for w in windows_called(None)]  # `dialog` waits for another
    commands = arguments[1:]
    while commands:
        command = commands.pop(0)
        if command == "dump":
            for element in walk(window):
                print("%s\t%s\t%s\t%s" % (element.getRoleName(), element.name,
                                          states(element), element.description))
        elif command == "press":
            do_action(named(window, commands.pop(0)), None)
        elif command == "action":
            element = named(window, commands.pop(0))
            do_action(element, commands.pop(0))
        elif command == "set":
            element = named(window, commands.pop(0))
            element.queryValue().currentValue = float(commands.pop(0))
        elif command == "activate":
            xdotool("search", "--onlyvisible", "--name", "^%s$" % title,
                    "windowactivate", "--sync")
        elif command == "key":
            xdotool("key", "--clearmodifiers", commands.pop(0))
            time.sleep(0.2)
        elif command == "type":
            xdotool("type", "--delay", "80", commands.pop(0))
            time.sleep(0.2)
        elif command == "tabto":
            tab_to(window, commands.pop(0), title)
        elif command == "text":
            text = named(window, commands.pop(0)).queryText()
            print(text.getText(0, text.characterCount))
        elif command == "click":
            extents = named(window, commands.pop(0)).queryComponent().getExtents(
                pyatspi.DESKTOP_COORDS)
            at = [str(extents.x + extents.width // 2), str(extents.y + extents.height // 2)]
            # A move to where the pointer already is never ends with --sync.
            where = subprocess.run(["xdotool", "getmouselocation"], capture_output=True,
                                   text=True, check=True).stdout.split()
            if where[:2] != ["x:" + at[0], "y:" + at[1]]:
                xdotool("mousemove", "--sync", *at)
            xdotool("click", "1")
        elif command == "value":
            print(int(named(window, commands.pop(0)).queryValue().currentValue))
        elif command in ("window", "dialog"):
            wanted = commands.pop(0) if command == "window" else None
            known = [w.path for w, _ in before] + [window.path]
            if wanted is None:
                known += first_shown
            new = wait_for(lambda: [w for w in windows_called(wanted) if w.path not in known], 15)
            if not new:
                sys.stderr.write("no new window called %r showed\n" % (wanted or "anything"))
                return 2
            before.append((window, title))
            window, title = new[-1], new[-1].name
        elif command == "title":
            print("%s\t%s" % (window.name, window.description))
        elif command == "gone":
            if not before or not wait_for(lambda: not still_shows(window), 10):
                sys.stderr.write("window %r did not close\n" % title)
                return 2
            window, title = before.pop()
        elif command == "menu":
            if wait_for(lambda: Events.menu, 10) is None:
                sys.stderr.write("no menu showed\n")
                return 2
        elif command == "menuto":
            menu_to(commands.pop(0))
        elif command == "focused":
            if Events.menu is not None:
                found = [Events.focus] if Events.focus is not None else []
            else:
                # The innermost shown: a pane has the focus with its element, and a
                # hidden list may keep a focused item.
                found = [e for e in walk(window) if focused(e) and showing(e)]
            print(describe(found[-1]) if found else "")
        else:
            sys.stderr.write("unknown command %r\n" % command)
            return 2
        sys.stdout.flush()
        # The program acts from its event loop; Tab and Down walks end once
        # the focus is where they went.
        if command not in ("tabto", "menuto"):
            wait_for(lambda: None, 0.2)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
