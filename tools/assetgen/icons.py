"""Round buttons with a white icon on a bright disc.

Icons are drawn in a 200-unit button space (radius 100) and mapped to the real
button size, so outlines stay OUTLINE_W wide whatever the button size.
"""

import math

from style import (OUTLINE, OUTLINE_W, WHITE, YELLOW, circle, f, highlight, path, rect,
                   rounded_poly, shade, star_points, stroke_shape, svg)


class Pen:
    """Maps icon units (button radius 100, centre 0,0) to pixels."""

    def __init__(self, cx, cy, k):
        self.cx, self.cy, self.k = cx, cy, k

    def p(self, x, y):
        return (self.cx + x * self.k, self.cy + y * self.k)

    def pts(self, seq):
        return [self.p(x, y) for x, y in seq]

    def s(self, v):
        return v * self.k

    def d(self, x, y):
        px, py = self.p(x, y)
        return "%s %s" % (f(px), f(py))


def _cross(pn, size, width, colour=WHITE):
    d = "M%s L%s M%s L%s" % (pn.d(-size, -size), pn.d(size, size), pn.d(size, -size),
                              pn.d(-size, size))
    return stroke_shape(d, pn.s(width), colour)


def icon_play(pn, col):
    pts = pn.pts([(-30, -46), (-30, 46), (50, 0)])
    pts = [(x + pn.s(-3), y) for x, y in pts]
    return [path(rounded_poly(pts, pn.s(14)), WHITE)]


def icon_pause(pn, col):
    out = []
    for x in (-36, 10):
        x0, y0 = pn.p(x, -44)
        out.append(rect(x0, y0, pn.s(26), pn.s(88), pn.s(10), WHITE))
    return out


def icon_cross(pn, col):
    return _cross(pn, 34, 24)


def icon_tick(pn, col):
    d = "M%s L%s L%s" % (pn.d(-40, 2), pn.d(-12, 32), pn.d(40, -30))
    return stroke_shape(d, pn.s(24), WHITE)


def icon_home(pn, col):
    body = pn.pts([(0, -52), (54, -4), (38, -4), (38, 46), (-38, 46), (-38, -4), (-54, -4)])
    x0, y0 = pn.p(-13, 10)
    return [path(rounded_poly(body, pn.s(8)), WHITE),
            rect(x0, y0, pn.s(26), pn.s(36), pn.s(9), col)]


def _arrow(pn, direction):
    pts = [(-50, 0), (-4, -44), (-4, -19), (48, -19), (48, 19), (-4, 19), (-4, 44)]
    pts = [(direction * x, y) for x, y in pts]
    return [path(rounded_poly(pn.pts(pts), pn.s(8)), WHITE)]


def icon_back(pn, col):
    return _arrow(pn, 1)


def icon_next(pn, col):
    return _arrow(pn, -1)


def icon_restart(pn, col):
    r = 36
    a0, a1 = math.radians(-50), math.radians(-125)
    sx, sy = pn.p(r * math.cos(a0), r * math.sin(a0))
    ex, ey = pn.p(r * math.cos(a1), r * math.sin(a1))
    d = "M%s %s A%s %s 0 1 1 %s %s" % (f(sx), f(sy), f(pn.s(r)), f(pn.s(r)), f(ex), f(ey))
    w = pn.s(20)
    # arrow head at the end of the arc, pointing on round the circle
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    hl, hw = pn.s(30), pn.s(26)
    head = [(ex + tx * hl * 0.7, ey + ty * hl * 0.7),
            (ex - tx * hl * 0.3 + nx * hw, ey - ty * hl * 0.3 + ny * hw),
            (ex - tx * hl * 0.3 - nx * hw, ey - ty * hl * 0.3 - ny * hw)]
    outline_pass, white_pass = stroke_shape(d, w, WHITE)
    return [outline_pass, path(rounded_poly(head, pn.s(6)), WHITE), white_pass]


def _speaker(pn, dx):
    pts = [(-50, -18), (-26, -18), (2, -44), (2, 44), (-26, 18), (-50, 18)]
    return [path(rounded_poly(pn.pts([(x + dx, y) for x, y in pts]), pn.s(6)), WHITE)]


def icon_sound_on(pn, col):
    out = _speaker(pn, -6)
    for r in (22, 44):
        a = math.radians(48)
        sx, sy = pn.p(-4 + r * math.cos(-a), r * math.sin(-a))
        ex, ey = pn.p(-4 + r * math.cos(a), r * math.sin(a))
        d = "M%s %s A%s %s 0 0 1 %s %s" % (f(sx), f(sy), f(pn.s(r)), f(pn.s(r)), f(ex), f(ey))
        out += stroke_shape(d, pn.s(13), WHITE)
    return out


def icon_sound_off(pn, col):
    out = _speaker(pn, -14)
    d = "M%s L%s M%s L%s" % (pn.d(14, -18), pn.d(48, 18), pn.d(48, -18), pn.d(14, 18))
    return out + stroke_shape(d, pn.s(14), WHITE)


def icon_star(pn, col):
    pts = star_points(pn.cx, pn.cy + pn.s(4), pn.s(56), pn.s(27))
    return [path(rounded_poly(pts, pn.s(8)), YELLOW)]


def icon_grid(pn, col):
    out = []
    for gx in (-42, 6):
        for gy in (-42, 6):
            x0, y0 = pn.p(gx, gy)
            out.append(rect(x0, y0, pn.s(36), pn.s(36), pn.s(10), WHITE))
    return out


def icon_shield(pn, col):
    d = "M%s C%s %s %s L%s C%s %s %s C%s %s %s L%s C%s %s %s Z" % (
        pn.d(0, -52), pn.d(18, -40), pn.d(36, -38), pn.d(44, -38), pn.d(44, -6),
        pn.d(44, 24), pn.d(24, 44), pn.d(0, 54), pn.d(-24, 44), pn.d(-44, 24),
        pn.d(-44, -6), pn.d(-44, -38), pn.d(-36, -38), pn.d(-18, -40), pn.d(0, -52))
    tick = "M%s L%s L%s" % (pn.d(-18, 2), pn.d(-4, 16), pn.d(20, -12))
    return [path(d, WHITE), path(tick, None, stroke=col, sw=pn.s(13), cap="round")]


def icon_door(pn, col):
    x0, y0 = pn.p(-34, -52)
    kx, ky = pn.p(16, 4)
    return [rect(x0, y0, pn.s(68), pn.s(104), pn.s(14), WHITE),
            circle(kx, ky, pn.s(8), OUTLINE, stroke=None)]


def icon_bag(pn, col):
    handle = "M%s C%s %s %s" % (pn.d(-20, -14), pn.d(-22, -54), pn.d(22, -54), pn.d(20, -14))
    body = pn.pts([(-44, -16), (44, -16), (50, 50), (-50, 50)])
    sp = star_points(pn.cx, pn.cy + pn.s(18), pn.s(24), pn.s(11))
    return (stroke_shape(handle, pn.s(10), WHITE) +
            [path(rounded_poly(body, pn.s(10)), WHITE),
             path(rounded_poly(sp, pn.s(3)), YELLOW)])


def icon_clock(pn, col):
    hands = "M%s L%s L%s" % (pn.d(0, -30), pn.d(0, 0), pn.d(22, 10))
    return [circle(pn.cx, pn.cy, pn.s(50), WHITE),
            path(hands, None, stroke=OUTLINE, sw=pn.s(10) + 2, cap="round"),
            circle(pn.cx, pn.cy, pn.s(7), col, stroke=None)]


def button(size, colour, icon):
    """A round bright button with a darker rim below, a top gloss and the icon."""
    c = size / 2.0
    r = c - OUTLINE_W - size * 0.035
    lift = size * 0.03
    pn = Pen(c, c - lift, r / 100.0)
    body = [circle(c, c + lift, r, shade(colour, -0.3)),
            circle(c, c - lift, r, colour),
            highlight(c, c - lift - r * 0.55, r * 0.55, r * 0.22, 0.35)]
    body += icon(pn, colour)
    return svg(size, size, body)
