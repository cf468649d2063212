"""The program where an install put it (a build tree's program too): its modules come from
../lib/corvane beside it and from nowhere else, its desktop entry names its window's class,
and a game is played to its win."""

import glob
import os
import re

from harness import Fail, check
from scenarios import win

CHARTS_MODULE, SOUND_MODULE = "libcorvane_charts.so", "libcorvane_sound.so"


def mapped_files(pid, name):
    """The paths of the files named `name` that the process has mapped."""
    with open(f"/proc/{pid}/maps") as maps:
        return sorted({line.split(None, 5)[5].strip() for line in maps
                       if line.rstrip().endswith("/" + name)})


def desktop_entry(exe_dir):
    """The desktop entry installed with the program, or the build tree's, beside it."""
    for folder in (os.path.join(exe_dir, "..", "share", "applications"), exe_dir):
        found = glob.glob(os.path.join(folder, "*.desktop"))
        if found:
            return found[0]
    raise Fail(f"no desktop entry in ../share/applications or beside {exe_dir}")


def check_loaded_beside(s, exe_dir, module):
    """The program has loaded the module, from ../lib/corvane beside it and from nowhere else."""
    beside = os.path.realpath(os.path.join(exe_dir, "..", "lib", "corvane", module))
    loaded = s.poll(lambda: mapped_files(s.app.pid, module))
    check(loaded == [beside], f"{module} was loaded from {loaded}, not {beside}")


def installed(s):
    """A desktop matches the main window to the desktop entry by its class; a new game's sound
    is played by the sound module beside the program, and Help, Statistics draws the charts
    with the charts module beside it; Help, Contents shows the help file installed with it; then
    a saved game one card from its end is won."""
    exe_dir = os.path.dirname(os.path.realpath(s.binary))
    window = s.start()
    with open(desktop_entry(exe_dir), encoding="utf-8") as f:
        wm_class = re.search(r"^StartupWMClass=(.*)$", f.read(), re.M)
    classes = re.findall(r'"([^"]*)"', s.x11("xprop", "-id", window, "WM_CLASS"))
    check(wm_class and classes[-1:] == [wm_class.group(1)],
          f"the window's class is {classes}, the desktop entry's "
          f"{wm_class.group(1) if wm_class else 'missing'}")

    s.key("ctrl+n")
    s.wait_title(r"Game #\d+")
    check_loaded_beside(s, exe_dir, SOUND_MODULE)
    s.open_menu("alt+h")
    s.xdo("key", "s")
    dialog = s.wait_window("^Statistics$")
    check_loaded_beside(s, exe_dir, CHARTS_MODULE)
    s.key("Escape", window=dialog)
    s.wait_gone(dialog)
    # The help file comes with the program (share/corvane beside it), nowhere else here.
    s.open_menu("alt+h")
    s.xdo("key", "c")
    s.wait_window("^Corvane Help$")
    s.focus()
    s.exit_via_menu()
    win(s)


INSTALLED_SCENARIOS = {"installed": installed}
