"""The pause panel: its board with a pause badge, the dim behind it, and its store button."""

import icons
from style import (BLUE, CREAM, OUTLINE, PURPLE, WHITE, YELLOW, circle, highlight, path, radial,
                   rect, rounded_poly, shade, snowflake, star_points, svg)

BOARD_W, BOARD_H = 1000, 720
ICE_RIM = "#8ED1FC"


def board():
    """A frosty board with a round badge on its top edge showing the pause bars (no words)."""
    W, H = BOARD_W, BOARD_H
    top = 60  # the badge stands out above the board's top edge
    body = [rect(12, top + 16, 976, H - top - 24, 72, shade(BLUE, -0.15)),
            rect(12, top + 8, 976, H - top - 24, 72, ICE_RIM),
            rect(50, top + 46, 900, H - top - 100, 46, CREAM),
            highlight(500, top + 28, 380, 9, 0.5)]
    # snowflakes in the rim's corners, away from the buttons
    for cx, cy in ((62, top + 58), (938, H - 58), (62, H - 58)):
        body += snowflake(cx, cy, 26, WHITE, 8, ow=4)
    # the badge: the pause bars on a flat yellow disc, a label rather than another button
    bx, by, br = 500, 70, 62
    body += [circle(bx, by, br, YELLOW)]
    for x in (-24, 8):
        body.append(rect(bx + x, by - 28, 16, 56, 7, WHITE))
    return svg(W, H, body)


def dim():
    """Darkens the scene under the panel, a little more towards the edges."""
    defs = [radial("pause_dim_fade", [(0, "#1B1C2E", 0.45), (70, "#1B1C2E", 0.55), (100, "#1B1C2E", 0.7)],
                   r="75%")]
    return svg(1920, 1080, [rect(0, 0, 1920, 1080, 0, "url(#pause_dim_fade)", stroke=None)], defs)


def icon_store(pn, col):
    """The app's page in the store: a shop bag with a star on it."""
    handle = "M%s C%s %s %s" % (pn.d(-22, -16), pn.d(-24, -58), pn.d(24, -58), pn.d(22, -16))
    bag = pn.pts([(-46, -18), (46, -18), (52, 52), (-52, 52)])
    sp = star_points(pn.cx, pn.cy + pn.s(18), pn.s(28), pn.s(13))
    return ([path(handle, None, stroke=OUTLINE, sw=pn.s(12) + 12, cap="round"),
             path(handle, None, stroke=WHITE, sw=pn.s(12), cap="round"),
             path(rounded_poly(bag, pn.s(10)), WHITE),
             path(rounded_poly(sp, pn.s(4)), YELLOW)])


def all_art():
    return {"pause_board": board(), "pause_dim": dim(),
            "pause_store": icons.button(220, PURPLE, icon_store)}
