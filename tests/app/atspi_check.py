#!/usr/bin/python3
# What a Linux screen reader meets: starts Corvanel with Qt's accessibility
# bridge on, finds it on the accessibility bus as a reader does (AT-SPI,
# through pyatspi), lists the "Earth's Orbit" page and checks names, roles,
# values and descriptions; then presses "Next day" as a reader would and
# checks that the day bar and the diagram tell their new texts and that
# the diagram's description change was sent.
#   atspi_check.py PROGRAM [--list]
# Run it inside a D-Bus session on an X display (atspi_check.sh does both).
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "Corvanel"
# Each wait's deadline: far beyond any answer that comes, on a machine busy
# with other work.
TIMEOUT = 90.0
# The tab panel's captions, in order.
TABS = ["Overview", "Earth's Orbit", "Earth View", "Daily Trends", "Yearly Trends",
        "Applications", "About"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def find_app(process):
    """The program on the accessibility bus, once it is there."""
    found = []

    def there():
        if process.poll() is not None:
            fail("%s ended (status %s) before it appeared on the accessibility bus"
                 % (APP_NAME, process.returncode))
        found[:] = [app for app in pyatspi.Registry.getDesktop(0)
                    if app is not None and app.name == APP_NAME]
        return bool(found)

    wait_for(there, "%s on the accessibility bus" % APP_NAME)
    return found[0]


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def find(node, role, name=None):
    """The first object of that role (and name) below node, depth first."""
    for child in children(node):
        if child.getRoleName() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def value_of(node):
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def listing(node, depth=0):
    value = value_of(node)
    line = "%s%s %r" % ("  " * depth, node.getRoleName(), node.name)
    if value is not None:
        line += " value=%g" % value
    if node.getRoleName() == "spin button":
        line += " text=%r" % text_of(node)
    if node.description:
        line += " description=%r" % node.description
    lines = [line]
    for child in children(node):
        lines += listing(child, depth + 1)
    return lines


def expect(node, what, name, description=None, value=None, prefix=None, text=None):
    if node is None:
        fail("no %s named %r" % (what, name))
    if text is not None and text_of(node) != text:
        fail("%r: text %r, expected %r" % (name, text_of(node), text))
    if description is not None and node.description != description:
        fail("%r: description %r, expected %r" % (name, node.description, description))
    if prefix is not None and not node.description.startswith(prefix):
        fail("%r: description %r does not start with %r" % (name, node.description, prefix))
    if value is not None and value_of(node) != value:
        fail("%r: value %r, expected %r" % (name, value_of(node), value))


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    fail("%r has no press action" % node.name)


def wait_for(condition, what):
    """Until condition() holds, the bus's news taken in meanwhile; `what`
    names the state awaited, or is a function that says it as things stand
    then."""
    end = time.monotonic() + TIMEOUT
    while True:
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        if condition():
            return
        if time.monotonic() >= end:
            fail("not within %d s: %s" % (TIMEOUT, what() if callable(what) else what))
        time.sleep(0.05)


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    # Asking for the desktop first starts the accessibility bus, which the
    # program then finds when it starts.
    pyatspi.Registry.getDesktop(0)
    process = subprocess.Popen([program], env=env)
    try:
        check(find_app(process), "--list" in sys.argv)
    finally:
        process.terminate()
        try:
            process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            fail("%s did not end when asked to" % APP_NAME)
    print("OK")


def check(app, show):
    # On the bus before its window shows: the window's objects come with it.
    wait_for(lambda: find(app, "page tab list") is not None, "the window's page tab list")
    tabs = find(app, "page tab list")
    if tabs.parent.name != "Corvanel tabs" or tabs.name != "Corvanel tabs":
        fail("the tab panel and its tab row are named %r, %r" % (tabs.parent.name, tabs.name))
    if tabs.description != "Overview, 1 of %d" % len(TABS):
        fail("the tab row is described %r" % tabs.description)
    if find(app, "layered pane") is not None:
        fail("a layered pane, which a reader names on every entry into a page")
    # Each tab says its place with its name, also where it is heard as the
    # context of a control inside its page.
    captions = [tab.name for tab in children(tabs) if tab.getRoleName() == "page tab"]
    if captions != ["%s, %d of %d" % (tab, place, len(TABS)) for place, tab in enumerate(TABS, 1)]:
        fail("page tabs %r" % captions)

    diagram = find(app, "image", "Earth's Orbit diagram")
    page = diagram.parent if diagram is not None else None
    if page is None:
        fail("no image named \"Earth's Orbit diagram\"")
    if show:
        print("\n".join(listing(page)))
    expect(diagram, "image", "Earth's Orbit diagram",
           prefix="Earth's Orbit seen from above the orbit, Jan 1. The Earth is 0 point 9 8 3 "
                  "astronomical units")
    # The bars: their value in their own units, and as their labels show it.
    day = find(page, "spin button", "Day")
    expect(day, "spin button", "Day", description="", value=1, text="Jan 1")
    expect(find(page, "spin button", "Latitude"), "spin button", "Latitude",
           description="", value=45.0, text="45 point 0 degrees north")
    expect(find(page, "push button", "Previous day"), "push button", "Previous day",
           description="One day earlier")
    expect(find(page, "push button", "Next latitude"), "push button", "Next latitude",
           description="Half a degree north")
    expect(find(page, "push button", "Big Ideas"), "push button", "Big Ideas",
           description="Opens the Big Ideas of this tab.")
    expect(find(page, "check box", "Special Latitudes"), "check box", "Special Latitudes",
           description="Shows useful latitudes for reference.")
    expect(find(page, "combo box", "View from Above"), "combo box", "View from Above")

    # As a reader: show the page, then press "Next day".
    told = []
    pyatspi.Registry.registerEventListener(
        lambda event: told.append(event.source.name),
        "object:property-change:accessible-description")
    earth_orbit = [tab for tab in children(tabs) if tab.name == "Earth's Orbit, 2 of %d" % len(TABS)][0]
    press(earth_orbit)
    wait_for(lambda: day.getState().contains(pyatspi.STATE_SHOWING),
             "the Earth's Orbit page to show")
    press(find(page, "push button", "Next day"))
    wait_for(lambda: value_of(day) == 2 and "Earth's Orbit diagram" in told,
             lambda: "the day bar at 2 and the diagram's description change sent "
                     "(day bar at %r, changes sent: %r)" % (value_of(day), told))
    expect(day, "spin button", "Day", value=2, text="Jan 2")
    expect(diagram, "image", "Earth's Orbit diagram",
           prefix="Earth's Orbit seen from above the orbit, Jan 2.")


if __name__ == "__main__":
    main()
