"""End-to-end scenarios of the profile's durability: a disk that fills up, a termination
signal, a writer killed in the middle of its write. Each checks the profile byte for byte or
key for key once the program has ended."""

import contextlib
import fcntl
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import time

from harness import Fail, Skip, check
from scenarios import (BIG_MAIN, CLIENT_H, CLIENT_W, DEFAULT_CHILD, expect_game_section,
                       game_sections, new_game_by_number, open_game1_and_move, step, table)
from table import Screen, Tableau

PROFILE_FILES = ["Corvane.ini", "Corvane.ini.lock"]  # what a finished write leaves
SAVED_PLACEMENT = {"VIEW_STATE": 1, **DEFAULT_CHILD}


@contextlib.contextmanager
def small_disk(folder, size="256k"):
    """A tmpfs of the given size mounted on the folder while the block runs."""
    if os.geteuid() != 0:
        raise Skip("mounting a small tmpfs needs root")
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size},mode=0700",
                              "tmpfs", folder], capture_output=True, text=True, timeout=30)
    if mounted.returncode != 0:
        raise Skip(f"no tmpfs could be mounted: {mounted.stderr.strip()}")
    try:
        yield
    finally:
        subprocess.run(["umount", "-l", folder], timeout=30)


def fill(folder):
    """Writes a file into the folder until its disk has no room left."""
    chunk = b"\0" * 4096
    with open(os.path.join(folder, "filler"), "wb", buffering=0) as f:
        try:
            while True:
                f.write(chunk)
        except OSError:
            pass


def ptrace_scope():
    try:
        with open("/proc/sys/kernel/yama/ptrace_scope") as f:
            return f.read().strip()
    except OSError:
        return "0"  # no Yama: any process of the same user may be traced


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def files_beside(path):
    return sorted(os.listdir(os.path.dirname(path)))


def full_disk(s):
    """Three games open on a small disk that then fills up: File, Exit keeps the old
    profile byte for byte, leaves no temporary file and says so in one message box."""
    with small_disk(s.config):
        s.write_profile({"GENERAL": {**BIG_MAIN, "SOUND": 0}})
        old = read_bytes(s.profile)
        s.start()
        for number in (1, 2, 3):
            new_game_by_number(s, number)
        fill(s.config)
        s.open_menu("alt+f")
        s.xdo("key", "x")
        box = s.wait_window("^Corvane$")
        s.shot()
        s.key("Return", window=box)
        s.wait_exit()  # a second box would keep it from ending
        check(read_bytes(s.profile) == old, "the profile changed on the full disk")
        check(files_beside(s.profile) == PROFILE_FILES,
              f"files left beside the profile: {files_beside(s.profile)}")


def terminated(s):
    """SIGTERM with two games played on: the program ends as File, Exit would, and the
    next start reopens both as they were at the signal."""
    s.write_profile({"GENERAL": {**BIG_MAIN, "SOUND": 0}})
    s.start()
    _, moved, steps = open_game1_and_move(s)
    # A second game 1 opens over the first; it plays the same move, then takes it back.
    last, _, _ = open_game1_and_move(s)
    s.key("ctrl+z")
    undone = Tableau.game1()
    step(undone, 14, 0, 1)
    step(undone, 17, 1, 1)
    origin = (last.ox, last.oy)
    before = Screen(s.wait_shot(lambda sh: Screen(sh, origin).shows(8, 4, "5H"),
                                "Undo did not put the 5 of Hearts back"), origin)
    s.signal(signal.SIGTERM)
    s.wait_exit()

    saved = s.read_profile()
    check(game_sections(saved) == ["GAME1", "GAME2"], f"saved games {game_sections(saved)}")
    expect_game_section(saved["GAME1"], moved, steps, 3, 1, SAVED_PLACEMENT)
    expect_game_section(saved["GAME2"], undone, steps, 2, 1, SAVED_PLACEMENT)

    s.start()
    s.wait_title(r"Game #1\b")
    again = table(s, "reopened games")
    check((again.ox, again.oy) == origin and
          again.region(0, 0, CLIENT_W, CLIENT_H) == before.region(0, 0, CLIENT_W, CLIENT_H),
          f"the reopened game differs ({before.shot.path} vs {again.shot.path})")
    s.exit_via_menu()
    resaved = s.read_profile()
    for name in ("GAME1", "GAME2"):
        check(resaved[name] == saved[name], f"{name} changed after reopening")


def killed_writer(s):
    """A copy killed inside its exit write (strace makes the data sync of its temporary
    file, then its rename, deliver SIGKILL): it leaves that file and the old profile; the
    next copy finds the lock free, brings the killed copy's game back from its journal,
    writes its keys at exit and removes the temporary file."""
    if not shutil.which("strace"):
        raise Skip("strace is not installed")
    if os.geteuid() != 0 and ptrace_scope() != "0":
        raise Skip("attaching strace to a running program needs root or ptrace_scope 0")
    for call in ("fdatasync", "rename"):
        s.write_profile({"GENERAL": {**BIG_MAIN, "SOUND": 0}})
        old = read_bytes(s.profile)
        s.start()
        new_game_by_number(s, 1)
        # Only the calls on the profile's temporary file: the game log syncs files too.
        s.trace("-P", f"{s.profile}.tmp.{s.app.pid}", "-e", f"trace={call}",
                "-e", f"inject={call}:signal=KILL")
        s.open_menu("alt+f")
        s.xdo("key", "x")
        s.wait_exit(status=-signal.SIGKILL)
        check(read_bytes(s.profile) == old, f"killed at {call}: the profile changed")
        left = files_beside(s.profile)
        check(len(left) == 3 and left[:2] == PROFILE_FILES and
              left[2].startswith("Corvane.ini.tmp."),
              f"killed at {call}: files beside the profile {left}")
        with open(os.path.join(os.path.dirname(s.profile), "Corvane.ini.lock")) as lock:
            try:
                fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            except BlockingIOError:
                raise Fail(f"killed at {call}: the dead writer's lock is still held")

        s.start()
        s.wait_title(r"Game #1\b")
        new_game_by_number(s, 2)
        s.exit_via_menu()
        profile = s.read_profile()
        check(game_sections(profile) == ["GAME1", "GAME2"] and
              [profile[g]["GAME_NUMBER"] for g in ("GAME1", "GAME2")] == ["1", "2"] and
              profile["GENERAL"]["GAMES_IN_PROGRESS"] == "2",
              f"after killing at {call}: the next copy's keys are missing")
        check(files_beside(s.profile) == PROFILE_FILES,
              f"after killing at {call}: files beside the profile {files_beside(s.profile)}")


def second_copy(s):
    """Two copies started one after the other on one profile with a saved game: the second
    ends at once with status 0, leaving one main window and the profile untouched, and never
    opens the saved game; after both exits the game is saved once and has one log row."""
    s.write_profile({"GENERAL": {**BIG_MAIN, "SOUND": 0}})
    s.start()
    open_game1_and_move(s)
    s.exit_via_menu()
    saved = s.read_profile()

    s.start()
    s.wait_title(r"Game #1\b")
    before = read_bytes(s.profile)
    second = s._spawn([s.binary], os.path.join(s.tmp, "second-copy.stderr"), env=s.env(),
                      cwd=s.home, stdin=subprocess.DEVNULL)
    try:
        code = second.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Fail("the second copy did not end")
    check(code == 0, f"the second copy ended with status {code}")
    windows = s.search("^Corvane Solitaire", visible=False)
    check(len(windows) == 1, f"{len(windows)} main windows after the second start")
    check(read_bytes(s.profile) == before, "the second copy changed the profile")
    s.focus()
    s.exit_via_menu()

    profile = s.read_profile()
    check(game_sections(profile) == ["GAME1"], f"saved games {game_sections(profile)}")
    check(profile["GAME1"] == saved["GAME1"], "the saved game changed")
    rows = [row[:2] for row in game_log_rows(s)]
    check(rows == [(1, 0)], f"log rows {rows}")


def game_log_rows(s):
    log = os.path.join(s.home, ".local", "share", "Corvane", "games.sqlite")
    with contextlib.closing(sqlite3.connect(log)) as db:
        return db.execute("SELECT game_number, outcome, undos FROM games").fetchall()


def log_taken_away(s):
    """The game log truncated, then deleted, while a game is played: each is told in one
    message as the next change finds it, the game goes on, and after an exit and a restart
    the game still has one row, holding the changes made after each fault."""
    s.write_profile({"GENERAL": {**BIG_MAIN, "SOUND": 0}})
    s.start()
    open_game1_and_move(s)
    log = os.path.join(s.home, ".local", "share", "Corvane", "games.sqlite")
    check(s.poll(lambda: os.path.exists(log)), "no game log was made")
    for fault, take_away in (("truncated", lambda: os.truncate(log, 0)),
                             ("deleted", lambda: os.remove(log))):
        take_away()
        s.key("ctrl+z")
        boxes = s.poll(lambda: s.search("^Corvane$"), timeout=5)
        check(boxes, f"the log {fault} under the program: no message")
        s.key("Return", window=boxes[0])
        s.wait_gone(boxes[0])
        check(not s.poll(lambda: s.search("^Corvane$"), timeout=1),
              f"the log {fault} under the program: a second message")
        s.focus()
    s.exit_via_menu()
    s.start()
    s.wait_title(r"Game #1\b")
    s.exit_via_menu()
    rows = game_log_rows(s)
    check(rows == [(1, 0, 2)], f"log rows {rows}")


def killed(s):
    """Three games dealt, then SIGKILL at 20 moments, each after an Undo or a Redo of the
    active game, some at once, some a while after: every start after a kill brings the three
    games back with the last one active, and once the program has ended cleanly the profile
    holds each game once, the active one at most the change in flight behind the last key,
    and the log one row for each game."""
    s.write_profile({"GENERAL": {**BIG_MAIN, "SOUND": 0}})
    s.start()
    for number in (1, 2, 3):
        new_game_by_number(s, number)
    time.sleep(0.5)
    s.signal(signal.SIGKILL)
    s.wait_exit(status=-signal.SIGKILL)
    pause = random.Random(22)
    last = None
    for moment in range(20):
        s.start()
        s.wait_title(r"Game #3\b")
        last = "ctrl+z" if moment % 2 == 0 else "ctrl+a"
        s.key(last)
        time.sleep(pause.choice([0, 0, 0.02, 0.1, 0.3]))
        s.signal(signal.SIGKILL)
        s.wait_exit(status=-signal.SIGKILL)
    s.start()
    s.wait_title(r"Game #3\b")
    s.exit_via_menu()

    profile = s.read_profile()
    check(game_sections(profile) == ["GAME1", "GAME2", "GAME3"],
          f"saved games {game_sections(profile)}")
    check([profile[g]["GAME_NUMBER"] for g in ("GAME1", "GAME2", "GAME3")] == ["1", "2", "3"],
          "the games came back in another order, or one twice")
    third = profile["GAME3"]
    undone, done = 0, int(third["UNDO_COUNT"])
    index = int(third["UNDO_INDEX"])
    check(index in (undone, done), f"game 3 at step {index} of {done}")
    rows = sorted(row[0] for row in game_log_rows(s))
    check(rows == [1, 2, 3], f"log rows for games {rows}")


def killed_journal_writer(s):
    """SIGKILL delivered inside the journal's write (strace at its write, data sync and
    rename of the temporary file): the next start brings back the games of the journal
    before, game 1 alone, and nothing else."""
    if not shutil.which("strace"):
        raise Skip("strace is not installed")
    if os.geteuid() != 0 and ptrace_scope() != "0":
        raise Skip("attaching strace to a running program needs root or ptrace_scope 0")
    journal = os.path.join(s.home, ".local", "state", "Corvane", "journal.ini")
    for call in ("write", "fdatasync", "rename"):
        s.write_profile({"GENERAL": {**BIG_MAIN, "SOUND": 0}})
        s.start()
        new_game_by_number(s, 1)
        check(s.poll(lambda: os.path.exists(journal) and
                     "GAME_NUMBER=1" in open(journal).read()), "no journal of game 1")
        s.trace("-f", "-P", f"{journal}.tmp.{s.app.pid}", "-e", f"trace={call}",
                "-e", f"inject={call}:signal=KILL")
        # Game 2 by number, as new_game_by_number does, but the deal's journal ends the run.
        s.key("ctrl+g")
        dialog = s.wait_window("^New Game by Number")
        s.key("Tab", "Tab", "ctrl+a", window=dialog)
        s.type_text("2", window=dialog)
        s.key("Return", window=dialog)
        s.wait_exit(status=-signal.SIGKILL)
        s.start()
        s.wait_title(r"Game #1\b")
        s.exit_via_menu()
        profile = s.read_profile()
        check(game_sections(profile) == ["GAME1"] and profile["GAME1"]["GAME_NUMBER"] == "1",
              f"killed at {call}: saved games {game_sections(profile)}")


DURABILITY_SCENARIOS = {f.__name__: f for f in (full_disk, terminated, killed_writer,
                                                 second_copy, log_taken_away, killed,
                                                 killed_journal_writer)}
