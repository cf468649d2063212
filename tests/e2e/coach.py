"""End-to-end: the solver as a coach. Game 3 is won by pressing H and making each move the
highlight marks, with the mouse, as a player would: which of the two marked places the cards
leave is found by trying (a refused drop puts the cards back)."""

import time

from harness import TABLE_GREEN, check
from scenarios import BIG_MAIN, expect_values, game_sections, new_game_by_number
from table import W, Screen

MOST_HINTS = 120
# A game window wide and tall enough for every column of the game.
CHILD = {"CHILD_WIN_LEFT": 0, "CHILD_WIN_TOP": 0, "CHILD_WIN_RIGHT": 900,
         "CHILD_WIN_BOTTOM": 680}
TABLE_W, TABLE_H = 840, 600  # the part of the table compared


def inverted(a, b):
    return a is not None and b is not None and all(p ^ q == 255 for p, q in zip(a, b))


def marked(before, during):
    """The places the highlight marks, each as (pile, lowest card marked): the piles whose
    card strips the highlight inverted."""
    places = []
    for pile in range(18):
        for index in range(20 if pile >= 8 else 1):
            x, y = before.at(pile, index, W // 2, 5)
            if inverted(before.shot.pixel(x, y), during.pixel(x, y)):
                places.append((pile, index))
                break
    return places


def top_card(screen, pile):
    """The index of a column's top card: the card whose body covers the strips of the next
    two places, the third lies on the bare table."""
    for index in range(24):
        x, y = screen.at(pile, index, W // 2, 5)
        if screen.shot.pixel(x, y) == TABLE_GREEN:
            return index - 3
    return 0


def same_table(a, b):
    return a.region(0, 0, TABLE_W, TABLE_H) == b.region(0, 0, TABLE_W, TABLE_H)


def settled(s, timeout=5.0):
    """A screenshot once the screen has stopped changing: two in a row alike."""
    last = s.shot()
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = s.shot()
        if now.data == last.data:
            return now
        last = now
    return last


def hints_win(s):
    s.write_profile({"GENERAL": {**BIG_MAIN, **CHILD, "AUTOCLOSEACTION": 1, "SOUND": 0,
                                 "AUTOPLAYANIM": 0}})
    s.start()
    new_game_by_number(s, 3)
    shot = settled(s)
    for _ in range(MOST_HINTS):
        if shot.find_table_origin() is None:
            break  # won, and closed by Auto Close
        before = Screen.find(shot)
        s.key("h")
        during = s.wait_shot(lambda sh: len(marked(before, sh)) == 2, "Hint marked nothing",
                             timeout=10)
        # Tried first where the cards surely leave: a run of several cards; last, a home,
        # which only ever takes cards.
        places = sorted(marked(before, during),
                        key=lambda place: (place[0] < 4, place[1] >= top_card(before, place[0])))
        for (src, si), (dst, di) in (places, places[::-1]):
            # Picked up and let go at different heights: xdotool waits for ever for a
            # pointer told to move where it already is.
            x, y = before.at(src, si, W // 2, 10)
            tx, ty = before.at(dst, di, W // 2, 20)
            s.drag(x, y, tx, ty)
            shot = settled(s)
            # A refused drop leaves the table as it was.
            if (shot.find_table_origin() is None or
                    not same_table(Screen(shot, (before.ox, before.oy)), before)):
                break
    check(shot.find_table_origin() is None, "following the hints did not win game 3")
    s.exit_via_menu()
    profile = s.read_profile()
    check(game_sections(profile) == [], f"saved games left: {game_sections(profile)}")
    expect_values(profile["GENERAL"], {"GAMES_WON": 1, "GAMES_LOST": 0, "CUR_STREAK": 1},
                  "GENERAL")


COACH_SCENARIOS = {"hints_win": hints_win}
