"""Decoration step pictures: straws, fruits, stickers, the category and reset buttons, the item
panel and the scene's background."""

import math

import art_backgrounds
import icons
from style import (BLUE, BROWN, GREEN, ORANGE, OUTLINE, OUTLINE_W, PINK, PURPLE, RED, TEAL,
                   WHITE, YELLOW, circle, ellipse, f, heart_path, highlight, path,
                   polygon, rect, rounded_poly, shade, star, star_points, stroke_shape, svg)

# ---------------------------------------------------------------- straws

SW, SH = 160, 520        # straw picture
TUBE = 36                # tube width


def _stripes(x0, x1, y0, y1, colour, step=46, band=20, slant=16):
    """Slanted bands inside the straight tube from y0 (top) to y1."""
    inset = OUTLINE_W / 2.0
    a, b = x0 + inset, x1 - inset
    out = []
    y = y0 + 8
    while y + band + slant < y1 - 6:
        out.append(polygon([(a, y + slant), (b, y), (b, y + band), (a, y + band + slant)],
                           colour, stroke=None))
        y += step
    return out


def straw(body, stripe=None, bend=True, curly=False, tip=None):
    """A straw standing up: a long tube, an accordion bend and a short top tilted right."""
    cx = 56
    x0, x1 = cx - TUBE / 2, cx + TUBE / 2
    top = 150 if bend else 20
    parts = []
    if bend:
        # the tilted top piece, drawn first so the bend covers its joint
        d = "M%s %s L%s %s" % (f(cx), f(top - 10), f(cx + 70), f(top - 110))
        parts += stroke_shape(d, TUBE, tip or body)
        parts.append(path("M%s %s L%s %s" % (f(cx + 8), f(top - 28), f(cx + 60), f(top - 100)),
                          None, stroke=WHITE, sw=8, opacity=0.45, cap="round"))
    if curly:
        # a loop round the side of the tube, which passes in front of it
        loop = "M%s %s A44 44 0 1 0 %s %s" % (f(cx), f(300), f(cx), f(212))
        parts += stroke_shape(loop, 24, shade(body, -0.1))
        parts.append(path("M%s %s A44 44 0 0 1 %s %s" % (f(cx + 30), f(218), f(cx + 86), f(256)),
                          None, stroke=WHITE, sw=6, opacity=0.5, cap="round"))
    parts.append(rect(x0, top, TUBE, SH - 10 - top, 14, body))
    if stripe:
        parts += _stripes(x0, x1, top, SH - 10, stripe)
        parts.append(rect(x0, top, TUBE, SH - 10 - top, 14, None))   # outline over the bands
    if bend:
        for k in range(4):
            y = top - 4 + k * 10
            parts.append(rect(x0 - 3, y, TUBE + 6, 12, 6, shade(tip or body, -0.08), sw=4))
    parts.append(rect(x0 + 7, top + 14, 7, SH - 50 - top, 3, WHITE, stroke=None, opacity=0.45))
    return svg(SW, SH, parts)


STRAWS = [
    lambda: straw(RED, stripe=WHITE),                       # the classic bendy red and white
    lambda: straw(BLUE, tip=shade(BLUE, 0.2)),              # plain blue bendy
    lambda: straw(WHITE, stripe=GREEN, bend=False),         # straight green stripes
    lambda: straw(PINK, stripe=WHITE, curly=True, bend=False),   # curly loop
    lambda: straw(YELLOW, stripe=ORANGE),                   # sunny bendy stripes
    lambda: straw(PURPLE, stripe=PINK),
    lambda: straw(TEAL, stripe=WHITE, bend=False),
    lambda: straw(ORANGE, stripe=YELLOW, curly=True, bend=False),
]

# ---------------------------------------------------------------- fruits

FW = FH = 160


def _seeds(points, colour, r=5):
    return [ellipse(x, y, r * 0.7, r, colour, stroke=None) for x, y in points]


def f_strawberry():
    body = ("M80 150 C40 140 18 96 24 66 C30 44 56 40 80 48 C104 40 130 44 136 66 "
            "C142 96 120 140 80 150 Z")
    leaves = rounded_poly([(48, 52), (62, 26), (80, 42), (98, 26), (112, 52), (80, 60)], 6)
    seeds = [(56, 74), (80, 70), (104, 74), (46, 98), (68, 96), (92, 96), (114, 98),
             (60, 120), (80, 122), (100, 120)]
    return svg(FW, FH, [path(body, RED)] + _seeds(seeds, "#FFE9A8") +
               [highlight(58, 70, 16, 9), path(leaves, GREEN),
                path("M80 40 L80 16", None, stroke=OUTLINE, sw=12, cap="round"),
                path("M80 40 L80 16", None, stroke=shade(GREEN, -0.2), sw=6, cap="round")])


def _slice(rind, flesh, pith=WHITE, segments=8, r=66):
    """A round citrus slice seen from the front."""
    c = FW / 2
    out = [circle(c, c, r, rind), circle(c, c, r - 12, pith, stroke=None),
           circle(c, c, r - 18, flesh, stroke=None)]
    for k in range(segments):
        a = math.radians(k * 360.0 / segments)
        out.append(path("M%s %s L%s %s" % (f(c), f(c), f(c + (r - 20) * math.cos(a)),
                                            f(c + (r - 20) * math.sin(a))),
                        None, stroke=pith, sw=6, cap="round"))
    out.append(circle(c, c, 8, pith, stroke=None))
    out.append(highlight(c - 22, c - 30, 20, 10))
    return svg(FW, FH, out)


def f_orange():
    return _slice(ORANGE, "#FFB561")


def f_lemon():
    return _slice(YELLOW, "#FFF08A")


def f_lime():
    return _slice(GREEN, "#B8F08A")


def f_cherry():
    stems = "M58 104 C62 60 84 34 108 22 M110 100 C108 70 108 44 108 22"
    return svg(FW, FH, stroke_shape(stems, 6, BROWN) + [
        path("M106 22 C120 12 138 16 144 26 C130 32 116 30 106 22 Z", GREEN, sw=5),
        circle(56, 112, 32, RED), highlight(46, 100, 10, 6, 0.55),
        circle(112, 108, 30, shade(RED, -0.08)), highlight(102, 96, 9, 6, 0.55)])


def f_kiwi():
    c = FW / 2
    out = [circle(c, c, 66, "#9C6B3F"), circle(c, c, 56, "#8FD14F", stroke=None),
           ellipse(c, c, 22, 18, "#F2F7D0", stroke=None)]
    for k in range(12):
        a = math.radians(k * 30)
        out.append(circle(c + 32 * math.cos(a), c + 32 * math.sin(a), 4, OUTLINE, stroke=None))
    out.append(highlight(c - 22, c - 30, 18, 9))
    return svg(FW, FH, out)


def f_watermelon():
    rind = "M16 56 L144 56 A64 64 0 0 1 16 56 Z"
    flesh = "M30 60 L130 60 A50 50 0 0 1 30 60 Z"
    seeds = [(56, 80), (80, 92), (104, 80), (68, 70), (92, 70)]
    return svg(FW, FH, [path(rind, GREEN), path(flesh, "#FF6F7D", stroke=None)] +
               _seeds(seeds, OUTLINE, 5) + [highlight(60, 66, 22, 5)])


def f_blueberries():
    out = []
    for x, y, r in ((56, 100, 30), (106, 98, 28), (80, 58, 30)):
        out += [circle(x, y, r, "#5B6EE1"), circle(x, y - r * 0.55, r * 0.22, shade("#5B6EE1", -0.35), stroke=None),
                highlight(x - r * 0.35, y - r * 0.15, r * 0.25, r * 0.15, 0.5)]
    return svg(FW, FH, out)


FRUITS = [f_strawberry, f_orange, f_cherry, f_kiwi, f_lemon, f_watermelon, f_lime, f_blueberries]

# ---------------------------------------------------------------- stickers

KW = KH = 220
EDGE = 14    # the white die-cut edge round every sticker


def _sticker(shape_d, colour, extra=()):
    """A sticker: the shape with a wide white edge and the dark outline, then its details."""
    return svg(KW, KH, [path(shape_d, None, stroke=OUTLINE, sw=2 * EDGE + 2 * OUTLINE_W),
                        path(shape_d, None, stroke=WHITE, sw=2 * EDGE),
                        path(shape_d, colour, stroke=None)] + list(extra))


def _face(cx, cy, eye_dx=24, eye_y=-6, r=7):
    return [circle(cx - eye_dx, cy + eye_y, r, OUTLINE, stroke=None),
            circle(cx + eye_dx, cy + eye_y, r, OUTLINE, stroke=None),
            circle(cx - eye_dx + 2, cy + eye_y - 2, 2.5, WHITE, stroke=None),
            circle(cx + eye_dx + 2, cy + eye_y - 2, 2.5, WHITE, stroke=None),
            path("M%s %s Q%s %s %s %s" % (f(cx - 12), f(cy + 18), f(cx), f(cy + 28), f(cx + 12), f(cy + 18)),
                 None, stroke=OUTLINE, sw=6, cap="round")]


def _circle_d(cx, cy, r):
    return "M%s %s A%s %s 0 1 1 %s %s A%s %s 0 1 1 %s %s Z" % (
        f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy))


def k_star():
    d = rounded_poly(star_points(110, 118, 84, 40), 12)
    return _sticker(d, YELLOW, [highlight(86, 86, 18, 10, 0.5)] + _face(110, 122, 18, -4, 6))


def k_heart():
    return _sticker(heart_path(110, 112, 80), PINK, [highlight(72, 72, 18, 10, 0.5)])


def k_cat():
    d = ("M44 70 L52 24 L88 52 Q110 46 132 52 L168 24 L176 70 Q190 100 180 136 "
         "Q164 186 110 186 Q56 186 40 136 Q30 100 44 70 Z")
    whiskers = "M40 128 L78 124 M40 144 L78 136 M180 128 L142 124 M180 144 L142 136"
    return _sticker(d, ORANGE, [path("M58 40 L64 62 L78 56 Z", PINK, stroke=None),
                                path("M162 40 L156 62 L142 56 Z", PINK, stroke=None),
                                path(whiskers, None, stroke=OUTLINE, sw=4, cap="round"),
                                ellipse(110, 128, 9, 6, PINK, sw=3)] + _face(110, 118, 30, -8, 8))


def k_bunny():
    d = ("M72 96 C52 60 56 10 78 12 C98 14 100 56 98 82 Q110 80 122 82 C120 56 122 14 142 12 "
         "C164 10 168 60 148 96 Q184 118 176 154 Q166 196 110 196 Q54 196 44 154 Q36 118 72 96 Z")
    return _sticker(d, "#F4F1FF", [path("M78 28 C70 50 74 70 86 84", None, stroke=PINK, sw=10, cap="round"),
                                   path("M142 28 C150 50 146 70 134 84", None, stroke=PINK, sw=10, cap="round"),
                                   circle(70, 160, 10, PINK, stroke=None, opacity=0.6),
                                   circle(150, 160, 10, PINK, stroke=None, opacity=0.6)] +
                    _face(110, 146, 26, -8, 8))


def k_bear():
    d = ("M52 70 A26 26 0 1 1 88 44 Q110 38 132 44 A26 26 0 1 1 168 70 Q188 100 180 138 "
         "Q166 190 110 190 Q54 190 40 138 Q32 100 52 70 Z")
    return _sticker(d, BROWN, [circle(58, 50, 12, shade(BROWN, 0.35), stroke=None),
                               circle(162, 50, 12, shade(BROWN, 0.35), stroke=None),
                               ellipse(110, 146, 34, 26, shade(BROWN, 0.5), stroke=None),
                               ellipse(110, 136, 10, 7, OUTLINE, stroke=None)] + _face(110, 126, 32, -16, 8)[:4])


def k_frog():
    d = ("M40 100 A30 30 0 0 1 96 78 Q110 74 124 78 A30 30 0 0 1 180 100 Q194 130 180 158 "
         "Q160 192 110 192 Q60 192 40 158 Q26 130 40 100 Z")
    return _sticker(d, GREEN, [circle(66, 82, 20, WHITE, sw=5), circle(154, 82, 20, WHITE, sw=5),
                               circle(68, 84, 9, OUTLINE, stroke=None), circle(152, 84, 9, OUTLINE, stroke=None),
                               path("M72 146 Q110 178 148 146", None, stroke=OUTLINE, sw=7, cap="round"),
                               circle(56, 140, 9, PINK, stroke=None, opacity=0.6),
                               circle(164, 140, 9, PINK, stroke=None, opacity=0.6)])


def k_rainbow():
    bands = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    d = "M20 170 A90 90 0 0 1 200 170 L200 176 L20 176 Z"
    out = []
    for k, col in enumerate(bands):
        r = 88 - k * 12
        out.append(path("M%s 172 A%s %s 0 0 1 %s 172" % (f(110 - r + 6), f(r - 6), f(r - 6), f(110 + r - 6)),
                        None, stroke=col, sw=12))
    out += [path("M10 176 Q10 150 36 152 Q44 134 64 146 Q80 150 76 176 Z", WHITE, sw=5),
            path("M144 176 Q140 150 164 150 Q176 132 194 148 Q214 152 210 176 Z", WHITE, sw=5)]
    return _sticker(d, "#DFF3FF", out)


def k_flower():
    petals = []
    for k in range(6):
        a = math.radians(-90 + k * 60)
        petals.append(_circle_d(110 + 52 * math.cos(a), 112 + 52 * math.sin(a), 36))
    d = " ".join(petals) + " " + _circle_d(110, 112, 40)
    return _sticker(d, PINK, [circle(110, 112, 34, YELLOW)] + _face(110, 112, 12, -6, 5)[:2] +
                    [path("M100 124 Q110 132 120 124", None, stroke=OUTLINE, sw=5, cap="round")])


STICKERS = [k_star, k_heart, k_cat, k_bunny, k_bear, k_frog, k_rainbow, k_flower]

# ---------------------------------------------------------------- buttons and panel


def reset_icon():
    """The white circular arrow alone, to sit on a plain button."""
    pn = icons.Pen(110, 104, (110 - OUTLINE_W - 220 * 0.035) / 100.0)
    return svg(220, 220, icons.icon_restart(pn, ORANGE))


def item_frame():
    W = H = 200
    return svg(W, H, [rect(8, 14, 184, 180, 40, "#F2C6DE"), rect(8, 8, 184, 180, 40, WHITE),
                      rect(24, 24, 152, 148, 28, "#FFF4FA", stroke=None),
                      highlight(100, 22, 60, 6, 0.6)])


def panel():
    W, H = 640, 820
    return svg(W, H, [rect(12, 18, 616, 790, 64, shade(PINK, -0.2)),
                      rect(12, 10, 616, 784, 64, "#FFB8D6"),
                      rect(40, 40, 560, 724, 44, "#FFF6FB"),
                      highlight(320, 26, 220, 8, 0.5)])


def all_art():
    out = {}
    for i, make in enumerate(STRAWS):
        out["decor_straw_%d" % (i + 1)] = make()
    for i, make in enumerate(FRUITS):
        out["decor_fruit_%d" % (i + 1)] = make()
    for i, make in enumerate(STICKERS):
        out["decor_sticker_%d" % (i + 1)] = make()
    for colour_name, colour in (("blue", BLUE), ("green", GREEN), ("purple", PURPLE), ("orange", ORANGE)):
        out["decor_btn_" + colour_name] = icons.button(220, colour, lambda pn, col: [])
    out["decor_icon_reset"] = reset_icon()
    out["decor_item_frame"] = item_frame()
    out["decor_panel"] = panel()
    out["decor_bg"] = art_backgrounds.background("decor", "#E4F7FF", "#FFE8F3", ["bubble", "flake", "cloud"],
                                                 12, 15, counter="#FFE0B8")
    return out
