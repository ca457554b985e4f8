"""Twelve caps (domes, lids and toppings), 320x200, resting on their bottom edge."""

import math
import random

from style import (BLUE, GLASS, GREEN, ORANGE, OUTLINE, PINK, PURPLE, RED, TEAL, WHITE,
                   YELLOW, circle, ellipse, f, heart_path, highlight, path, rect, rounded_poly,
                   shade, snowflake, star, stroke_shape, svg)

W, H = 320, 200


def dome(x0, x1, base, top, fill, **kw):
    rx, ry = (x1 - x0) / 2.0, base - top
    return path("M%s %s A%s %s 0 0 1 %s %s Z" % (f(x0), f(base), f(rx), f(ry), f(x1), f(base)),
                fill, **kw)


def band(colour, x0=18, x1=302, y=162, h=32):
    return rect(x0, y, x1 - x0, h, h / 2, colour)


def cream_tier(cx, cy, w, h, colour="#FFFDF5"):
    return rect(cx - w / 2, cy - h / 2, w, h, h / 2, colour)


def c_clear_dome():
    return svg(W, H, [dome(30, 290, 172, 26, GLASS, fill_opacity=0.55),
                      ellipse(160, 30, 24, 9, WHITE),
                      band("#F4F9FF"),
                      path("M66 140 Q72 84 116 58", None, stroke=WHITE, sw=16, opacity=0.75,
                           cap="round")])


def c_flat_lid():
    col = BLUE
    slot = "M136 112 L184 112 M160 100 L160 124"
    return svg(W, H, [path("M20 118 L20 150 A140 36 0 0 0 300 150 L300 118 Z", shade(col, -0.25)),
                      ellipse(160, 118, 140, 36, col),
                      ellipse(160, 114, 96, 20, shade(col, 0.2), stroke=None),
                      path(slot, None, stroke=OUTLINE, sw=10, cap="round"),
                      highlight(110, 100, 44, 8, 0.5)])


def c_whipped():
    tip = "M130 60 C130 38 162 36 170 12 C184 34 190 44 190 60 Z"
    return svg(W, H, [cream_tier(160, 164, 280, 58), cream_tier(160, 118, 210, 52),
                      cream_tier(160, 76, 140, 48), path(tip, "#FFFDF5"),
                      highlight(110, 150, 50, 9, 0.8), highlight(120, 106, 34, 7, 0.8)])


def drip_edge(x0, x1, y, n, depth):
    """Wavy bottom edge from right to left for scoops and frosting."""
    seg = (x1 - x0) / float(n)
    d = []
    for i in range(n):
        xa, xb = x1 - i * seg, x1 - (i + 1) * seg
        dy = depth if i % 2 == 0 else depth * 0.55
        d.append("C%s %s %s %s %s %s" % (f(xa), f(y + dy), f(xb), f(y + dy), f(xb), f(y)))
    return " ".join(d)


def c_scoop():
    col = "#FF9EC4"
    d = "M44 150 C38 14 282 14 276 150 " + drip_edge(44, 276, 150, 7, 34) + " Z"
    return svg(W, H, [path(d, col),
                      ellipse(100, 118, 14, 8, "#B5546F", stroke=None),
                      ellipse(200, 64, 14, 8, "#B5546F", stroke=None),
                      ellipse(176, 118, 14, 8, "#B5546F", stroke=None),
                      highlight(126, 76, 34, 12, 0.5)])


def c_cherry():
    stem = "M166 58 Q174 26 206 12"
    return svg(W, H, [cream_tier(160, 164, 280, 58), cream_tier(160, 118, 200, 52)] +
               stroke_shape(stem, 8, "#6BAF3C") +
               [circle(160, 74, 34, RED), highlight(148, 62, 12, 8, 0.6),
                highlight(110, 150, 50, 9, 0.8)])


def c_star_lid():
    return svg(W, H, [dome(30, 290, 178, 92, TEAL), band(shade(TEAL, -0.2)),
                      star(160, 62, 54, YELLOW), highlight(100, 128, 40, 10, 0.45),
                      highlight(148, 48, 12, 7, 0.5)])


def c_heart_lid():
    return svg(W, H, [dome(30, 290, 178, 92, PINK), band(shade(PINK, -0.2)),
                      path(heart_path(160, 64, 50), RED), highlight(100, 128, 40, 10, 0.45),
                      highlight(138, 46, 11, 7, 0.5)])


def c_sprinkles():
    rnd = random.Random(8)
    d = "M30 150 C30 40 290 40 290 150 " + drip_edge(30, 290, 150, 8, 28) + " Z"
    parts = [path(d, "#FFF0F5")]
    colours = [RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE]
    spots = [(95, 80), (150, 62), (205, 76), (245, 118), (190, 120), (130, 112), (75, 128),
             (165, 90), (230, 146), (102, 150), (160, 144)]
    for i, (x, y) in enumerate(spots):
        a = rnd.uniform(0, 180)
        dx, dy = 11 * math.cos(math.radians(a)), 11 * math.sin(math.radians(a))
        parts.append(path("M%s %s L%s %s" % (f(x - dx), f(y - dy), f(x + dx), f(y + dy)), None,
                          stroke=OUTLINE, sw=18, cap="round"))
        parts.append(path("M%s %s L%s %s" % (f(x - dx), f(y - dy), f(x + dx), f(y + dy)), None,
                          stroke=colours[i % len(colours)], sw=9, cap="round"))
    return svg(W, H, parts)


def c_umbrella():
    col = ORANGE
    apex = (160, 22)
    scallops = [40, 100, 160, 220, 280]
    canopy = "M40 112 Q40 30 160 22 Q280 30 280 112"
    for i in range(len(scallops) - 1, 0, -1):
        xa, xb = scallops[i], scallops[i - 1]
        canopy += " Q%s 92 %s 112" % (f((xa + xb) / 2.0), f(xb))
    canopy += " Z"
    spokes = " ".join("M%d %d L%d 108" % (apex[0], apex[1] + 6, x) for x in (100, 220))
    return svg(W, H, stroke_shape("M160 30 L160 176", 8, "#F4E1C1") +
               [path(canopy, col), path(spokes, None, sw=6, cap="round"),
                band(BLUE, x0=60, x1=260, y=168, h=26),
                circle(160, 20, 9, YELLOW), highlight(110, 58, 32, 9, 0.45)])


def c_crown():
    gold = "#FFCE3A"
    pts = [(42, 186), (278, 186), (288, 70), (224, 120), (160, 40), (96, 120), (32, 70)]
    parts = [path(rounded_poly(pts, 12), gold)]
    parts += [circle(32, 66, 14, gold), circle(288, 66, 14, gold), circle(160, 34, 15, gold)]
    parts += [rect(44, 150, 232, 28, 14, shade(gold, -0.18)),
              circle(160, 122, 17, RED), circle(100, 140, 12, BLUE), circle(220, 140, 12, GREEN),
              highlight(104, 104, 22, 8, 0.5)]
    return svg(W, H, parts)


def c_snow_lid():
    col = "#BFE6FF"
    return svg(W, H, [dome(30, 290, 178, 40, col), band(shade(col, -0.15))] +
               snowflake(160, 104, 52, WHITE, 12, ow=5) +
               [highlight(96, 92, 24, 12, 0.5)])


def c_teddy():
    fur, light = "#C98B5A", "#F1CFA6"
    parts = []
    for x in (78, 242):
        parts += [circle(x, 70, 40, fur), circle(x, 70, 20, light, stroke=None)]
    parts += [dome(30, 290, 186, 56, fur),
              circle(122, 122, 11, OUTLINE, stroke=None), circle(198, 122, 11, OUTLINE, stroke=None),
              circle(125, 118, 4, WHITE, stroke=None), circle(201, 118, 4, WHITE, stroke=None),
              ellipse(160, 156, 34, 24, light),
              ellipse(160, 146, 12, 8, OUTLINE, stroke=None),
              highlight(96, 110, 20, 12, 0.35)]
    return svg(W, H, parts)


CAPS = [c_clear_dome, c_flat_lid, c_whipped, c_scoop, c_cherry, c_star_lid, c_heart_lid,
        c_sprinkles, c_umbrella, c_crown, c_snow_lid, c_teddy]


def all_art():
    return {"cap_%d" % (i + 1): fn() for i, fn in enumerate(CAPS)}
