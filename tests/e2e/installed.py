"""The program where an install put it (a build tree's program too): its modules come from
../lib/corvane beside it and from nowhere else, and a game is played to its win."""

import os

from harness import check
from scenarios import win

CHARTS_MODULE = "libcorvane_charts.so"


def mapped_files(pid, name):
    """The paths of the files named `name` that the process has mapped."""
    with open(f"/proc/{pid}/maps") as maps:
        return sorted({line.split(None, 5)[5].strip() for line in maps
                       if line.rstrip().endswith("/" + name)})


def installed(s):
    """Help, Statistics draws the charts with the module beside the program; then a saved
    game one card from its end is won."""
    s.start()
    s.open_menu("alt+h")
    s.xdo("key", "s")
    dialog = s.wait_window("^Statistics$")
    beside = os.path.realpath(os.path.join(os.path.dirname(os.path.realpath(s.binary)),
                                           "..", "lib", "corvane", CHARTS_MODULE))
    loaded = s.poll(lambda: mapped_files(s.app.pid, CHARTS_MODULE))
    check(loaded == [beside], f"the charts module was loaded from {loaded}, not {beside}")
    s.key("Escape", window=dialog)
    s.wait_gone(dialog)
    s.exit_via_menu()
    win(s)


INSTALLED_SCENARIOS = {"installed": installed}
