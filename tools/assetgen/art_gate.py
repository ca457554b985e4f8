"""The grown-ups' gate: a darker veil, a wide board, a grown-up's sign, two answer boxes, a
number pad of blank keys and an erase key, an hourglass for the wait after a wrong answer and a
close button.

The question, the digits on the keys and the digits typed are drawn by the game's font over
these pictures.
"""

import icons
from style import (CREAM, OUTLINE, RED, YELLOW, circle, highlight, path, rect,
                   rounded_poly, shade, svg)

# A calm grown-up blue, apart from the bright colours of the play controls.
BOARD = "#5C6BC0"
KEY = "#FFFFFF"
SAND = "#F4B860"


def gate_dim():
    # Darker than the game's own panels, so that the gate reads as a stop, not as a game panel.
    return svg(1920, 1080, [rect(0, 0, 1920, 1080, 0, "#1B1C2E", stroke=None, opacity=0.72)])


def gate_panel():
    # Nearly the whole screen: the number pad keeps to its right side, where no control of the
    # scenes that open addresses lies.
    W, H = 1900, 1060
    body = [rect(8, 14, W - 16, H - 22, 70, shade(BOARD, -0.3)),
            rect(8, 6, W - 16, H - 22, 70, BOARD),
            rect(40, 38, W - 80, H - 84, 46, CREAM),
            highlight(W / 2, 26, W * 0.38, 8, 0.45)]
    return svg(W, H, body)


def gate_grownup():
    """A grown-up holding a small child's hand on a yellow disc, with a padlock: the sign of a
    place for grown-ups, known without words."""
    S = 200
    body = [circle(100, 100, 90, YELLOW), highlight(100, 40, 50, 10, 0.45)]
    # The grown-up: head and a tall rounded body; the child: the same, small.
    body += [circle(78, 52, 17, OUTLINE, stroke=None),
             path(rounded_poly([(60, 74), (96, 74), (110, 152), (46, 152)], 14), OUTLINE, stroke=None),
             circle(132, 92, 12, OUTLINE, stroke=None),
             path(rounded_poly([(121, 106), (143, 106), (152, 152), (112, 152)], 9), OUTLINE, stroke=None),
             path("M96 104 L122 118", None, stroke=OUTLINE, sw=10, cap="round")]
    shackle = "M132 150 L132 140 A14 14 0 0 1 160 140 L160 150"
    body += [path(shackle, None, stroke=OUTLINE, sw=16, cap="round"),
             path(shackle, None, stroke="#C9CED6", sw=7, cap="round"),
             rect(122, 146, 48, 38, 10, "#FFFFFF"),
             circle(146, 163, 5, OUTLINE, stroke=None)]
    return svg(S, S, body)


def gate_key():
    """A blank rounded key for one digit."""
    S = 124
    body = [rect(8, 14, S - 16, S - 20, 30, shade(BOARD, -0.25)),
            rect(8, 6, S - 16, S - 20, 30, KEY),
            highlight(S / 2, 24, S * 0.28, 7, 0.35)]
    return svg(S, S, body)


def gate_erase():
    """The key that takes back the last digit: an arrow pointing left on the key."""
    S = 124
    pts = [(28, 55), (58, 27), (58, 43), (96, 43), (96, 67), (58, 67), (58, 83)]
    body = [rect(8, 14, S - 16, S - 20, 30, shade(BOARD, -0.25)),
            rect(8, 6, S - 16, S - 20, 30, "#E8EAF6"),
            highlight(S / 2, 24, S * 0.28, 7, 0.35),
            path(rounded_poly(pts, 6), BOARD)]
    return svg(S, S, body)


def gate_slot():
    """A box for one typed digit."""
    W, H = 150, 190
    body = [rect(8, 8, W - 16, H - 16, 30, "#FFFFFF", stroke=BOARD, sw=10),
            path("M45 %d L105 %d" % (H - 30, H - 30), None, stroke="#C5CAE9", sw=8, cap="round")]
    return svg(W, H, body)


def gate_wait():
    """An hourglass: wait a little before trying again."""
    W, H = 170, 220
    glass = [(38, 30), (132, 30), (132, 52), (94, 110), (132, 168), (132, 190), (38, 190), (38, 168),
             (76, 110), (38, 52)]
    body = [rect(22, 10, 126, 26, 12, shade(SAND, -0.35)),
            rect(22, 184, 126, 26, 12, shade(SAND, -0.35)),
            path(rounded_poly(glass, 10), "#E4F5FF"),
            path(rounded_poly([(60, 62), (110, 62), (85, 96)], 6), SAND, stroke=None),
            path(rounded_poly([(85, 128), (120, 176), (50, 176)], 6), SAND, stroke=None),
            highlight(60, 80, 10, 22, 0.5)]
    return svg(W, H, body)


def gate_close():
    return icons.button(180, RED, icons.icon_cross)


def all_art():
    return {"gate_dim": gate_dim(), "gate_panel": gate_panel(), "gate_grownup": gate_grownup(),
            "gate_key": gate_key(), "gate_erase": gate_erase(), "gate_slot": gate_slot(),
            "gate_wait": gate_wait(), "gate_close": gate_close()}


if __name__ == "__main__":
    print(sorted(all_art()))
