"""What a player knows about the table: where each pile lies (large deck) and the cards.

The geometry is the fixed layout of a game window's client area; the card codes are the
ones the profile stores. Game 1 is written out here from its known deal, so the checks
do not depend on the program's own dealing code.
"""

import os

from harness import Fail, Shot, face_colours, without_corners

W, H = 71, 96
PITCH = W + W // 8
FAN = H // 3
COLUMN_TOP = 10 + H + W // 8

SUITS = {"H": 1, "D": 2, "C": 3, "S": 4}
RANKS = {"A": 1, "J": 11, "Q": 12, "K": 13}


def code(name):
    """'5H' -> the card code of the Five of Hearts (suit << 12 | rank)."""
    rank, suit = name[:-1], name[-1]
    return SUITS[suit] << 12 | (RANKS[rank] if rank in RANKS else int(rank))


# Large-deck picture numbers: suits in the order Spades, Diamonds, Hearts, Clubs.
PICTURE_SUIT_OFFSET = {"S": 0, "D": 13, "H": 26, "C": 39}
_pictures = {}


def picture(name, scale=1):
    """The program's own artwork for a card, as rows of pixels, at a scale of 1 or at the
    ratio of one of its sharper pictures; the folder comes from CORVANE_CARD_PICTURES,
    which the test registration sets."""
    if (name, scale) not in _pictures:
        folder = os.environ.get("CORVANE_CARD_PICTURES")
        if not folder:
            raise Fail("CORVANE_CARD_PICTURES is not set")
        rank = code(name) & 0xFFF
        number = 1000 + PICTURE_SUIT_OFFSET[name[-1]] + rank - 1
        suffix = f"@{scale}x" if scale != 1 else ""
        image = Shot(os.path.join(folder, f"{number}{suffix}.png"))
        _pictures[name, scale] = image.region(0, 0, W * scale, H * scale)
    return _pictures[name, scale]


def client_pos(pile, index=0):
    """Top-left corner of a card in the game window's client area."""
    if pile in (0, 1):
        return pile * PITCH + 10, 10
    if pile in (2, 3):
        return (pile + 6) * PITCH + 10, 10
    if 4 <= pile <= 7:
        return (pile - 1) * PITCH + 10, 10
    return (pile - 8) * PITCH + 10, COLUMN_TOP + index * FAN


# Game 1 as dealt, columns 8 to 17, bottom card first; workspaces 5 and 6.
GAME1_COLUMNS = [
    "8C 10S 5S 10D 5H", "9C QC KC QD 9S", "KS KD 7D 4D 6H", "3H 9H 9D 8D 2D",
    "2H 5D 3S AC 6C", "QS JS 2C 4H 4S", "JC AD JD 7S AH", "7H 10C 7C 6S QH",
    "3C 8H 2S 3D JH", "10H 5C 4C KH AS",
]
GAME1_WORKSPACES = {5: "6D", 6: "8S"}


class Tableau:
    """A table as pile lists of card codes, for the profile's piles and steps."""

    def __init__(self, columns, workspaces):
        self.homes = [[] for _ in range(4)]
        self.work = {p: 0 for p in range(4, 8)}
        for p, name in workspaces.items():
            self.work[p] = code(name)
        self.columns = [[code(c) for c in col.split()] for col in columns]

    @classmethod
    def game1(cls):
        return cls(GAME1_COLUMNS, GAME1_WORKSPACES)

    def pile(self, p):
        return self.homes[p] if p < 4 else self.columns[p - 8]

    def move(self, src, dst):
        """Moves the top card of src to dst; returns the step as the profile writes it."""
        if 4 <= src <= 7:
            card, from_index, self.work[src] = self.work[src], 0, 0
        else:
            from_index = len(self.pile(src)) - 1
            card = self.pile(src).pop()
        if 4 <= dst <= 7:
            to_index, self.work[dst] = 0, card
        else:
            to_index = len(self.pile(dst))
            self.pile(dst).append(card)
        return from_index, to_index

    def section(self):
        """The pile keys of a saved-game section, as numbers."""
        keys = {}
        for p in range(4):
            keys[f"HOME{p}"] = [len(self.homes[p])] + self.homes[p]
        for p in range(4, 8):
            keys[f"MOVE{p}"] = [self.work[p]]
        for p in range(8, 18):
            col = self.columns[p - 8]
            keys[f"PLAY{p}"] = [len(col)] + col
        return keys


class Screen:
    """One game window's table as it shows on a screenshot, at a scale of 1 or, with
    QT_SCALE_FACTOR, of more screen pixels per pixel of the table."""

    def __init__(self, shot, origin, scale=1):
        self.shot = shot
        self.ox, self.oy = origin
        self.scale = scale

    @classmethod
    def find(cls, shot, scale=1):
        origin = shot.find_table_origin()
        if origin is None:
            raise Fail(f"no game table on the screen ({shot.path})")
        return cls(shot, origin, scale)

    def at(self, pile, index=0, dx=0, dy=0):
        """Screen point of a card's top-left corner plus an offset, both in table pixels."""
        x, y = client_pos(pile, index)
        return self.ox + (x + dx) * self.scale, self.oy + (y + dy) * self.scale

    def card(self, pile, index=0):
        x, y = self.at(pile, index)
        return self.shot.region(x, y, W * self.scale, H * self.scale)

    def shows(self, pile, index, name):
        """The whole card at that place is the picture of that card, corners aside."""
        return (without_corners(self.card(pile, index), self.scale) ==
                without_corners(picture(name, self.scale), self.scale))

    def face(self, pile, index=0):
        """'red', 'black' or None: the colour of a face card's pips at that place."""
        pixels = [p for p in without_corners(self.card(pile, index)) if p]
        if not pixels:
            return None
        white, red, dark = face_colours(pixels)
        if white < 0.45:
            return None
        if red >= 0.01:
            return "red"
        if dark >= 0.01:
            return "black"
        return None

    def region(self, x, y, w, h):
        """Client-area rectangle, in table pixels, as rows of screen pixels."""
        k = self.scale
        return self.shot.region(self.ox + x * k, self.oy + y * k, w * k, h * k)
