"""The grown-ups' gate: a darker veil, a board with a padlock, blank number tiles, a close button.

The question and the numbers on the tiles are drawn by the game's font over these pictures.
"""

import icons
from style import (CREAM, OUTLINE, RED, YELLOW, circle, highlight, path, rect,
                   rounded_poly, shade, svg)

# A calm grown-up blue, apart from the bright colours of the play controls.
BOARD = "#5C6BC0"
TILE = "#FFFFFF"


def gate_dim():
    # Darker than the game's own panels, so that the gate reads as a stop, not as a game panel.
    return svg(1920, 1080, [rect(0, 0, 1920, 1080, 0, "#1B1C2E", stroke=None, opacity=0.72)])


def gate_panel():
    W, H = 1240, 800
    body = [rect(12, 18, W - 24, H - 30, 80, shade(BOARD, -0.3)),
            rect(12, 10, W - 24, H - 30, 80, BOARD),
            rect(54, 52, W - 108, H - 114, 50, CREAM),
            highlight(W / 2, 32, W * 0.38, 9, 0.45)]
    return svg(W, H, body)


def gate_lock():
    """A padlock: a grown-up's sign that what follows is not part of the game."""
    W, H = 180, 200
    shackle = "M52 100 L52 66 A38 38 0 0 1 128 66 L128 100"
    body = [path(shackle, None, stroke=OUTLINE, sw=34, cap="round"),
            path(shackle, None, stroke="#C9CED6", sw=22, cap="round"),
            rect(22, 92, 136, 100, 22, YELLOW),
            highlight(70, 110, 34, 8, 0.45),
            circle(90, 132, 15, OUTLINE, stroke=None),
            path(rounded_poly([(84, 136), (96, 136), (100, 168), (80, 168)], 4), OUTLINE, stroke=None)]
    return svg(W, H, body)


def gate_answer():
    """A blank rounded tile for one number."""
    S = 220
    body = [rect(14, 22, S - 28, S - 30, 44, shade(BOARD, -0.25)),
            rect(14, 12, S - 28, S - 30, 44, TILE),
            highlight(S / 2, 40, S * 0.28, 10, 0.35)]
    return svg(S, S, body)


def gate_close():
    return icons.button(180, RED, icons.icon_cross)


def all_art():
    return {"gate_dim": gate_dim(), "gate_panel": gate_panel(), "gate_lock": gate_lock(),
            "gate_answer": gate_answer(), "gate_close": gate_close()}


if __name__ == "__main__":
    print(sorted(all_art()))
