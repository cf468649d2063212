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

from harness import Fail, Skip, check, poll
from journal_play import Game, after_move, candidate_moves, expect_change, move_keys, read_journal
from scenarios import (BIG_MAIN, CLIENT_H, CLIENT_W, DEFAULT_CHILD, check_status,
                       expect_game_section, expect_values, game_sections, idle_ready,
                       new_game_by_number, open_game1_and_move, status_width, step, table)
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




# The log waits 5 s for a lock before it says it cannot write; on two busy cores, or under the
# sanitizers, the message may come well after that.
LOCK_WAIT_S = 60


def log_locked_at_exit(s):
    """Another program holds the game log's write lock from after the deal until after File,
    Exit, so the log takes neither the Undo nor the saved game's mark: the Undo's write, once it
    has waited its time for the lock, is told in a message and the game goes on; the exit says
    what it could not write and keeps the game's log key beside the journal; the next start
    goes on with the game's one row and, the log written again, removes the key."""
    s.write_profile({"GENERAL": {**BIG_MAIN, "SOUND": 0}})
    s.start()
    open_game1_and_move(s)
    log = os.path.join(s.home, ".local", "share", "Corvane", "games.sqlite")
    keys = os.path.join(s.home, ".local", "state", "Corvane", "log-keys.ini")
    check(s.poll(lambda: os.path.exists(log) and game_log_rows(s)), "no row for the game")
    with contextlib.closing(sqlite3.connect(log, isolation_level=None)) as other:
        other.execute("BEGIN IMMEDIATE")
        s.key("ctrl+z")
        # Waited for before the exit: a box that came up in the middle of File, Exit would take
        # its keys, and the exit would never start.
        s.answer_box(timeout=LOCK_WAIT_S)
        s.open_menu("alt+f")
        s.xdo("key", "x")
        # The exit's report; a write failure the log found meanwhile would come over it, and
        # the box on top, which has the focus, is answered first.
        answered = set()
        deadline = time.monotonic() + LOCK_WAIT_S
        while s.app.poll() is None and len(answered) < 4:
            check(time.monotonic() < deadline,
                  f"the program was still running {LOCK_WAIT_S} s after File, Exit, "
                  f"{len(answered)} messages answered; windows "
                  f"{[(w, s.title(w)) for w in s.visible_windows()]}")
            shown = poll(lambda: s.search("^Corvane$"), timeout=5) or []
            focus = s.xdo("getwindowfocus")
            box = focus if focus in shown else (shown[-1] if shown else None)
            if box:
                answered.add(box)
                s.key("Return", window=box)
                poll(lambda: box not in s.visible_windows() or s.app.poll() is not None)
        check(1 <= len(answered) <= 2, f"{len(answered)} messages at the exit")
        s.wait_exit()
        other.execute("ROLLBACK")
    check(os.path.exists(keys), "no log key was kept for the saved game")
    s.start()
    s.wait_title(r"Game #1\b")
    s.exit_via_menu()
    rows = game_log_rows(s)
    check(len(rows) == 1 and rows[0][:2] == (1, 0), f"log rows {rows}")
    check(not os.path.exists(keys), "the log key stayed after the log was written again")

# Writes of the window's thread to the X server (one writev each) from the last key of a
# change on: an Undo's or a Redo's glide makes about twenty, a drop about five of its own, then
# about eighteen for each auto-play glide. A kill at one of them comes inside the change.
GLIDE_WRITE = 8
DROP_WRITE = 3
DROP_WRITES, AUTO_WRITES = 5, 18
KILLS = ["undo", "chain", "drop", "redo", "after", "chain", "drop", "undo", "redo"]
MOVES_EACH = 30
RECOVERED = "Corvane was not closed properly; your games were brought back."


def killed_mid_change(s):
    """Three games of 30 moves each, played by keys, and SIGKILL at every fourth change: in the
    glide of an Undo or a Redo, in the chain of auto-play glides a drop sets off, just after a
    drop, or once the change was written. Each start after a kill has the three games with the
    active one of the last change written and says they were brought back; the next change's
    journal holds every game as the last one before the kill did (a change killed inside is
    lost, nothing else), each table the one its steps make. After a clean exit the profile
    holds the same games, the counters count the killed run's loss once, the log has one row
    for each game, and the next start does not say the games were brought back."""
    if not shutil.which("strace"):
        raise Skip("strace is not installed")
    if os.geteuid() != 0 and ptrace_scope() != "0":
        raise Skip("attaching strace to a running program needs root or ptrace_scope 0")
    # Game windows that show the whole table, so that every glide is painted (a card beyond
    # the window's edge makes no writes to count); no verdict pane painting beside a change.
    s.write_profile({"GENERAL": {**BIG_MAIN, "SOUND": 0, "GAMES_WON": 3, "CUR_STREAK": 3,
                                 "WIN_STREAK": 3, "CHILD_VIEW_STATE": 1, "CHILD_WIN_LEFT": 0,
                                 "CHILD_WIN_TOP": 0, "CHILD_WIN_RIGHT": 830,
                                 "CHILD_WIN_BOTTOM": 660},
                     "EXTRAS": {"SHOW_VERDICT": 0}})
    s.start()
    ready = idle_ready(s)
    new_game_by_number(s, 4)
    s.key("ctrl+w")
    s.answer_box()
    for number in (1, 2, 3):
        new_game_by_number(s, number)
    journal = read_journal(s)
    check(journal.counters["GAMES_LOST"] == 1, f"the loss is not journalled: {journal.counters}")
    playing = journal.active
    made = {1: 0, 2: 0, 3: 0}
    kills = {"inside": 0, "after": 0}
    inside = {"undo": 0, "redo": 0, "chain": 0, "drop": 0}

    def snapshot(piles):
        return str(sorted(piles.items()))
    seen = {snapshot(g.piles) for g in journal.games}

    def restart():
        s.start()
        s.wait_title(rf"Game #{journal.active}$")
        if sum(kills.values()) in (1, 10, 20):  # a screenshot each costs a moment
            shot = s.wait_shot(lambda sh: status_width(s, sh) > 2 * ready,
                               "no message after the kill")
            check_status(s, shot, RECOVERED, ready)
        s.focus()
        return journal.active

    def one_change(kind, aim=None):
        """Plays one change on the active game and checks the journal it writes. With an aim,
        SIGKILL comes inside it and the program is started again. False when no move was
        there to make."""
        nonlocal journal
        game = journal.game(playing)
        where = aim if kind == "move" else kind
        move, final = None, "ctrl+z" if kind == "undo" else "ctrl+a"
        if kind == "move":
            options = [(snapshot(after_move(game, m)[0]) in seen, -after_move(game, m)[1], m)
                       for m in candidate_moves(game)]
            if aim == "chain":
                options = [o for o in options if o[1] < 0]
            if not options:
                return False
            *_, move = min(options)
            before, final = move_keys(game, move)
            s.xdo("key", "--delay", "25", *before)
            autos = after_move(game, move)[1]
            if aim == "chain":
                aim = DROP_WRITES + AUTO_WRITES * (autos - 1) + AUTO_WRITES // 2
            elif aim:
                aim = DROP_WRITE
        elif aim:
            aim = GLIDE_WRITE
        if aim:
            time.sleep(0.15)  # the keys before the last one are handled
            s.trace("-e", "trace=writev", "-e", f"inject=writev:signal=KILL:when={aim}")
        s.xdo("key", final)
        if aim:
            try:
                s.app.wait(timeout=3)
            except subprocess.TimeoutExpired:
                raise Fail(f"no {aim}th write after {final}: the {kind} {move} was shorter "
                           f"({game})")
            s.wait_exit(status=-signal.SIGKILL)
            kills["inside"] += 1
            inside[where] += 1
            return True
        after = read_journal(s, unlike=journal.text)
        check(after.active == playing, f"the journal's active game is {after.active}, "
              f"not {playing}")
        for other in journal.games:
            if other.number != playing:
                check(after.game(other.number) == other, f"{other} changed with another game")
        expect_change(game, after.game(playing), kind, move)
        if kind == "move":
            made[playing] += 1
            seen.add(snapshot(after.game(playing).piles))
        journal = after
        return True

    steps = chains_wanted = 0
    while min(made.values()) < MOVES_EACH:
        steps += 1
        check(steps < 400, f"the games went nowhere: moves made {made}")
        if made[playing] >= MOVES_EACH:
            s.key("ctrl+F6")
            playing = int(s.wait_title(rf"Game #(?!{playing}$)\d+$").rsplit("#", 1)[1])
            continue
        kill = KILLS[(steps // 4) % len(KILLS)] if steps % 4 == 0 else None
        game = journal.game(playing)
        if kill == "redo" and game.index == len(game.steps) and game.index > 0:
            one_change("undo")
            game = journal.game(playing)
        if (kill == "undo" and game.index > 0) or \
                (kill == "redo" and game.index < len(game.steps)):
            one_change(kill, aim=True)
            playing = restart()
            continue
        # A chain wanted when no move sets one off is aimed at the first move that does.
        chains_wanted += kill == "chain"
        if chains_wanted and one_change("move", "chain"):
            chains_wanted -= 1
            playing = restart()
            continue
        if kill == "drop" and one_change("move", "drop"):
            playing = restart()
            continue
        if not one_change("move"):
            one_change("undo")
        if kill == "after":
            s.signal(signal.SIGKILL)
            s.wait_exit(status=-signal.SIGKILL)
            kills["after"] += 1
            playing = restart()

    check(kills["inside"] >= 16 and sum(kills.values()) >= 20 and kills["after"] >= 2 and
          min(inside.values()) >= 2, f"too few kills: {kills}, inside {inside}")
    s.exit_via_menu()
    profile = s.read_profile()
    check(game_sections(profile) == ["GAME1", "GAME2", "GAME3"],
          f"saved games {game_sections(profile)}")
    saved = {Game(profile[g]).number: Game(profile[g]) for g in ("GAME1", "GAME2", "GAME3")}
    for number in (1, 2, 3):
        check(saved.get(number) == journal.game(number),
              f"game {number} saved as {saved.get(number)}, last written as "
              f"{journal.game(number)}")
    expect_values(profile["GENERAL"], {"GAMES_WON": 3, "GAMES_LOST": 1, "CUR_STREAK": -1,
                                       "WIN_STREAK": 3, "LOSS_STREAK": 1,
                                       "GAMES_IN_PROGRESS": 3}, "GENERAL")
    rows = sorted(row[:2] for row in game_log_rows(s))
    check([r[0] for r in rows] == [1, 2, 3, 4] and [r[1] for r in rows[:3]] == [0, 0, 0],
          f"log rows {rows}")
    s.start()
    s.wait_title(r"Game #\d+$")  # the profile keeps no active game: the last one reopened
    time.sleep(0.3)
    check(status_width(s, s.shot()) < 2 * ready, "the message came back after a clean exit")
    s.exit_via_menu()


DURABILITY_SCENARIOS = {f.__name__: f for f in (full_disk, terminated, killed_writer,
                                                 second_copy, log_taken_away, killed,
                                                 killed_journal_writer, killed_mid_change,
                                                 log_locked_at_exit)}
