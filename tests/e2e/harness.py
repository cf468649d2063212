"""Drives the real corvane binary inside its own Xvfb, the way a person would.

Everything goes through the X server: keys, menu mnemonics, mouse drags (xdotool),
screenshots of the root window (ImageMagick), and, once the program has ended, the
profile it left behind. Every process started here is ended by its pid when the
session closes, and dies with the harness if the harness itself is killed.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

SCREEN_W, SCREEN_H = 1024, 768
TABLE_GREEN = (0, 128, 0)
WAIT_S = 10.0
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: UndefinedBehaviorSanitizer", "SUMMARY: AddressSanitizer")


class Fail(Exception):
    """A scenario check that did not hold; the message says what was seen."""


class Skip(Exception):
    """A scenario that cannot run here; the message says why."""


def check(condition, message):
    if not condition:
        raise Fail(message)


def poll(predicate, timeout=WAIT_S, interval=0.1):
    """Returns the first truthy value of predicate() within timeout, else None."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(interval)


def _die_with_parent():
    # PR_SET_PDEATHSIG: a harness killed by a test timeout takes its children along.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGTERM)


# ---------------------------------------------------------------- screenshots


class Shot:
    """An RGB image read through ImageMagick: a screenshot, or one of the card pictures."""

    def __init__(self, path):
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                             capture_output=True, timeout=30).stdout
        fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        if not fields:
            raise Fail(f"screenshot {path} is not a readable image")
        self.path = path
        self.width, self.height = int(fields.group(1)), int(fields.group(2))
        self.data = ppm[fields.end():]

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def region(self, x, y, w, h):
        """The pixels of a rectangle as a list of rows (None outside the screen)."""
        return [[self.pixel(x + i, y + j) for i in range(w)] for j in range(h)]

    def find_table_origin(self, block=10):
        """Top-left screen point of the first game table: the first green pixel,
        in reading order, that starts a block x block square of table green."""
        green = bytes(TABLE_GREEN)
        row_bytes = self.width * 3
        start = 0
        while True:
            i = self.data.find(green, start)
            if i < 0:
                return None
            start = i + 1
            if i % 3:
                continue
            x, y = (i % row_bytes) // 3, i // row_bytes
            if x + block > self.width or y + block > self.height:
                continue
            if all(self.pixel(x + dx, y + dy) == TABLE_GREEN
                   for dy in range(block) for dx in range(block)):
                return x, y

    def count_green(self):
        return self.data.count(bytes(TABLE_GREEN))


def without_corners(rows, scale=1):
    """A card's pixels without the 12 corner pixels that show what lies beneath (at a
    scale above 1, the blocks of screen pixels each of them covers)."""
    h, w = len(rows) // scale, len(rows[0]) // scale
    corners = {(0, 0), (1, 0), (0, 1), (w - 1, 0), (w - 2, 0), (w - 1, 1),
               (w - 1, h - 1), (w - 2, h - 1), (w - 1, h - 2), (0, h - 1), (1, h - 1),
               (0, h - 2)}
    return [p for y, row in enumerate(rows) for x, p in enumerate(row)
            if (x // scale, y // scale) not in corners]


def face_colours(pixels):
    """(white, red, dark) fractions of a card's pixels."""
    n = len(pixels)
    white = sum(1 for r, g, b in pixels if min(r, g, b) >= 215)
    red = sum(1 for r, g, b in pixels if r >= 150 and g <= 90 and b <= 90)
    dark = sum(1 for r, g, b in pixels if max(r, g, b) <= 70)
    return white / n, red / n, dark / n


def text_extent(shot, x, y, w, h):
    """Leftmost and rightmost columns holding text-like (dark) pixels in a strip,
    ignoring rows that are lines across most of the strip."""
    cols = []
    for j in range(h):
        row = [shot.pixel(x + i, y + j) for i in range(w)]
        dark = [i for i, p in enumerate(row) if p is not None and max(p) <= 110]
        if 0 < len(dark) < 0.6 * w:
            cols.extend(dark)
    if not cols:
        return None
    return x + min(cols), x + max(cols)


SANS_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def label_width(text, pointsize=12):
    """Ink width of a text in the system's sans font, as ImageMagick renders it."""
    font = SANS_FONT if os.path.exists(SANS_FONT) else "DejaVu-Sans"
    out = subprocess.run(["convert", "-font", font, "-pointsize", str(pointsize),
                          "label:" + text, "-trim", "-format", "%w", "info:"],
                         check=True, capture_output=True, text=True, timeout=30).stdout
    return int(out)


# ---------------------------------------------------------------- the profile


def read_ini(path):
    """Sections of an INI file as {section: {key: raw value}}, in file order."""
    sections, current = {}, None
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f.read().splitlines():
            stripped = line.strip()
            if not stripped or stripped.startswith(";"):
                continue
            if stripped.startswith("[") and stripped.endswith("]"):
                current = sections.setdefault(stripped[1:-1], {})
            elif "=" in line and current is not None:
                key, value = line.split("=", 1)
                current[key.strip()] = value
    return sections


def write_ini(path, sections):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        for name, keys in sections.items():
            f.write(f"[{name}]\n")
            for key, value in keys.items():
                f.write(f"{key}={value}\n")
            f.write("\n")


def numbers(value):
    return [int(t) for t in value.split()]


# ---------------------------------------------------------------- the session


class Session:
    """One X server, one temporary home, and the corvane runs played in it."""

    def __init__(self, binary, name, scale=1, screen=None):
        self.binary = os.path.abspath(binary)
        self.name = name
        # QT_SCALE_FACTOR: the X screen grows with it, so the logical screen stays the same.
        self.scale = scale
        # The X screen's size, when not the usual one grown with the scale.
        self.screen = screen or (SCREEN_W * scale, SCREEN_H * scale)
        self.tmp = tempfile.mkdtemp(prefix=f"corvane-e2e-{name}-")
        self.home = os.path.join(self.tmp, "home")
        self.config = os.path.join(self.tmp, "config")
        self.runtime = os.path.join(self.tmp, "runtime")
        for d in (self.home, self.config, self.runtime):
            os.makedirs(d, mode=0o700)
        self.profile = os.path.join(self.config, "Corvane", "Corvane.ini")
        self.procs = []
        self.display = None
        self.app = None
        self.window = None
        self.runs = 0
        self.shots = 0

    # -- lifetime

    def __enter__(self):
        for tool in ("Xvfb", "xdotool", "import", "convert"):
            check(shutil.which(tool), f"{tool} is not installed")
        check(os.access(self.binary, os.X_OK), f"no program at {self.binary}")
        self._start_xvfb()
        return self

    def __exit__(self, *exc):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        if exc[0] is None or issubclass(exc[0], Skip):
            shutil.rmtree(self.tmp, ignore_errors=True)
        else:
            print(f"screenshots and logs kept in {self.tmp}")
        return False

    def _spawn(self, argv, log, **kw):
        with open(log, "w") as stderr:  # the child keeps its own copy
            proc = subprocess.Popen(argv, preexec_fn=_die_with_parent, stderr=stderr,
                                    stdout=subprocess.DEVNULL, **kw)
        self.procs.append(proc)
        return proc

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                     f"{self.screen[0]}x{self.screen[1]}x24", "-nolisten", "tcp",
                     "-noreset"],
                    os.path.join(self.tmp, "xvfb.log"), pass_fds=(write_end,))
        os.close(write_end)
        # Xvfb writes the number, then a newline: read both before closing our end,
        # or its second write fails and the server quits.
        text, deadline = b"", time.monotonic() + WAIT_S
        while not text.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
            chunk = os.read(read_end, 32) if ready else b""
            if not chunk:
                break
            text += chunk
        os.close(read_end)
        number = text.decode().strip()
        check(number.isdigit(), "Xvfb did not report a display number")
        self.display = ":" + number

    def start_window_manager(self):
        """Starts Openbox on the session's display and waits until it manages windows."""
        check(shutil.which("openbox"), "openbox is not installed")
        check(shutil.which("xprop") and shutil.which("xwininfo"), "x11-utils is not installed")
        self._spawn(["openbox", "--sm-disable"], os.path.join(self.tmp, "openbox.log"),
                    env={**self.env(), "XDG_CONFIG_HOME": os.path.join(self.tmp, "wm")})
        managing = poll(lambda: "window id" in self.x11("xprop", "-root",
                                                        "_NET_SUPPORTING_WM_CHECK"))
        check(managing, "openbox did not start managing the display")

    # -- the program

    def env(self):
        # LANGUAGE would pick a translation over LC_ALL: the scenarios read the English texts.
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "XDG_", "DBUS_", "WAYLAND", "LANGUAGE"))}
        env.update(DISPLAY=self.display, HOME=self.home, XDG_CONFIG_HOME=self.config,
                   XDG_RUNTIME_DIR=self.runtime, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        if self.scale != 1:
            env["QT_SCALE_FACTOR"] = str(self.scale)
        return env

    def start(self):
        """Starts corvane and waits for its main window; returns the window id."""
        check(self.app is None, "the program is already running")
        self.runs += 1
        self.stderr_path = os.path.join(self.tmp, f"corvane-{self.runs}.stderr")
        self.app = self._spawn([self.binary], self.stderr_path, env=self.env(), cwd=self.home,
                               stdin=subprocess.DEVNULL)
        ids = poll(lambda: self.app.poll() is not None or
                   self.search("^Corvane Solitaire", visible=True))
        check(ids and self.app.poll() is None,
              f"no main window appeared (program {self._status()}){self._stderr_tail()}")
        self.window = ids[0]
        self.focus()
        return self.window

    def _status(self):
        code = self.app.poll() if self.app else None
        return "still running" if code is None else f"exited with {code}"

    def _stderr_tail(self, lines=15):
        try:
            with open(self.stderr_path, errors="replace") as f:
                tail = f.read().splitlines()[-lines:]
        except OSError:
            return ""
        return "\n  stderr: " + "\n  stderr: ".join(tail) if tail else ""

    def sanitizer_report(self):
        with open(self.stderr_path, errors="replace") as f:
            text = f.read()
        return next((m for m in SANITIZER_MARKS if m in text), None)

    def wait_exit(self, timeout=WAIT_S, status=0):
        """Waits for the program to end; fails unless it ended with the status (a negative
        one: killed by that signal) and without a sanitizer report."""
        try:
            code = self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Fail(f"the program did not end within {timeout} s")
        self.app, self.window = None, None
        report = self.sanitizer_report()
        check(report is None, f"sanitizer report ({report}){self._stderr_tail(40)}")
        check(code == status, f"the program exited with status {code}{self._stderr_tail()}")

    def signal(self, number):
        self.app.send_signal(number)

    def trace(self, *options):
        """Attaches strace with the options to the running program and waits until it
        traces it; strace ends with the program."""
        pid = self.app.pid
        self._spawn(["strace", "-qq", "-o", "/dev/null", "-p", str(pid), *options],
                    os.path.join(self.tmp, f"strace-{self.runs}.log"))

        def traced():
            with open(f"/proc/{pid}/status") as status:
                return any(line.startswith("TracerPid:") and line.split()[1] != "0"
                           for line in status)
        check(self.poll(traced, timeout=WAIT_S), "strace did not attach to the program")

    def exit_via_menu(self):
        """File menu, Exit: alt+f, then the mnemonic x."""
        self.open_menu("alt+f")
        self.xdo("key", "x")
        self.wait_exit()

    def open_menu(self, keys):
        """Opens a menu by its mnemonic and waits until its popup is on screen."""
        before = set(self.visible_windows())
        for _ in range(3):  # a key pressed while the program is busy may be dropped
            self.key(keys)
            if self.poll(lambda: set(self.visible_windows()) - before, timeout=2):
                return
        raise Fail(f"{keys} opened no menu (focus on {self.xdo('getwindowfocus')}, "
                   f"windows {self.visible_windows()}, screen {self.shot().path})")

    # -- xdotool

    def xdo(self, *args, timeout=WAIT_S):
        res = subprocess.run(["xdotool", *map(str, args)], env={**os.environ,
                             "DISPLAY": self.display}, capture_output=True, text=True,
                             timeout=timeout)
        return res.stdout.strip() if res.returncode == 0 else None

    def search(self, pattern, visible=True):
        args = ["search"] + (["--onlyvisible"] if visible else []) + ["--name", pattern]
        out = self.xdo(*args)
        return out.split() if out else []

    def visible_windows(self):
        out = self.xdo("search", "--onlyvisible", "--maxdepth", "1", "--name", "")
        return out.split() if out else []

    def title(self, window=None):
        return self.xdo("getwindowname", window or self.window) or ""

    def geometry(self, window=None):
        """(x, y, width, height) of a window on the screen."""
        out = self.xdo("getwindowgeometry", "--shell", window or self.window) or ""
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        check({"X", "Y", "WIDTH", "HEIGHT"} <= values.keys(),
              f"no geometry for window {window or self.window}")
        return (int(values["X"]), int(values["Y"]), int(values["WIDTH"]),
                int(values["HEIGHT"]))

    def x11(self, tool, *args):
        """The output of an X11 utility (xprop, xwininfo) on the session's display."""
        res = subprocess.run([tool, *map(str, args)], env={**os.environ, "DISPLAY": self.display},
                             capture_output=True, text=True, timeout=WAIT_S)
        return res.stdout if res.returncode == 0 else ""

    def numbers_of(self, window, prop):
        """The numbers of a window property (xprop), or [] when it is not set."""
        out = self.x11("xprop", "-id", window, prop)
        if "=" not in out:
            return []
        return [int(v, 0) for v in re.findall(r"(?:0x[0-9a-fA-F]+|\d+)", out.split("=", 1)[1])]

    def frame_geometry(self, window=None):
        """(x, y, width, height) of a window's outer rectangle: the client area and the
        frame the window manager put around it."""
        window = window or self.window
        info = self.x11("xwininfo", "-id", window)
        values = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s*(-?\d+)",
                                 info, re.M))
        check(len(values) == 4, f"no geometry for window {window}")
        left, right, top, bottom = self.numbers_of(window, "_NET_FRAME_EXTENTS") or [0] * 4
        return (int(values["Absolute upper-left X"]) - left,
                int(values["Absolute upper-left Y"]) - top,
                int(values["Width"]) + left + right, int(values["Height"]) + top + bottom)

    def focus(self, window=None):
        self.xdo("windowfocus", "--sync", window or self.window)

    def key(self, *keys, window=None):
        self.focus(window)
        self.xdo("key", "--delay", "40", *keys)

    def type_text(self, text, window=None):
        self.focus(window)
        self.xdo("type", "--delay", "40", text)

    def poll(self, predicate, timeout=WAIT_S, interval=0.1):
        """poll() that stops with a failure as soon as the program has died."""
        def attempt():
            if self.app is not None and self.app.poll() is not None:
                raise Fail(f"the program ended unexpectedly ({self._status()})"
                           f"{self._stderr_tail()}")
            return predicate()
        return poll(attempt, timeout=timeout, interval=interval)

    def wait_window(self, pattern, timeout=WAIT_S):
        ids = self.poll(lambda: self.search(pattern), timeout=timeout)
        check(ids, f"no window named /{pattern}/ appeared")
        return ids[0]

    def wait_gone(self, window, timeout=WAIT_S):
        gone = self.poll(lambda: window not in self.visible_windows(), timeout=timeout)
        check(gone, f"window {window} stayed open")

    def wait_title(self, pattern, timeout=WAIT_S):
        seen = self.poll(lambda: re.search(pattern, self.title()) and self.title(),
                    timeout=timeout)
        check(seen, f"main window title {self.title()!r} never matched /{pattern}/")
        return seen

    def answer_box(self, key="Return", pattern="^Corvane$", timeout=WAIT_S):
        """Answers the message box that is showing; returns its window id."""
        box = self.wait_window(pattern, timeout=timeout)
        self.key(key, window=box)
        self.wait_gone(box)
        return box

    def drag(self, x0, y0, x1, y1, steps=8):
        """A left-button drag from one screen point to another, in small moves."""
        self.xdo("mousemove", "--sync", x0, y0)
        time.sleep(0.05)
        self.xdo("mousedown", 1)
        time.sleep(0.1)
        for i in range(1, steps + 1):
            self.xdo("mousemove", "--sync", x0 + (x1 - x0) * i // steps,
                     y0 + (y1 - y0) * i // steps)
            time.sleep(0.03)
        time.sleep(0.05)
        self.xdo("mouseup", 1)

    def click(self, x, y):
        self.xdo("mousemove", "--sync", x, y)
        self.xdo("click", 1)

    # -- the screen

    def shot(self):
        self.shots += 1
        path = os.path.join(self.tmp, f"shot-{self.shots:03d}.png")
        subprocess.run(["import", "-window", "root", path], check=True, timeout=30,
                       env={**os.environ, "DISPLAY": self.display},
                       stderr=subprocess.DEVNULL)
        return Shot(path)

    def wait_shot(self, predicate, what, timeout=WAIT_S):
        """Takes screenshots until predicate(shot) holds; returns that shot."""
        last = []

        def attempt():
            last[:] = [self.shot()]
            return predicate(last[0])
        if not self.poll(attempt, timeout=timeout, interval=0.2):
            raise Fail(f"{what} (last screenshot {last[0].path if last else 'none'})")
        return last[0]

    # -- the profile

    def read_profile(self):
        check(os.path.exists(self.profile), f"no profile at {self.profile}")
        return read_ini(self.profile)

    def write_profile(self, sections):
        write_ini(self.profile, sections)
