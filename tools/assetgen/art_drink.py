"""Pictures of the drinking step: its background, the inside of each glass for the drink
(a white slush shape that the game colours with the flavour), the hold-here hint, the happy
heart and the straws."""

import math
import random
import re

import art_backgrounds
import art_glasses
from style import (GREEN, OUTLINE, OUTLINE_W, PINK, RED, WHITE, YELLOW, BLUE, circle,
                   ellipse, heart_path, highlight, line_path, path, polygon, rect, shade, stroke_shape,
                   svg)

W, H = art_glasses.W, art_glasses.H


def _glass_bodies():
    """The body outline of every glass, in glass order, taken from the glass pictures."""
    bodies = []
    real = art_glasses.make
    art_glasses.make = lambda body_d, *a, **k: bodies.append(body_d)
    try:
        for fn in art_glasses.GLASSES:
            fn()
    finally:
        art_glasses.make = real
    return bodies


def _flatten(d, steps=12):
    """The points along an SVG path of M, L, Q, C, A and Z commands (arcs by their ends)."""
    toks = re.findall(r"[MLQCAZ]|-?[0-9.]+", d)
    pts, i, cmd, cur = [], 0, None, (0.0, 0.0)
    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]
            i += 1
            if cmd == "Z":
                continue
        n = {"M": 2, "L": 2, "Q": 4, "C": 6, "A": 7}[cmd]
        v = [float(t) for t in toks[i:i + n]]
        i += n
        if cmd == "Q":
            (x1, y1), (x, y) = v[0:2], v[2:4]
            pts += [_bez([cur, (x1, y1), (x, y)], k / steps) for k in range(1, steps + 1)]
        elif cmd == "C":
            pts += [_bez([cur, tuple(v[0:2]), tuple(v[2:4]), tuple(v[4:6])], k / steps)
                    for k in range(1, steps + 1)]
        elif cmd == "A":
            pts += _arc(cur, v, steps * 3)
        else:
            pts.append(tuple(v[-2:]))
        cur = pts[-1]
    return pts


def _arc(p0, v, steps):
    """Points along an SVG arc with equal radii (the glasses' round bowls)."""
    r, large, sweep, (x1, y1) = v[0], v[3], v[4], v[5:7]
    (x0, y0) = p0
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    half = math.hypot(x1 - x0, y1 - y0) / 2
    r = max(r, half)
    h = math.sqrt(max(r * r - half * half, 0.0))
    ux, uy = (-(y1 - y0) / (2 * half), (x1 - x0) / (2 * half))
    sign = 1 if large != sweep else -1
    cx, cy = mx + sign * h * ux, my + sign * h * uy
    a0, a1 = math.atan2(y0 - cy, x0 - cx), math.atan2(y1 - cy, x1 - cx)
    da = a1 - a0
    if sweep and da < 0:
        da += 2 * math.pi
    if not sweep and da > 0:
        da -= 2 * math.pi
    return [(cx + r * math.cos(a0 + da * k / steps), cy + r * math.sin(a0 + da * k / steps))
            for k in range(1, steps + 1)]


def _bez(ctrl, t):
    while len(ctrl) > 1:
        ctrl = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(ctrl, ctrl[1:])]
    return ctrl[0]


def _inside(pts, x, y):
    hit = False
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def _well_inside(pts, x, y, r):
    return all(_inside(pts, x + dx, y + dy) for dx, dy in ((0, 0), (r, 0), (-r, 0), (0, r), (0, -r)))


INSET = (0.86, 0.88)   # the slush sits inside the glass's outline
INSET_Y = 232


def liquid_range(body_d):
    """Where the slush of a glass starts and ends, as fill amounts of its picture from the
    bottom: the drink is empty at the first and full at the second."""
    ys = [INSET_Y + INSET[1] * (y - INSET_Y) for _, y in _flatten(body_d)]
    edge = 3.5  # half the outline
    return (round((H - max(ys) - edge) / H, 3), round((H - min(ys) + edge) / H, 3))


def liquid(body_d, seed):
    """The slush inside a glass: the body shrunk into the outline, in greys that the flavour
    colour tints, with lighter ice crystals so it reads as slush, not juice."""
    inset = "translate(150 %d) scale(%s %s) translate(-150 -%d)" % (INSET_Y, INSET[0], INSET[1], INSET_Y)
    parts = [path(body_d, "#E0E0E0", stroke="#8C8C8C", sw=7)]
    pts = _flatten(body_d)
    rnd = random.Random(100 + seed)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    placed = []
    for _ in range(400):
        if len(placed) == 6:
            break
        s = rnd.uniform(18, 32)
        x, y = rnd.uniform(min(xs), max(xs)), rnd.uniform(min(ys) + 20, max(ys))
        if not _well_inside(pts, x, y, s + 10) or any(abs(x - px) + abs(y - py) < 70 for px, py in placed):
            continue
        placed.append((x, y))
        parts.append('<g transform="translate(%d %d) rotate(%d)">%s</g>' % (
            x, y, rnd.randint(-30, 30), rect(-s / 2, -s / 2, s, s, s * 0.3, WHITE, stroke="#A8A8A8", sw=4)))
    return svg(W, H, ['<g transform="%s">' % inset] + parts + ["</g>"])


def background():
    base = art_backgrounds.background("drink", "#DDF4FF", "#FFE4F1", ["bubble", "cloud", "flake"],
                                      12, 17, counter="#FFE0B5")
    # party bunting along the top in two swags, drawn over the sky
    sag = lambda x: 28 + 56 * math.sin(math.pi * (x % 960) / 960.0)
    flags = [path(line_path([(x, sag(x)) for x in range(-20, 1941, 20)]), None, stroke=OUTLINE,
                  sw=6)]
    colours = [RED, YELLOW, GREEN, BLUE, PINK]
    for i in range(12):
        x = 80 + i * 160
        a, b = sag(x - 44), sag(x + 44)
        flags.append(polygon([(x - 44, a), (x + 44, b), (x, (a + b) / 2 + 84)], colours[i % 5],
                             sw=OUTLINE_W))
    return base.replace("</svg>", "\n".join(flags) + "\n</svg>")


def hold_hint():
    """A hand pressing down on the drink, with rings under the fingertip: press and hold."""
    skin = "#FFD2B0"
    knuckle = lambda x, y: rect(x, y, 34, 52, 17, skin)
    body = [ellipse(112, 214, 76, 20, WHITE, stroke=OUTLINE, sw=5, opacity=0.9),
            ellipse(112, 214, 42, 11, "#FFD6E8", stroke=OUTLINE, sw=4),
            path("M58 70 Q40 96 56 118 L84 142 L96 100 Z", skin),                   # thumb
            rect(92, 90, 40, 124, 20, skin),                                        # index finger
            path("M70 30 Q70 10 100 10 L170 10 Q196 10 196 40 L196 98 Q196 126 168 126 "
                 "L98 126 Q70 126 70 98 Z", skin),                                  # back of the hand
            knuckle(132, 96), knuckle(160, 88),
            path("M100 118 L124 118", None, stroke=OUTLINE, sw=5, cap="round"),
            highlight(120, 34, 34, 11, 0.5)]
    return svg(240, 240, body)


def heart():
    return svg(100, 100, [path(heart_path(50, 52, 40), PINK), highlight(36, 36, 11, 7)])


STRAWS = [RED, GREEN, BLUE, YELLOW]


def straw(colour):
    """A bendy straw, 140x560: a long leg into the drink and a short tip at an angle."""
    d = "M90 540 L90 150 Q90 110 60 88 L30 64"
    parts = stroke_shape(d, 34, WHITE)
    # stripes: short coloured bands along the leg and the tip
    for y in range(520, 160, -56):
        parts.append(path("M90 %d L90 %d" % (y, y - 26), None, stroke=colour, sw=34))
    parts.append(path("M80 116 L60 96", None, stroke=colour, sw=34))
    parts.append(path("M90 520 L90 170", None, stroke=WHITE, sw=8, opacity=0.5, cap="round"))
    return svg(140, 560, parts)


def all_art():
    art = {"drink_bg": background(), "drink_hold_hint": hold_hint(), "drink_heart": heart()}
    for i, body in enumerate(_glass_bodies()):
        art["drink_liquid_%d" % (i + 1)] = liquid(body, i)
    for i, colour in enumerate(STRAWS):
        art["drink_straw_%d" % (i + 1)] = straw(colour)
    return art


if __name__ == "__main__":
    # The scene data's liquid ranges, one [empty, full] pair per glass.
    print([list(liquid_range(b)) for b in _glass_bodies()])
