"""End-to-end scenarios: each plays the real program in its own X server and checks
what a player can see (screen, window titles and places) and what the program left
in its profile once it has ended."""

import time

from harness import SCREEN_H, SCREEN_W, TABLE_GREEN, Fail, check, label_width, numbers, text_extent
from table import FAN, H, W, Screen, Tableau, client_pos, code

# A main window big enough to show a whole game window, so that every pile is reachable.
BIG_MAIN = {"VIEW_STATE": 1, "WIN_LEFT": 0, "WIN_TOP": 0, "WIN_RIGHT": 1000,
            "WIN_BOTTOM": 740}
PLACEMENT_KEYS = ["VIEW_STATE", "MINIMIZED_X", "MINIMIZED_Y", "MAXIMIZED_X", "MAXIMIZED_Y",
                  "WIN_TOP", "WIN_LEFT", "WIN_BOTTOM", "WIN_RIGHT"]
SETTING_KEYS = ["CUR_STREAK", "WIN_STREAK", "LOSS_STREAK", "DECK_SIZE", "AUTOPLAY",
                "AUTOPLAYANIM", "AUTOCLOSEACTION", "SOUND", "GAMES_WON", "GAMES_LOST",
                "CARD_BACK", "GAMES_IN_PROGRESS"]
GAME_PILE_KEYS = ([f"HOME{p}" for p in range(4)] + [f"MOVE{p}" for p in range(4, 8)] +
                  [f"PLAY{p}" for p in range(8, 18)])
DEFAULT_CHILD = {"WIN_LEFT": 10, "WIN_TOP": 10, "WIN_RIGHT": 630, "WIN_BOTTOM": 470}
CLIENT_W, CLIENT_H = 560, 380  # the part of a default game window's table compared


# ---------------------------------------------------------------- shared steps


def ints(section, keys):
    try:
        return {k: int(section[k]) for k in keys}
    except KeyError as missing:
        raise Fail(f"key {missing} missing from {sorted(section)}")
    except ValueError as bad:
        raise Fail(f"not a number: {bad}")


def expect_values(section, expected, where):
    got = ints(section, expected)
    wrong = {k: got[k] for k in expected if got[k] != expected[k]}
    check(not wrong, f"{where}: expected {dict((k, expected[k]) for k in wrong)}, "
          f"found {wrong}")


def game_sections(profile):
    return sorted(name for name in profile if name.startswith("GAME"))


def new_game_by_number(s, number):
    """Ctrl+G; Tab past OK and Cancel to the number box, type over its "0", Enter."""
    s.key("ctrl+g")
    dialog = s.wait_window("^New Game by Number")
    s.key("Tab", "Tab", "ctrl+a", window=dialog)
    s.type_text(str(number), window=dialog)
    s.key("Return", window=dialog)
    s.wait_gone(dialog)
    s.focus()
    s.wait_title(rf"^Corvane Solitaire - Game #{number}$")


def table(s, what="a game table"):
    return Screen.find(s.wait_shot(lambda shot: shot.find_table_origin(), f"no {what}"))


def bare_table(rows):
    return all(p == TABLE_GREEN for row in rows for p in row)


def status_strip(s):
    x, y, w, h = s.geometry()
    return x + 2, y + h - 24, int(w * 0.8), 22


def status_width(s, shot):
    extent = text_extent(shot, *status_strip(s))
    return extent[1] - extent[0] + 1 if extent else 0


def check_status(s, shot, text, ready_width):
    """The status pane shows a text of the width that text has next to "Ready"."""
    width = status_width(s, shot)
    expected = ready_width * label_width(text) / label_width("Ready")
    check(abs(width - expected) <= 0.12 * expected + 3,
          f"status text {width} px wide where {text!r} would be about {expected:.0f} px "
          f"({shot.path})")


def menu_bar_width(s, shot):
    x, y, w, _ = s.geometry()
    extent = text_extent(shot, x + 2, y + 2, w - 4, 18)
    return extent[1] - extent[0] + 1 if extent else 0


def check_menus(s, shot, ready, game_menus):
    """The game menu bar (File Edit Options Window Help) is far wider than the empty
    window's (File Help): its text reaches past where "File Edit Options Window" ends."""
    width = menu_bar_width(s, shot)
    split = ready * label_width("File Edit Options Window") / label_width("Ready")
    check((width > split) == game_menus,
          f"menu bar text {width} px wide: {'no' if game_menus else 'a'} game menu showing "
          f"({shot.path})")


def idle_ready(s):
    """The width of the idle "Ready" in the status pane, as the program starts."""
    shot = s.wait_shot(lambda sh: status_width(s, sh) > 0, "the status pane is empty")
    return status_width(s, shot)


def answer_box_saying(s, text, ready, key="Return"):
    """Checks that the message box shows a text of the width `text` has, then answers it."""
    box = s.wait_window("^Corvane$")
    x, y, w, h = s.geometry(box)

    def text_width(shot):  # right of the icon, above the buttons
        extent = text_extent(shot, x + 50, y + 6, w - 55, h - 46)
        return extent[1] - extent[0] + 1 if extent else 0
    shot = s.wait_shot(text_width, "the message box shows no text")
    expected = ready * label_width(text) / label_width("Ready")
    check(abs(text_width(shot) - expected) <= 0.12 * expected + 3,
          f"message box text {text_width(shot)} px wide where {text!r} would be about "
          f"{expected:.0f} px ({shot.path})")
    s.key(key, window=box)
    s.wait_gone(box)
    s.focus()


def measure_ready(s, screen, pile, index):
    """Picks a card up and puts it down on its own pile: the status pane then says
    "Ready"; returns the width of that text."""
    x, y = screen.at(pile, index, W // 2, 20)
    s.drag(x, y, x + 6, y + 4, steps=2)
    shot = s.wait_shot(lambda sh: status_width(s, sh) > 0, "no status text after a put-down")
    return status_width(s, shot)


def step(t, src, dst, auto):
    """Moves a top card on the expected table; returns the step the profile records."""
    from_index, to_index = t.move(src, dst)
    return src, from_index, dst, to_index, auto


def saved_cards(section):
    cards = []
    for key in GAME_PILE_KEYS:
        values = numbers(section[key])
        cards += values if key.startswith("MOVE") else values[1:]
    return sorted(c for c in cards if c)


FULL_DECK = sorted(code(r + suit) for suit in "HDCS" for r in
                   "A 2 3 4 5 6 7 8 9 10 J Q K".split())


def open_game1_and_move(s):
    """Deals game 1, checks the opening auto-play and drags the 5 of Hearts from the
    first column onto the 6 of Hearts; returns the screen after the move, the expected
    table and the three recorded steps."""
    new_game_by_number(s, 1)
    t = Tableau.game1()
    steps = [step(t, 14, 0, 1), step(t, 17, 1, 1)]

    before = table(s)
    check(before.face(0) == "red", f"home 0 does not show a red Ace ({before.shot.path})")
    check(before.face(1) == "black", f"home 1 does not show a black Ace ({before.shot.path})")
    check(before.shows(0, 0, "AH") and before.shows(1, 0, "AS"),
          f"the homes do not show the Aces of Hearts and Spades ({before.shot.path})")
    # The Ace of Hearts left column 14 (column 17 lies beyond a default game window).
    x, y = client_pos(14, 3)
    check(bare_table(before.region(x + 5, y + H + 2, W - 10, FAN - 4)),
          f"column 14 still shows a card where its Ace was ({before.shot.path})")
    check(before.face(8, 4) == "red" and before.shows(8, 4, "5H"),
          f"the 5 of Hearts is not on top of column 8 ({before.shot.path})")

    x, y = before.at(8, 4, W // 2, 50)
    tx, ty = before.at(10, 5, W // 2, 50)
    s.drag(x, y, tx, ty)
    after = Screen(s.wait_shot(lambda sh: Screen(sh, (before.ox, before.oy)).shows(10, 5, "5H"),
                               "the 5 of Hearts did not land on column 10"),
                   (before.ox, before.oy))
    x, y = client_pos(8, 3)
    check(bare_table(after.region(x + 5, y + H + 2, W - 10, FAN - 4)),
          f"column 8 still shows a card where the 5 of Hearts was ({after.shot.path})")
    steps.append(step(t, 8, 10, 0))
    return after, t, steps


def expect_game_section(section, t, steps, index, number, placement):
    """A saved game holds exactly these piles, steps, number and placement."""
    expected_keys = set(GAME_PILE_KEYS + ["UNDO_INDEX", "UNDO_COUNT", "GAME_NUMBER"] +
                        [f"UNDO_STEP{i}" for i in range(len(steps))] + PLACEMENT_KEYS)
    check(set(section) == expected_keys,
          f"keys differ: extra {sorted(set(section) - expected_keys)}, "
          f"missing {sorted(expected_keys - set(section))}")
    for key, cards in t.section().items():
        check(numbers(section[key]) == cards, f"{key} is {section[key]!r}, expected {cards}")
    for i, step in enumerate(steps):
        check(tuple(numbers(section[f"UNDO_STEP{i}"])) == step,
              f"UNDO_STEP{i} is {section[f'UNDO_STEP{i}']!r}, expected {step}")
    expect_values(section, {"UNDO_INDEX": index, "UNDO_COUNT": len(steps),
                            "GAME_NUMBER": number, **placement}, "saved game")


# ---------------------------------------------------------------- the scenarios


def first_start(s):
    """No profile: the main window at its default place, empty; File, Exit writes
    the placement and the twelve settings."""
    window = s.start()
    x, y, w, h = s.geometry(window)
    # A first start sizes the window for a whole game table (window_manager checks the table).
    check((x, y) == (10, 10) and w > 802 and h > 604 and x + w <= 1024 and y + h <= 768,
          f"main window at {(x, y, w, h)}, expected at (10, 10), larger than a table and "
          f"inside the screen")
    check(s.title() == "Corvane Solitaire", f"title {s.title()!r}")
    ready = idle_ready(s)
    shot = s.shot()
    check(shot.find_table_origin() is None, f"a game table is showing ({shot.path})")
    check_menus(s, shot, ready, game_menus=False)
    s.exit_via_menu()

    profile = s.read_profile()
    check(list(profile) == ["GENERAL"], f"sections {list(profile)}, expected only GENERAL")
    general = profile["GENERAL"]
    check(set(general) == set(PLACEMENT_KEYS + SETTING_KEYS),
          f"GENERAL keys: extra {sorted(set(general) - set(PLACEMENT_KEYS + SETTING_KEYS))}, "
          f"missing {sorted(set(PLACEMENT_KEYS + SETTING_KEYS) - set(general))}")
    expect_values(general, {"VIEW_STATE": 1, "WIN_LEFT": 10, "WIN_TOP": 10,
                            "WIN_RIGHT": 10 + w, "WIN_BOTTOM": 10 + h, "CUR_STREAK": 0,
                            "WIN_STREAK": 0, "LOSS_STREAK": 0, "DECK_SIZE": 1,
                            "AUTOPLAY": 1, "AUTOPLAYANIM": 1, "AUTOCLOSEACTION": 1,
                            "SOUND": 1, "GAMES_WON": 0, "GAMES_LOST": 0, "CARD_BACK": 0,
                            "GAMES_IN_PROGRESS": 0}, "GENERAL")
    ints(general, PLACEMENT_KEYS)


def game_by_number(s):
    """Game 1: the opening auto-play, a good drag, a refused drag, and the saved game."""
    s.write_profile({"GENERAL": BIG_MAIN})
    s.start()
    ready = idle_ready(s)
    after, t, steps = open_game1_and_move(s)
    check_status(s, after.shot, "Ready", ready)
    check_menus(s, after.shot, ready, game_menus=True)

    # The 10 of Diamonds, now on top of column 8, onto the 9 of Spades: refused.
    x, y = after.at(8, 3, W // 2, 50)
    tx, ty = after.at(9, 4, W // 2, 50)
    s.drag(x, y, tx, ty)
    refused = s.wait_shot(lambda sh: status_width(s, sh) > ready * 2,
                          "the status pane did not change after a refused move")
    check_status(s, refused, "The destination card is not in the same suit.", ready)
    back = Screen(refused, (after.ox, after.oy))
    check(back.region(0, 0, CLIENT_W, CLIENT_H) == after.region(0, 0, CLIENT_W, CLIENT_H),
          f"the table changed after a refused move ({after.shot.path} vs {refused.path})")
    s.exit_via_menu()

    profile = s.read_profile()
    check(game_sections(profile) == ["GAME1"], f"saved games {game_sections(profile)}")
    expect_values(profile["GENERAL"], {"GAMES_IN_PROGRESS": 1}, "GENERAL")
    expect_game_section(profile["GAME1"], t, steps, 3, 1,
                        {"VIEW_STATE": 1, **DEFAULT_CHILD})


def restart(s):
    """A saved game reopens at its own placement with the same table; two undos take
    back the move and the opening auto-play, and the index below the count is saved."""
    s.write_profile({"GENERAL": BIG_MAIN})
    s.start()
    first, _, steps = open_game1_and_move(s)
    s.exit_via_menu()

    profile = s.read_profile()
    # New game windows would now open elsewhere; the saved game must keep its own place.
    profile["GENERAL"].update(CHILD_VIEW_STATE=1, CHILD_WIN_LEFT=200, CHILD_WIN_TOP=150,
                              CHILD_WIN_RIGHT=820, CHILD_WIN_BOTTOM=610)
    s.write_profile(profile)
    s.start()
    s.wait_title(r"Game #1\b")
    again = table(s, "reopened game")
    check((again.ox, again.oy) == (first.ox, first.oy),
          f"reopened game's table at {(again.ox, again.oy)}, it was at "
          f"{(first.ox, first.oy)}")
    check(again.region(0, 0, CLIENT_W, CLIENT_H) == first.region(0, 0, CLIENT_W, CLIENT_H),
          f"reopened table differs ({first.shot.path} vs {again.shot.path})")

    s.key("ctrl+z")
    s.wait_shot(lambda sh: Screen(sh, (again.ox, again.oy)).shows(8, 4, "5H"),
                "Undo did not put the 5 of Hearts back on column 8")
    s.key("ctrl+z")
    undone = Screen(s.wait_shot(
        lambda sh: Screen(sh, (again.ox, again.oy)).shows(14, 4, "AH"),
        "the second Undo did not put the Ace of Hearts back on column 14"), (again.ox, again.oy))
    check(undone.face(0) is None and undone.face(1) is None,
          f"homes still show faces after undoing the opening auto-play ({undone.shot.path})")
    s.exit_via_menu()

    profile = s.read_profile()
    check(game_sections(profile) == ["GAME1"], f"saved games {game_sections(profile)}")
    expect_game_section(profile["GAME1"], Tableau.game1(), steps, 0, 1,
                        {"VIEW_STATE": 1, **DEFAULT_CHILD})


def abort(s):
    """Ctrl+W answered Cancel keeps the game; answered OK counts one loss and
    leaves no saved game behind, not even a stale one."""
    stale = {"HOME0": "0 ", "UNDO_COUNT": 0, "GAME_NUMBER": 99}
    s.write_profile({"GENERAL": {**BIG_MAIN, "GAMES_WON": 3, "CUR_STREAK": 3,
                                 "WIN_STREAK": 3}, "GAME3": stale})
    s.start()
    ready = idle_ready(s)
    new_game_by_number(s, 1)
    table(s)
    s.key("ctrl+w")
    answer_box_saying(s, "Abort this game?", ready, key="Escape")
    table(s, "game after Cancel")
    s.wait_title(r"Game #1\b")
    s.key("ctrl+w")
    answer_box_saying(s, "Abort this game?", ready)
    s.wait_shot(lambda sh: sh.find_table_origin() is None, "the aborted game stayed open")
    s.exit_via_menu()

    profile = s.read_profile()
    check(game_sections(profile) == [], f"saved games left: {game_sections(profile)}")
    expect_values(profile["GENERAL"], {"GAMES_LOST": 1, "CUR_STREAK": -1, "LOSS_STREAK": 1,
                                       "GAMES_WON": 3, "WIN_STREAK": 3,
                                       "GAMES_IN_PROGRESS": 0, "CHILD_VIEW_STATE": 1,
                                       **{"CHILD_" + k: v for k, v in DEFAULT_CHILD.items()}},
                  "GENERAL")


def win(s):
    """A saved game one card from a win: dragging the King of Spades home wins it,
    the status says so, Auto Close closes the game and the win is counted."""
    spades = " ".join(str(code(r + "S")) for r in
                      "A 2 3 4 5 6 7 8 9 10 J Q".split())

    def suit(letter):
        return "13 " + " ".join(str(code(r + letter)) for r in
                                "A 2 3 4 5 6 7 8 9 10 J Q K".split()) + " "
    game = {"HOME0": f"12 {spades} ", "HOME1": suit("H"), "HOME2": suit("D"),
            "HOME3": suit("C"), **{f"MOVE{p}": 0 for p in range(4, 8)},
            "PLAY8": f"1 {code('KS')} ", **{f"PLAY{p}": "0 " for p in range(9, 18)},
            "UNDO_INDEX": 0, "UNDO_COUNT": 0, "GAME_NUMBER": 4242, "VIEW_STATE": 1,
            "MINIMIZED_X": -1, "MINIMIZED_Y": -1, "MAXIMIZED_X": -4, "MAXIMIZED_Y": -4,
            "WIN_TOP": 0, "WIN_LEFT": 0, "WIN_BOTTOM": 600, "WIN_RIGHT": 840}
    s.write_profile({"GENERAL": {**BIG_MAIN, "GAMES_IN_PROGRESS": 1, "AUTOCLOSEACTION": 1,
                                 "SOUND": 0, "CUR_STREAK": -2, "LOSS_STREAK": 2},
                     "GAME1": game})
    s.start()
    s.wait_title(r"Game #4242\b")
    screen = table(s, "the saved game")
    check(screen.face(0) == "black" and screen.shows(0, 0, "QS"),
          f"home 0 does not show the Queen of Spades ({screen.shot.path})")
    check(screen.shows(3, 0, "KC"), f"home 3 does not show the King of Clubs ({screen.shot.path})")
    check(screen.shows(8, 0, "KS"), f"column 8 does not hold the King of Spades ({screen.shot.path})")
    ready = measure_ready(s, screen, 8, 0)

    x, y = screen.at(8, 0, W // 2, 50)
    tx, ty = screen.at(0, 0, W // 2, 50)
    s.drag(x, y, tx, ty)
    closed = s.wait_shot(lambda sh: sh.find_table_origin() is None,
                         "the won game did not close")
    check_status(s, closed, "We have a winner!", ready)
    s.exit_via_menu()

    profile = s.read_profile()
    check(game_sections(profile) == [], f"saved games left: {game_sections(profile)}")
    expect_values(profile["GENERAL"], {"GAMES_WON": 1, "GAMES_LOST": 0, "CUR_STREAK": 1,
                                       "WIN_STREAK": 1, "LOSS_STREAK": 2,
                                       "GAMES_IN_PROGRESS": 0, "CHILD_WIN_LEFT": 0,
                                       "CHILD_WIN_TOP": 0, "CHILD_WIN_RIGHT": 840,
                                       "CHILD_WIN_BOTTOM": 600}, "GENERAL")


def ten_games(s):
    """Ten games open; an eleventh, by either New Game command, is refused with a
    message box and no dialog; all ten are saved at exit."""
    s.write_profile({"GENERAL": {**BIG_MAIN, "SOUND": 0}})
    s.start()
    ready = idle_ready(s)
    wanted = list(range(101, 111))
    for number in wanted:
        new_game_by_number(s, number)
    for keys in ("ctrl+g", "ctrl+n"):
        s.key(keys)
        answer_box_saying(s, "Too many open games already.  Abort some games first.", ready)
        check(not s.search("^New Game by Number"), f"{keys} showed the dialog")
    time.sleep(0.3)  # a refused command must not have opened a game behind the box
    s.wait_title(r"Game #110\b")
    s.exit_via_menu()

    profile = s.read_profile()
    expected = [f"GAME{i}" for i in range(1, 11)]
    check(game_sections(profile) == sorted(expected),
          f"saved games {game_sections(profile)}, expected GAME1..GAME10")
    expect_values(profile["GENERAL"], {"GAMES_IN_PROGRESS": 10}, "GENERAL")
    saved = sorted(int(profile[g]["GAME_NUMBER"]) for g in expected)
    check(saved == wanted, f"saved game numbers {saved}, expected {wanted}")
    for g in expected:
        check(saved_cards(profile[g]) == FULL_DECK, f"{g} does not hold the 52 cards once each")


GARBAGE = {
    "GENERAL": {"AUTOPLAY": "yes", "AUTOPLAYANIM": "-99999999999999999999",
                "AUTOCLOSEACTION": "7", "SOUND": "loud", "GAMES_WON": "99999999999999999999",
                "GAMES_LOST": "-5", "GAMES_IN_PROGRESS": "3", "CUR_STREAK": "-2147483648",
                "WIN_STREAK": "2147483647", "LOSS_STREAK": "x1", "CARD_BACK": "99",
                "DECK_SIZE": "-3", "VIEW_STATE": "9", "WIN_LEFT": "-100000", "WIN_TOP": "abc",
                "WIN_RIGHT": "99999999", "WIN_BOTTOM": "-5", "CHILD_VIEW_STATE": "-1",
                "CHILD_WIN_RIGHT": "-2147483648", "CHILD_WIN_BOTTOM": "4000000000"},
    "GAME1": {"HOME0": "500 4097 4098", "HOME1": "-3 1 2", "HOME2": "13 65535 0 61441 61442",
              "HOME3": "garbage", "MOVE4": "99999", "MOVE5": "-1", "MOVE6": "abc",
              "MOVE7": "61441", "PLAY8": "3 16397 16396 16395", "PLAY9": "3 0 0 0",
              "PLAY10": "99999999999 1", "PLAY11": "", "PLAY12": "60 " + "4097 " * 60,
              "UNDO_INDEX": "-7", "UNDO_COUNT": "4", "UNDO_STEP0": "99 -5 3 1000 1",
              "UNDO_STEP1": "8 0 200 0 0", "UNDO_STEP2": "garbage",
              "UNDO_STEP3": "12 59 0 40 0", "GAME_NUMBER": "notanumber"},
    "GAME2": {"PLAY8": "2 16397 4097", "UNDO_INDEX": "50", "UNDO_COUNT": "3",
              "UNDO_STEP0": "2 5 8 0 0", "UNDO_STEP1": "17 -1 4 0 1",
              "UNDO_STEP2": "4 0 17 99 0", "GAME_NUMBER": "-2147483648",
              "WIN_LEFT": "-500", "WIN_RIGHT": "-900"},
    "GAME3": {"UNDO_COUNT": "2147483647", "UNDO_INDEX": "2147483647"},
}


def garbage_profile(s):
    """A profile full of nonsense: the program starts and ends cleanly with it, and the saved
    tables that are not one deck are not reopened but stay as they were (one message says
    how many); then, with game 1's deal under the first game's nonsense and only the main
    window moved on screen, that game survives undo, redo, start over, drags and an abort."""
    s.write_profile(GARBAGE)
    s.start()
    s.shot()
    check(s.poll(lambda: s.search("^Corvane$"), timeout=5), "no message names the games kept")
    dismiss_boxes(s)
    s.exit_via_menu()
    check_consistent(s.read_profile(), kept=GARBAGE)

    dealt = {key: " ".join(map(str, cards)) + " "
             for key, cards in Tableau.game1().section().items()}
    s.write_profile({**GARBAGE, "GENERAL": {**GARBAGE["GENERAL"], **BIG_MAIN},
                     "GAME1": {**GARBAGE["GAME1"], **dealt}})
    s.start()
    dismiss_boxes(s)
    for keys in ("ctrl+z", "ctrl+z", "ctrl+a", "ctrl+a", "ctrl+a", "alt+BackSpace"):
        s.key(keys)
        dismiss_boxes(s)
    s.open_menu("alt+f")
    s.xdo("key", "s")  # Start Game Over
    dismiss_boxes(s)
    screen = table(s, "game from the nonsense profile")
    for pile, index, to_pile in ((8, 2, 0), (8, 0, 4), (8, 1, 9), (4, 0, 2), (9, 0, 8)):
        x, y = screen.at(pile, index, W // 2, 20)
        tx, ty = screen.at(to_pile, 0, W // 2, 20)
        s.drag(x, y, tx, ty, steps=4)
        dismiss_boxes(s)
    s.open_menu("alt+f")
    s.xdo("key", "a")  # Abort This Game: a loss on top of the most negative streak
    s.answer_box("Return")
    dismiss_boxes(s)
    s.focus()
    s.exit_via_menu()
    profile = s.read_profile()
    check_consistent(profile, kept={name: GARBAGE[name] for name in ("GAME2", "GAME3")})
    streak = ints(profile["GENERAL"], ["CUR_STREAK"])["CUR_STREAK"]
    check(streak < 0, f"a loss on a streak of -2147483648 left CUR_STREAK {streak}")


def sharp_at_scale_2(s):
    """QT_SCALE_FACTOR=2 on a 2048 x 1536 X screen: game 1 by number shows every card as
    its ratio-2 picture at twice its place, and a drag lands the card just as sharp."""
    s.write_profile({"GENERAL": BIG_MAIN})
    s.start()
    new_game_by_number(s, 1)
    before = Screen.find(s.wait_shot(lambda shot: shot.find_table_origin(), "no game table"),
                         scale=2)
    for pile, index, name in [(0, 0, "AH"), (1, 0, "AS"), (5, 0, "6D"), (8, 4, "5H"),
                              (10, 4, "6H"), (12, 4, "6C")]:
        check(before.shows(pile, index, name),
              f"pile {pile} card {index} is not the ratio-2 picture of {name} "
              f"({before.shot.path})")

    x, y = before.at(8, 4, W // 2, 50)
    tx, ty = before.at(10, 5, W // 2, 50)
    s.drag(x, y, tx, ty)
    after = Screen(s.wait_shot(
        lambda sh: Screen(sh, (before.ox, before.oy), 2).shows(10, 5, "5H"),
        "the 5 of Hearts did not land sharp on column 10"), (before.ox, before.oy), 2)
    check(after.shows(8, 3, "10D"), f"column 8 does not end in the 10 of Diamonds "
          f"({after.shot.path})")
    x, y = client_pos(8, 3)
    check(bare_table(after.region(x + 5, y + H + 2, W - 10, FAN - 4)),
          f"column 8 still shows a card where the 5 of Hearts was ({after.shot.path})")
    s.exit_via_menu()


def dismiss_boxes(s):
    """Answers every message box that shows, OK or its default button."""
    while True:
        boxes = s.poll(lambda: s.search("^Corvane$"), timeout=0.5)
        if not boxes:
            return
        s.key("Return", window=boxes[0])
        s.wait_gone(boxes[0])


def check_consistent(profile, kept=None):
    """After any exit the profile holds GAME1..GAMEn and GAMES_IN_PROGRESS n, n <= 10, but
    for the saved games of kept that were not reopened: those are as written, and n may
    count them."""
    kept = {name: {k: str(v) for k, v in keys.items()}
            for name, keys in (kept or {}).items() if name.startswith("GAME")}
    check("GENERAL" in profile, "no GENERAL section after exit")
    count = ints(profile["GENERAL"], ["GAMES_IN_PROGRESS"])["GAMES_IN_PROGRESS"]
    check(0 <= count <= 10 + len(kept), f"GAMES_IN_PROGRESS {count}")
    for name, keys in kept.items():
        check(profile.get(name) == keys, f"{name} kept as {profile.get(name)}, written {keys}")
    saved = [name for name in game_sections(profile) if name not in kept]
    check(set(saved) <= {f"GAME{i}" for i in range(1, count + 1)},
          f"saved games {saved} with GAMES_IN_PROGRESS {count}")
    check(len(saved) == count or kept, f"saved games {saved} with GAMES_IN_PROGRESS {count}")
    for name in saved:
        for key in GAME_PILE_KEYS + ["UNDO_INDEX", "UNDO_COUNT", "GAME_NUMBER"]:
            check(key in profile[name], f"{name} has no {key}")
            numbers(profile[name][key])


CURSOR_YELLOW = (255, 224, 0)


def keyboard(s):
    """Game 1 with keys alone: the first key shows the cursor frame, a card from a
    workspace and one from a column go onto columns, a refused drop says why and
    leaves the table, Escape puts a pick back; the saved game holds the moves."""
    s.write_profile({"GENERAL": {**BIG_MAIN, "SOUND": 0}})
    s.start()
    ready = idle_ready(s)
    new_game_by_number(s, 1)
    t = Tableau.game1()
    steps = [step(t, 14, 0, 1), step(t, 17, 1, 1)]
    before = table(s)
    check(before.shot.pixel(*before.at(8, 4, -2, -2)) != CURSOR_YELLOW,
          f"a keyboard frame shows before any key ({before.shot.path})")

    s.key("Right")  # shows the cursor on column 8's top card
    s.wait_shot(lambda sh: sh.pixel(*before.at(8, 4, -2, -2)) == CURSOR_YELLOW,
                "no keyboard frame round the top card of column 8")
    s.key("6", "Up", "Return", "2", "Return")  # workspace 6's 8S onto column 9's 9S
    steps.append(step(t, 6, 9, 0))
    s.key("1", "Return", "3", "Return")  # column 8's 5H onto column 10's 6H
    steps.append(step(t, 8, 10, 0))
    moved = Screen(s.wait_shot(
        lambda sh: Screen(sh, (before.ox, before.oy)).shows(10, 5, "5H") and
        Screen(sh, (before.ox, before.oy)).shows(9, 5, "8S"),
        "the keys did not move the 8 of Spades and the 5 of Hearts"), (before.ox, before.oy))
    x, y = client_pos(6)
    check(moved.region(x + 20, y + 20, 20, 20) != before.region(x + 20, y + 20, 20, 20),
          f"workspace 6 still shows its card ({moved.shot.path})")

    # The 10 of Diamonds, now on top of column 8, onto the 8 of Spades: refused.
    s.key("1", "Return", "2", "Return")
    refused = s.wait_shot(lambda sh: status_width(s, sh) > ready * 2,
                          "the status pane did not change after a refused key drop")
    check_status(s, refused, "The destination card is not in the same suit.", ready)
    s.key("1", "Return", "3", "Escape", "Return")  # put back; Enter then picks column 10
    s.key("Escape")
    kept = Screen(s.shot(), (before.ox, before.oy))
    check(kept.shows(8, 3, "10D") and kept.shows(10, 5, "5H"),
          f"a refused or put-back pick moved cards ({kept.shot.path})")
    s.exit_via_menu()

    profile = s.read_profile()
    check(game_sections(profile) == ["GAME1"], f"saved games {game_sections(profile)}")
    expect_game_section(profile["GAME1"], t, steps, 4, 1, {"VIEW_STATE": 1, **DEFAULT_CHILD})


def double_click(s):
    """Game 1: a double-click on a card no home takes sends it into the first empty
    workspace, and auto-play then takes the Ace it uncovered home; a double-click with
    nowhere to go does nothing. The screen and the saved game agree."""
    s.write_profile({"GENERAL": {**BIG_MAIN, "SOUND": 0}})
    s.start()
    new_game_by_number(s, 1)
    t = Tableau.game1()
    steps = [step(t, 14, 0, 1), step(t, 17, 1, 1)]
    before = table(s)

    def double_click_on(pile, index):
        x, y = before.at(pile, index, W // 2, 50)
        s.xdo("mousemove", "--sync", x, y)
        s.xdo("click", "--repeat", 2, "--delay", 80, 1)

    double_click_on(8, 4)  # the 5 of Hearts: no home takes it
    steps.append(step(t, 8, 4, 0))
    s.wait_shot(lambda sh: Screen(sh, (before.ox, before.oy)).shows(4, 0, "5H"),
                "the 5 of Hearts did not go into the first empty workspace")
    double_click_on(12, 4)  # the 6 of Clubs into workspace 7, then the Ace of Clubs home
    steps += [step(t, 12, 7, 0), step(t, 12, 2, 1)]
    # Home 2 lies beyond a default game window: the Ace is seen to leave its column.
    x, y = client_pos(12, 2)

    def ace_gone(sh):
        screen = Screen(sh, (before.ox, before.oy))
        return screen.shows(12, 2, "3S") and bare_table(screen.region(x + 5, y + H + 2, W - 10,
                                                                      FAN - 4))
    done = Screen(s.wait_shot(ace_gone, "the Ace of Clubs did not leave after the 6 of Clubs"),
                  (before.ox, before.oy))
    check(done.shows(7, 0, "6C"), f"workspace 7 does not hold the 6 of Clubs ({done.shot.path})")

    double_click_on(12, 2)  # the 3 of Spades: no home, no empty workspace
    time.sleep(0.5)
    after = Screen(s.shot(), (before.ox, before.oy))
    check(after.region(0, 0, CLIENT_W, CLIENT_H) == done.region(0, 0, CLIENT_W, CLIENT_H),
          f"a double-click with nowhere to go changed the table ({after.shot.path})")
    s.exit_via_menu()

    profile = s.read_profile()
    expect_game_section(profile["GAME1"], t, steps, 5, 1, {"VIEW_STATE": 1, **DEFAULT_CHILD})


# Motif hint bits (_MOTIF_WM_HINTS: flags, functions, decorations, ...).
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 0x1, 0x2
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 0x8, 0x10
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x20, 0x40
GAME_CLIENT = (802, 604)  # a large-deck table with its right and bottom margins


def placement(section):
    return ints(section, ["VIEW_STATE", "WIN_LEFT", "WIN_TOP", "WIN_RIGHT", "WIN_BOTTOM"])


def check_dialog_frame(s, window, what):
    """A dialog asks for a caption, a system menu and a close button only. What is checked
    is what the program asks the window manager for: Openbox draws its own title-bar buttons
    on a dialog whatever these hints say."""
    flags, functions, decorations = (s.numbers_of(window, "_MOTIF_WM_HINTS") + [0] * 3)[:3]
    check(flags & MWM_HINTS_FUNCTIONS and not functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE),
          f"{what} asks for minimise or maximise functions ({flags:#x}, {functions:#x})")
    check(not (flags & MWM_HINTS_DECORATIONS) or
          not decorations & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE),
          f"{what} asks for minimise or maximise buttons ({decorations:#x})")
    allowed = s.x11("xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS")
    check("MAXIMIZE" not in allowed, f"{what} can be maximised: {allowed.strip()}")


def coloured_pixels(shot, x, y, w, h):
    """Pixels of a strongly green or red hue, as the icons of dialog buttons have."""
    return sum(1 for row in shot.region(x, y, w, h) for p in row
               if p and ((p[1] > p[0] + 40 and p[1] > p[2] + 40) or
                         (p[0] > p[1] + 60 and p[0] > p[2] + 60)))


def window_manager(s):
    """Under Openbox: a first start puts the main window's frame at (10, 10) with the first
    game's whole table in view; that outer rectangle is the placement written, and read,
    applied and written again it stays the same; dialogs ask for no minimise or maximise
    buttons; message-box buttons carry no icons."""
    s.start_window_manager()
    window = s.start()
    frame = s.poll(lambda: (lambda g: g[:2] == (10, 10) and g)(s.frame_geometry(window)))
    check(frame, f"main window's frame at {s.frame_geometry(window)}, expected at (10, 10)")
    x, y, w, h = frame
    check(x + w <= SCREEN_W and y + h <= SCREEN_H, f"main window {frame} leaves the screen")

    s.key("ctrl+n")
    s.wait_title(r"^Corvane Solitaire - Game #\d+$")
    shot = s.wait_shot(lambda sh: sh.find_table_origin(), "no game table")
    ox, oy = shot.find_table_origin()
    cw, ch = GAME_CLIENT
    check(shot.pixel(ox + cw - 1, oy + ch - 1) == TABLE_GREEN and
          ox + cw <= x + w and oy + ch <= y + h,
          f"the first game's table does not show whole from {(ox, oy)} ({shot.path})")

    s.key("alt+h")
    s.key("a")
    about = s.wait_window("^Corvane$")
    check_dialog_frame(s, about, "the About box")
    s.key("Escape", window=about)
    s.wait_gone(about)

    s.key("alt+f")
    s.key("c")
    box = s.wait_window("^Corvane$")
    check_dialog_frame(s, box, "the message box")
    bx, by, bw, bh = s.frame_geometry(box)
    shot = s.wait_shot(lambda sh: True, "no screenshot")
    icons = coloured_pixels(shot, bx, by + bh // 2, bw, bh // 2)
    check(icons == 0, f"the message box's buttons show icons ({icons} coloured pixels, "
          f"{shot.path})")
    s.key("Escape", window=box)
    s.wait_gone(box)
    s.focus()
    s.exit_via_menu()

    first = s.read_profile()
    expect_values(first["GENERAL"], {"VIEW_STATE": 1, "WIN_LEFT": x, "WIN_TOP": y,
                                     "WIN_RIGHT": x + w, "WIN_BOTTOM": y + h}, "GENERAL")
    check(game_sections(first) == ["GAME1"], f"saved games {game_sections(first)}")

    window = s.start()
    s.wait_title(r"Game #")
    again = s.poll(lambda: (lambda g: g == frame and g)(s.frame_geometry(window)))
    check(again, f"main window's frame at {s.frame_geometry(window)} after the restart, "
          f"it was at {frame}")
    s.exit_via_menu()
    second = s.read_profile()
    for section in ("GENERAL", "GAME1"):
        check(placement(second[section]) == placement(first[section]),
              f"{section} placement {placement(second[section])} written back as "
              f"{placement(first[section])} was read")


# Scenarios run at a scale other than 1 (QT_SCALE_FACTOR).
SCALES = {"sharp_at_scale_2": 2}

SCENARIOS = {f.__name__: f for f in (first_start, game_by_number, restart, abort, win,
                                     ten_games, garbage_profile, window_manager, keyboard,
                                     double_click, sharp_at_scale_2)}
