"""End-to-end scenario of the cards fitted to the window and a card theme, under Openbox on a
1920 x 1080 screen: the table grows with the maximised windows, a drag plays at the fitted
size, a KDE theme is chosen in the Card Theme dialog, and both choices are back after a
restart."""

import time

from harness import TABLE_GREEN, check, face_colours, without_corners
from scenarios import new_game_by_number

SCREEN = (1920, 1080)
OXYGEN = "/usr/share/carddecks/svg-oxygen/oxygen.svgz"


def fitted_metrics(client_w, client_h, floor=(71, 96)):
    """The card size the program fits to a client area (view/FitCards), worked out anew."""
    best = floor
    w = floor[0]
    while w <= client_w:
        h = round(w * 96 / 71)
        if h >= floor[1]:
            width = 10 + 9 * (w + w // 8) + w + 10
            height = 10 + h + w // 8 + 12 * (h // 3) + h + 10
            if width > client_w or height > client_h:
                break
            best = (w, h)
        w += 1
    return best


def green_extent(shot, ox, oy):
    """The size of the table's green area from its top-left corner: the client area."""
    w = 0
    while shot.pixel(ox + w, oy) == TABLE_GREEN:
        w += 1
    h = 0
    while shot.pixel(ox + w - 1, oy + h) == TABLE_GREEN:
        h += 1
    return w, h


def card_width_at(shot, x, y):
    """How many pixels from (x, y) to the right are not table green: a card's width."""
    n = 0
    while shot.pixel(x + n, y) not in (TABLE_GREEN, None):
        n += 1
    return n


def fitted_table(s):
    """Waits for the table at its fitted size; returns the shot, its origin and W x H."""
    def fitted(shot):
        origin = shot.find_table_origin()
        if not origin:
            return False
        cw, ch = green_extent(shot, *origin)
        w, h = fitted_metrics(cw, ch)
        # The first home's card, measured across its middle, has the fitted width.
        return w > 71 and card_width_at(shot, origin[0] + 10, origin[1] + 10 + h // 2) == w
    shot = s.wait_shot(fitted, "no table at the fitted card size")
    origin = shot.find_table_origin()
    client = green_extent(shot, *origin)
    return shot, origin, client, fitted_metrics(*client)


def dark_home(shot, origin, metrics):
    """Oxygen's faces are dark where the built-in ones are white: the first home's card
    has little white left."""
    w, h = metrics
    white, _, _ = face_colours(without_corners(shot.region(origin[0] + 10, origin[1] + 10, w, h)))
    return white < 0.3


def column_point(metrics, pile, index, fy):
    w, h = metrics
    x = (pile - 8) * (w + w // 8) + 10 + w // 2
    y = 10 + h + w // 8 + index * (h // 3) + int(fy * h)
    return x, y


def fit_and_theme(s):
    s.start_window_manager()
    s.write_profile({"GENERAL": {"VIEW_STATE": 3, "WIN_LEFT": 0, "WIN_TOP": 0,
                                 "WIN_RIGHT": 1280, "WIN_BOTTOM": 900, "CHILD_VIEW_STATE": 3,
                                 "DECK_SIZE": 1}})
    s.start()
    new_game_by_number(s, 1)
    s.open_menu("alt+o")
    s.key("i")
    shot, (ox, oy), (cw, ch), (w, h) = fitted_table(s)
    width = 20 + 9 * (w + w // 8) + w
    height = 20 + w // 8 + 12 * (h // 3) + 2 * h
    check(max(width / cw, height / ch) >= 0.9,
          f"the table ({width} x {height}) spans less than 90 % of the client area "
          f"({cw} x {ch}) at {w} x {h} ({shot.path})")
    check(cw >= 1800 and ch >= 900, f"the game window is not maximised: {cw} x {ch}")

    # Game 1's 5 of Hearts from column 8 onto the 6 of Hearts of column 10.
    x0, y0 = column_point((w, h), 8, 4, 0.5)
    x1, y1 = column_point((w, h), 10, 5, 0.5)
    s.drag(ox + x0, oy + y0, ox + x1, oy + y1)
    # Where the 5 of Hearts' lower part lay, below the card now on top of column 8.
    xl, yl = column_point((w, h), 8, 4, 0.9)
    moved = s.wait_shot(lambda sh: sh.pixel(ox + xl, oy + yl) == TABLE_GREEN,
                        "the 5 of Hearts stayed on column 8")

    # The themes join the dialog's list as their previews are drawn: until Oxygen's has,
    # typing its name finds nothing and OK keeps the built-in cards; then the dialog is
    # opened again, waiting longer each time. The previews drawn are kept for the run, so
    # each opening goes on with those not drawn yet (one at a time on two cores).
    themed = None
    wait = 2
    deadline = time.monotonic() + 150
    while time.monotonic() < deadline:
        s.open_menu("alt+o")
        s.key("t")
        dialog = s.wait_window("^Card Theme$")
        time.sleep(wait)
        wait = min(2 * wait, 40)
        s.type_text("Oxygen", window=dialog)
        s.key("Return", window=dialog)
        s.wait_gone(dialog)
        s.focus()
        themed = s.poll(lambda: (lambda sh: dark_home(sh, (ox, oy), (w, h)) and sh)(s.shot()))
        if themed:
            break
    check(themed, f"the table is not drawn in the Oxygen theme ({s.shot().path})")
    s.exit_via_menu()
    extras = s.read_profile()["EXTRAS"]
    check(extras.get("FIT_CARDS") == "1" and extras.get("CARD_THEME") == OXYGEN,
          f"EXTRAS written as {extras}")

    s.start()
    s.wait_title(r"Game #1")
    again, origin, client, metrics = fitted_table(s)
    check(metrics == (w, h), f"the cards came back at {metrics}, they were {w} x {h}")
    # The theme's deck comes from the disk cache on a worker: the first frames may show the
    # built-in cards scaled.
    back = s.poll(lambda: (lambda sh: dark_home(sh, origin, (w, h)) and sh)(s.shot()))
    check(back, f"the theme did not come back ({again.path}; before: {themed.path}, "
          f"{moved.path})")
    s.exit_via_menu()


CARDS_SCENARIOS = {"fit_and_theme": fit_and_theme}
CARDS_SCREENS = {"fit_and_theme": SCREEN}
