"""The slush machine of the flavour scene: its stations, levers, streams, fruit buttons and
the flavour fills that rise in the glass. Every picture is called flavour_*."""

import math

from art_backgrounds import background
from style import (OUTLINE, WHITE, circle, ellipse, group, heart_path, highlight, linear, path,
                   polygon, rect, rounded_poly, shade, snowflake, star, svg)

# Sixteen flavours a child can tell apart and a parent can name, numbered like the game's.
FLAVOURS = [
    ("cherry", "#C9184A"), ("strawberry", "#FF4D6D"), ("orange", "#FF7A00"),
    ("lemon", "#FFE03A"), ("lime", "#B5E61D"), ("apple", "#38B000"),
    ("mint", "#4FE0C0"), ("blue_raspberry", "#1E90FF"), ("blueberry", "#4F46E5"),
    ("grape", "#9B5DE5"), ("cola", "#7B3F00"), ("watermelon", "#FF6B9A"),
    ("mango", "#FFB000"), ("coconut", "#FFF3D6"), ("bubblegum", "#E879F9"),
    ("kiwi", "#7A9E1F"),
]

MACHINE = "#5AA9E6"      # the machine's body
MACHINE_DARK = shade(MACHINE, -0.25)
CHROME = "#DDE7F0"
LEAF = "#3FA34D"
STEM = "#8B5A2B"


def colour(n):
    return FLAVOURS[n - 1][1]


# ---------------------------------------------------------------- fruits (200 x 200)

def leaf(cx, cy, rx, ry, angle, fill=LEAF):
    return group([ellipse(0, 0, rx, ry, fill), path("M%d 0 L%d 0" % (-rx + 6, rx - 6), None,
                                                   stroke=shade(fill, -0.3), sw=5, cap="round")],
                 "translate(%d %d) rotate(%d)" % (cx, cy, angle))


def fruit_cherry(c):
    return [path("M70 130 Q90 60 130 40 M140 130 Q130 80 130 40", None, stroke=STEM, sw=9, cap="round"),
            leaf(150, 46, 26, 13, -20),
            circle(70, 140, 38, c), highlight(58, 128, 12, 8),
            circle(140, 140, 38, c), highlight(128, 128, 12, 8)]


def fruit_strawberry(c):
    body = path("M100 186 C40 150 30 90 50 70 C70 52 130 52 150 70 C170 90 160 150 100 186 Z", c)
    seeds = [ellipse(x, y, 4, 6, "#FFF3B0", stroke=None) for x, y in
             ((75, 95), (100, 90), (125, 95), (85, 120), (115, 120), (100, 145), (70, 125), (130, 125))]
    top = path(rounded_poly([(60, 66), (80, 40), (100, 58), (120, 40), (140, 66), (100, 78)], 8), LEAF)
    return [body, highlight(72, 92, 12, 18)] + seeds + [top]


def slice_fruit(c, rind, pith, seeds=False):
    out = [circle(100, 100, 80, rind), circle(100, 100, 64, pith, stroke=None), circle(100, 100, 58, c)]
    for i in range(8):
        a = math.radians(i * 45)
        out.append(path("M100 100 L%.1f %.1f" % (100 + 56 * math.cos(a), 100 + 56 * math.sin(a)), None,
                        stroke=pith, sw=6, cap="round"))
    if seeds:
        out += [ellipse(100 + 30 * math.cos(math.radians(a)), 100 + 30 * math.sin(math.radians(a)),
                        4, 7, OUTLINE, stroke=None) for a in range(0, 360, 36)]
    out.append(circle(100, 100, 10, pith, stroke=None))
    out.append(highlight(70, 70, 18, 10))
    return out


def fruit_orange(c):
    return slice_fruit(c, shade(c, -0.1), "#FFE3BF")


def fruit_lemon(c):
    return [path("M20 100 Q30 40 100 38 Q170 40 180 100 Q170 160 100 162 Q30 160 20 100 Z", c),
            circle(18, 100, 8, c), circle(182, 100, 8, c), highlight(70, 72, 26, 12)]


def fruit_lime(c):
    return slice_fruit(c, shade(c, -0.25), "#F1FFD0")


def fruit_apple(c):
    body = path("M100 70 C130 40 185 60 178 115 C172 165 135 186 100 172 C65 186 28 165 22 115 "
                "C15 60 70 40 100 70 Z", c)
    return [body, path("M100 70 Q98 40 110 22", None, stroke=STEM, sw=9, cap="round"),
            leaf(132, 40, 24, 12, -25), highlight(60, 95, 14, 22)]


def fruit_mint(c):
    return [leaf(72, 110, 56, 30, -55, c), leaf(130, 96, 56, 30, 50, shade(c, -0.1)),
            path("M100 176 L100 120", None, stroke=shade(c, -0.4), sw=8, cap="round")]


def berry_cluster(c, spots):
    out = [circle(x, y, 22, c) for x, y in spots]
    out += [highlight(x - 7, y - 7, 6, 4, opacity=0.6) for x, y in spots]
    return out


def fruit_blue_raspberry(c):
    spots = [(70, 70), (100, 64), (130, 70), (60, 100), (90, 96), (120, 96), (145, 100),
             (75, 128), (105, 126), (132, 128), (90, 154), (118, 154), (104, 176)]
    return [leaf(100, 40, 30, 12, 0)] + berry_cluster(c, spots)


def fruit_blueberry(c):
    out = []
    for x, y, r in ((72, 120, 44), (132, 124, 40), (100, 70, 40)):
        out += [circle(x, y, r, c), star(x, y - 4, 12, shade(c, -0.35), stroke=None),
                highlight(x - r * 0.4, y - r * 0.45, 9, 6)]
    return out


def fruit_grape(c):
    spots = [(64, 70), (100, 70), (136, 70), (82, 102), (118, 102), (154, 100), (46, 100),
             (100, 134), (64, 132), (136, 132), (82, 162), (118, 162), (100, 188)]
    return [path("M100 48 L104 14", None, stroke=STEM, sw=9, cap="round"), leaf(134, 30, 28, 13, -15)] + \
        berry_cluster(c, [(x, y - 8) for x, y in spots])


def fruit_cola(c):
    bottle = path("M84 18 L116 18 L116 52 C146 78 138 104 130 120 C140 140 146 160 140 182 "
                  "Q138 192 126 192 L74 192 Q62 192 60 182 C54 160 60 140 70 120 C62 104 54 78 84 52 Z", c)
    return [bottle, rect(78, 8, 44, 18, 6, "#E63946"),
            rect(60, 128, 80, 26, 10, "#FFFFFF", stroke=None, opacity=0.85),
            circle(92, 90, 6, WHITE, stroke=None, opacity=0.7), circle(106, 74, 4, WHITE, stroke=None, opacity=0.7),
            highlight(76, 170, 6, 14)]


def fruit_watermelon(c):
    return [path("M20 70 A80 80 0 0 0 180 70 Z", "#3FA34D"),
            path("M34 70 A66 66 0 0 0 166 70 Z", "#E8FFD9", stroke=None),
            path("M42 70 A58 58 0 0 0 158 70 Z", c, stroke=None),
            path("M20 70 L180 70", None, stroke=OUTLINE, sw=6, cap="round")] + \
        [ellipse(x, y, 5, 8, OUTLINE, stroke=None) for x, y in ((70, 92), (100, 104), (130, 92), (85, 116), (115, 116))] + \
        [highlight(60, 80, 16, 6)]


def fruit_mango(c):
    body = path("M60 60 C110 10 190 60 170 125 C150 185 70 190 45 150 C25 118 30 90 60 60 Z", c)
    return [body, ellipse(140, 120, 26, 20, "#FF5E5B", stroke=None, opacity=0.45),
            path("M70 56 Q66 36 80 24", None, stroke=STEM, sw=8, cap="round"), leaf(104, 30, 26, 11, -10),
            highlight(70, 90, 12, 20)]


def fruit_coconut(c):
    return [circle(100, 108, 78, "#8D5B3A"), circle(100, 108, 60, c, stroke=None),
            path("M22 108 A78 78 0 0 1 178 108 Z", "#8D5B3A"),
            circle(80, 70, 7, OUTLINE, stroke=None), circle(100, 60, 7, OUTLINE, stroke=None),
            circle(120, 70, 7, OUTLINE, stroke=None),
            path("M40 108 A60 60 0 0 0 160 108 Z", c, stroke=OUTLINE),
            highlight(70, 130, 16, 8)]


def fruit_bubblegum(c):
    return [circle(100, 94, 70, c), circle(100, 166, 20, shade(c, -0.15)),
            highlight(74, 64, 22, 14, opacity=0.6), circle(128, 60, 8, WHITE, stroke=None, opacity=0.8)]


def fruit_kiwi(c):
    out = [circle(100, 100, 80, "#8D6E3F"), circle(100, 100, 68, c, stroke=None),
           circle(100, 100, 30, "#F4FBD8", stroke=None)]
    out += [ellipse(100 + 44 * math.cos(math.radians(a)), 100 + 44 * math.sin(math.radians(a)), 3.5, 7,
                    OUTLINE, stroke=None) for a in range(0, 360, 24)]
    out.append(highlight(70, 66, 16, 9))
    return out


FRUITS = [fruit_cherry, fruit_strawberry, fruit_orange, fruit_lemon, fruit_lime, fruit_apple,
          fruit_mint, fruit_blue_raspberry, fruit_blueberry, fruit_grape, fruit_cola,
          fruit_watermelon, fruit_mango, fruit_coconut, fruit_bubblegum, fruit_kiwi]


def fruit(n):
    return svg(200, 200, FRUITS[n - 1](colour(n)))


def button(n):
    """A round flavour button: the fruit on a disc of its own colour."""
    c = colour(n)
    body = [circle(130, 136, 118, shade(c, -0.35), stroke=None),
            circle(130, 126, 118, shade(c, 0.55)),
            circle(130, 126, 100, shade(c, 0.8), stroke=None),
            highlight(96, 62, 50, 18),
            group(FRUITS[n - 1](c), "translate(40 36) scale(0.9)")]
    return svg(260, 260, body)


# ---------------------------------------------------------------- the machine

def tank(n):
    """The see-through tank of one station, full of that flavour's slush (220 x 330)."""
    c = colour(n)
    defs = [linear("slush", [(0, shade(c, 0.35)), (100, c)])]
    body = [rect(14, 30, 192, 286, 60, "#EAF6FF", fill_opacity=0.55),
            path("M20 110 Q110 90 200 110 L200 252 Q200 310 150 310 L70 310 Q20 310 20 252 Z",
                 "url(#slush)", stroke=None),
            path("M20 110 Q110 90 200 110", None, stroke=shade(c, 0.6), sw=10, cap="round"),
            rect(14, 30, 192, 286, 60, None),
            rect(0, 10, 220, 40, 20, MACHINE),
            rect(80, 0, 60, 20, 10, MACHINE_DARK),
            highlight(48, 170, 12, 60, opacity=0.55)]
    for x, y in ((60, 150), (150, 190), (90, 240), (160, 270), (120, 140)):
        body.append(rect(x - 9, y - 9, 18, 18, 5, shade(c, 0.7), stroke=None, opacity=0.8))
    return svg(220, 330, body, defs)


def paddle():
    """The auger that turns inside each tank (120 x 120): three soft blades."""
    blades = []
    for i in range(3):
        blades.append(group([path("M0 -8 C18 -20 52 -18 54 0 C52 18 18 20 0 8 Z", WHITE, fill_opacity=0.85)],
                            "translate(60 60) rotate(%d)" % (i * 120)))
    return svg(120, 120, blades + [circle(60, 60, 14, CHROME)])


def tap():
    """The tap under a tank, with its nozzle (200 x 130)."""
    return svg(200, 130, [rect(10, 8, 180, 70, 26, MACHINE),
                          highlight(60, 26, 40, 9),
                          path("M78 70 L122 70 L114 118 Q100 128 86 118 Z", CHROME),
                          ellipse(100, 116, 12, 5, OUTLINE, stroke=None)])


def lever(pulled):
    """The lever a child holds: a big red knob on a chrome arm (160 x 220)."""
    knob = "#FF4D4D"
    if pulled:
        arm = path("M40 180 L120 110", None, stroke=OUTLINE, sw=34, cap="round")
        arm2 = path("M40 180 L120 110", None, stroke=CHROME, sw=22, cap="round")
        ball = [circle(122, 106, 34, knob), highlight(110, 94, 12, 8, opacity=0.6)]
    else:
        arm = path("M40 180 L70 60", None, stroke=OUTLINE, sw=34, cap="round")
        arm2 = path("M40 180 L70 60", None, stroke=CHROME, sw=22, cap="round")
        ball = [circle(72, 52, 40, knob), highlight(58, 38, 14, 9, opacity=0.6)]
    base = [rect(8, 168, 70, 44, 18, MACHINE_DARK), highlight(30, 180, 18, 5)]
    return svg(160, 220, [arm, arm2] + base + ball)


def drop():
    """One blob of the stream (64 x 64); the emitter gives it the flavour's colour."""
    return svg(64, 64, [circle(32, 32, 26, WHITE, sw=4, stroke=shade(OUTLINE, 0.3)),
                        highlight(24, 22, 8, 5, opacity=0.8)])


def fan():
    """The snowflake fan on each side cabinet (260 x 260)."""
    return svg(260, 260, [circle(130, 130, 120, "#EAF6FF"), circle(130, 130, 100, "#CFEAFF", stroke=None)]
               + snowflake(130, 130, 80, WHITE, 22) + [circle(130, 130, 18, CHROME)])


def cabinet(w, h, porthole):
    body = [rect(8, 8, w - 16, h - 16, 48, MACHINE),
            rect(30, 30, w - 60, h - 60, 32, shade(MACHINE, 0.15), stroke=None),
            highlight(w * 0.3, 70, w * 0.2, 14)]
    if porthole:
        body.append(circle(w / 2, h * 0.38, min(w, h) * 0.3, MACHINE_DARK))
    # two soft round buttons as on a real machine's panel
    body += [circle(w / 2 - 40, h - 120, 22, "#FFD23F"), circle(w / 2 + 40, h - 120, 22, "#7BD389")]
    return svg(w, h, body)


def header():
    """The machine's crown over the tanks, with ice dripping from its edge (1920 x 230)."""
    drips = "M0 150 " + " ".join("Q%d %d %d 150" % (x + 40, 200 if (x // 80) % 2 else 180, x + 80)
                                   for x in range(0, 1920, 80))
    return svg(1920, 230, [rect(-20, 0, 1960, 160, 40, MACHINE),
                           path(drips + " L1920 120 L0 120 Z", "#F4FBFF", stroke=None),
                           path(drips, None, stroke=OUTLINE, sw=6),
                           rect(40, 16, 1840, 22, 11, WHITE, stroke=None, opacity=0.35)])


def badge():
    """The round window in the crown where the chosen fruit shows (300 x 300)."""
    return svg(300, 300, [circle(150, 150, 140, "#FFF6E5"), circle(150, 150, 118, WHITE, stroke=None),
                          highlight(110, 70, 50, 16)])


def counter():
    """The drip tray the glass stands on (1920 x 200)."""
    slots = [rect(x, 60, 90, 18, 9, shade(MACHINE, -0.4), stroke=None) for x in range(90, 1830, 130)]
    return svg(1920, 200, [rect(-20, 10, 1960, 220, 40, MACHINE), rect(60, 40, 1800, 56, 24, CHROME)] + slots +
               [rect(40, 120, 1840, 16, 8, WHITE, stroke=None, opacity=0.3)])


def fill(n):
    """The slush of flavour n inside the glass (300 x 420), filled from the bottom up."""
    c = colour(n)
    defs = [linear("f%d" % n, [(0, shade(c, 0.25)), (100, shade(c, -0.1))])]
    body = [path("M92 96 Q150 84 208 96 L204 350 Q200 388 160 390 L140 390 Q100 388 96 350 Z",
                 "url(#f%d)" % n, stroke=shade(c, -0.35), sw=4)]
    for x, y in ((120, 140), (175, 190), (130, 250), (180, 300), (125, 340), (160, 120)):
        body.append(rect(x - 10, y - 10, 20, 20, 6, shade(c, 0.65), stroke=None, opacity=0.75))
    body.append(highlight(112, 220, 8, 70, opacity=0.35))
    return svg(300, 420, body, defs)


def hand():
    """The pointing hand that shows where to hold (180 x 220): index finger out, thumb beside
    it, the other fingers curled into the palm."""
    skin = "#FFD3B0"
    crease = shade(skin, -0.3)
    finger = path("M62 22 Q80 6 98 22 L98 112 L62 112 Z", skin)
    thumb = path("M60 128 Q34 110 22 124 Q12 138 30 150 L62 172 Z", skin)
    palm = path("M50 104 Q50 90 66 90 L150 96 Q172 98 172 122 L166 176 Q158 212 118 212 L88 212 "
                "Q52 212 48 176 Z", skin)
    curled = [path("M98 98 Q112 84 126 98 Q140 86 154 100 Q170 96 170 118", None, stroke=crease, sw=5, cap="round"),
              path("M104 130 Q118 124 130 132 M134 132 Q148 126 160 134", None, stroke=crease, sw=5, cap="round")]
    return svg(180, 220, [thumb, palm, finger] + curled + [highlight(78, 40, 8, 14)])


def marker():
    """A star on a dashed line: the level to fill to (360 x 90)."""
    dashes = [rect(x, 38, 34, 14, 7, WHITE) for x in range(6, 360, 54)]
    return svg(360, 90, dashes + [star(180, 45, 40, "#FFD23F")])


def board():
    """The board that holds the sixteen flavour buttons (1560 x 560)."""
    return svg(1560, 560, [rect(8, 18, 1544, 534, 60, shade(MACHINE, -0.3), stroke=None),
                           rect(8, 8, 1544, 534, 60, "#FFF6E5"),
                           rect(30, 30, 1500, 490, 44, "#FFFDF8", stroke=None)])


def all_art():
    art = {"flavour_bg": background("flavour", "#DFF7F2", "#FFF1DC", ["ice", "flake", "bubble"], 10, 21),
           "flavour_paddle": paddle(), "flavour_tap": tap(), "flavour_lever": lever(False),
           "flavour_lever_pulled": lever(True), "flavour_drop": drop(), "flavour_fan": fan(),
           "flavour_cabinet_left": cabinet(330, 900, False), "flavour_cabinet_right": cabinet(640, 900, True),
           "flavour_header": header(), "flavour_badge": badge(), "flavour_counter": counter(),
           "flavour_hand": hand(), "flavour_marker": marker(), "flavour_board": board()}
    for n in range(1, 17):
        art["flavour_fruit_%d" % n] = fruit(n)
        art["flavour_button_%d" % n] = button(n)
        art["flavour_tank_%d" % n] = tank(n)
        art["flavour_fill_%d" % n] = fill(n)
    return art
