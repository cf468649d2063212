"""The open games as their journal holds them, and moves chosen on them to be played by keys.

The journal (the profile's form, rewritten after every change) tells which cards lie where;
the moves chosen from it are played through the keyboard, and each change the program writes
is checked against the table before it with the steps it recorded applied."""

import os
import time

from harness import Fail, check, numbers, read_ini

HOMES, WORKSPACES, COLUMNS = range(0, 4), range(4, 8), range(8, 18)


def journal_path(s):
    return os.path.join(s.home, ".local", "state", "Corvane", "journal.ini")


def rank(card):
    return card & 0xFFF


def suit(card):
    return card >> 12


class Game:
    """One game: its number, piles (bottom card first) and history."""

    def __init__(self, section):
        self.number = int(section["GAME_NUMBER"])
        self.piles = {}
        for p in range(18):
            if p in WORKSPACES:
                card = numbers(section[f"MOVE{p}"])[0]
                self.piles[p] = [card] if card else []
            else:
                values = numbers(section[f"HOME{p}" if p in HOMES else f"PLAY{p}"])
                self.piles[p] = values[1:1 + values[0]]
        self.index = int(section["UNDO_INDEX"])
        self.steps = [tuple(numbers(section[f"UNDO_STEP{i}"]))
                      for i in range(int(section["UNDO_COUNT"]))]

    def state(self):
        return self.number, sorted((p, tuple(c)) for p, c in self.piles.items()), \
            self.steps, self.index

    def __eq__(self, other):
        return self.state() == other.state()

    def __repr__(self):
        return f"game {self.number} at step {self.index} of {len(self.steps)}"


class Journal:
    """The whole journal: the games in window order and the active one's number."""

    def __init__(self, path):
        self.text = open(path, encoding="utf-8").read()
        ini = read_ini(path)
        head = ini["JOURNAL"]
        self.games = [Game(ini[f"GAME{n}"]) for n in range(1, int(head["GAMES"]) + 1)]
        active = int(head["ACTIVE"])
        self.active = self.games[active - 1].number if active else None
        self.counters = {k: int(head[k]) for k in
                         ("GAMES_WON", "GAMES_LOST", "CUR_STREAK", "WIN_STREAK", "LOSS_STREAK")}

    def game(self, number):
        return next(g for g in self.games if g.number == number)


def read_journal(s, unlike=None, timeout=5.0):
    """The journal once it differs from the text `unlike`, and is whole."""
    path = journal_path(s)
    deadline = time.monotonic() + timeout
    while True:
        try:
            if os.path.exists(path):
                journal = Journal(path)
                if journal.text != unlike:
                    return journal
        except (KeyError, ValueError, IndexError, StopIteration):
            pass  # the test reads the file only after the rename; a bad one is the program's
        if time.monotonic() > deadline:
            raise Fail("the journal was not written after a change")
        time.sleep(0.01)


# ---------------------------------------------------------------- the rules, as far as needed


def goes_home(piles, card):
    for h in HOMES:
        top = piles[h][-1] if piles[h] else None
        if (top is None and rank(card) == 1) or \
                (top and suit(top) == suit(card) and rank(top) == rank(card) - 1):
            return h
    return None


def apply(piles, step):
    src, at, dst = step[0], step[1], step[2]
    piles[dst] += piles[src][at:]
    del piles[src][at:]


def unapply(piles, step):
    src, dst, at = step[0], step[2], step[3]
    piles[src] += piles[dst][at:]
    del piles[dst][at:]


def auto_play(piles):
    """The steps auto-play makes on the table, as the program's passes make them."""
    steps, moved = [], True
    while moved:
        moved = False
        for p in list(WORKSPACES) + list(COLUMNS):
            if piles[p]:
                h = goes_home(piles, piles[p][-1])
                if h is not None:
                    step = (p, len(piles[p]) - 1, h, len(piles[h]), 1)
                    apply(piles, step)
                    steps.append(step)
                    moved = True
    return steps


def candidate_moves(game):
    """Every one-card move the table allows onto a column or a workspace: (from, to)."""
    piles = game.piles
    free = [w for w in WORKSPACES if not piles[w]]
    moves = []
    for src in list(WORKSPACES) + list(COLUMNS):
        if not piles[src]:
            continue
        card = piles[src][-1]
        for dst in COLUMNS:
            if dst == src:
                continue
            top = piles[dst][-1] if piles[dst] else None
            if top is None and rank(card) == 13 and (src in WORKSPACES or len(piles[src]) > 1):
                moves.append((src, dst))
            elif top and suit(top) == suit(card) and rank(top) == rank(card) + 1:
                moves.append((src, dst))
        if src in COLUMNS and free:
            # The cursor goes to a workspace from the column below it: not the picked one.
            ws = [w for w in free if column_below(w) != src]
            if ws:
                moves.append((src, ws[0]))
    return moves


def after_move(game, move):
    """The table after the move and its auto-play, and how many auto steps follow it."""
    piles = {p: list(c) for p, c in game.piles.items()}
    src, dst = move
    apply(piles, (src, len(piles[src]) - 1, dst, len(piles[dst]), 0))
    return piles, len(auto_play(piles))


def column_below(pile):
    """The column whose digit, with Up, reaches a workspace."""
    return pile + 7


def digit(pile):
    column = pile - 8 if pile in COLUMNS else column_below(pile) - 8
    return "0" if column == 9 else str(column + 1)


def move_keys(game, move):
    """Keys that pick the top card of `from` and the one before the drop: ([...], final)."""
    src, dst = move
    keys = [digit(src)] + (["Up"] if src in WORKSPACES else []) + ["Return"]
    if src in COLUMNS:
        # A pick starts as the longest run that may move; Down shrinks it to the top card.
        run, pile = 1, game.piles[src]
        while run < len(pile) and suit(pile[-run - 1]) == suit(pile[-run]) and \
                rank(pile[-run - 1]) == rank(pile[-run]) + 1:
            run += 1
        keys += ["Down"] * run
    keys += [digit(dst)] + (["Up"] if dst in WORKSPACES else [])
    return keys, "Return"


def expect_change(before, after, kind, move=None):
    """The active game changed as the action says, and only it; the table agrees with the
    recorded steps."""
    check(len(after.steps) >= after.index, f"{after}: index past the history")
    piles = {p: list(c) for p, c in before.piles.items()}
    if kind == "move":
        check(after.steps[:before.index] == before.steps[:before.index],
              f"a move changed the history before it ({before} -> {after})")
        new = after.steps[before.index:]
        src, dst = move
        check(new and new[0][0] == src and new[0][2] == dst and new[0][4] == 0 and
              all(step[4] == 1 for step in new[1:]) and after.index == len(after.steps),
              f"the move {move} was recorded as {new} ({before} -> {after})")
        for step in new:
            apply(piles, step)
    else:
        check(after.steps == before.steps, f"{kind} changed the history ({before} -> {after})")
        lo, hi = sorted((before.index, after.index))
        unit = after.steps[lo:hi]
        check(unit and unit[0][4] == 0 and all(step[4] == 1 for step in unit[1:]) and
              (kind == "undo") == (after.index < before.index) and
              (hi == len(after.steps) or after.steps[hi][4] == 0),
              f"{kind} went from {before} to {after}, not one move with its auto-play")
        for step in (reversed(unit) if kind == "undo" else unit):
            (unapply if kind == "undo" else apply)(piles, step)
    check(piles == after.piles,
          f"{after}: the table is not that of its steps")
