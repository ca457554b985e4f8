"""Full-screen pastel backgrounds, 1920x1080, with soft decorations."""

import math
import random

from style import (circle, cloud_path, ellipse, linear, path, radial, rect, shade, snowflake,
                   svg)

W, H = 1920, 1080
DECO = "#FFFFFF"


def ice_cube(cx, cy, s, angle, fill, edge):
    return ('<g transform="translate(%d %d) rotate(%d)">%s%s</g>' % (
        cx, cy, angle,
        rect(-s / 2, -s / 2, s, s, s * 0.22, fill, stroke=edge, sw=8),
        rect(-s * 0.32, -s * 0.32, s * 0.3, s * 0.16, s * 0.08, DECO, stroke=None,
             opacity=0.8)))


def bubble(cx, cy, r, fill, edge):
    return [circle(cx, cy, r, fill, stroke=edge, sw=8),
            ellipse(cx - r * 0.35, cy - r * 0.38, r * 0.28, r * 0.18, DECO, stroke=None,
                    opacity=0.9)]


def cloud(cx, cy, w, fill, edge):
    return [path(cloud_path(cx, cy, w), fill, stroke=edge, sw=8)]


def flake(cx, cy, r, fill, edge):
    return snowflake(cx, cy, r, fill, 12, outline=edge, ow=5)


def scatter(seed, kinds, count, fill, edge, keep_out=()):
    """Place decorations at random but repeatable spots, without overlaps.

    Colours are solid (already mixed with the background) so overlapping strokes
    never show through each other.
    """
    rnd = random.Random(seed)
    placed, out = [], []
    tries = 0
    while len(placed) < count and tries < 4000:
        tries += 1
        kind = kinds[len(placed) % len(kinds)]
        size = rnd.uniform(70, 130) if kind != "cloud" else rnd.uniform(240, 340)
        reach = size * (0.62 if kind == "cloud" else 0.75)
        x, y = rnd.uniform(reach + 20, W - reach - 20), rnd.uniform(reach + 20, H - reach - 20)
        if any(math.hypot(x - px, y - py) < reach + pr + 40 for px, py, pr in placed):
            continue
        if any(x0 < x < x1 and y0 < y < y1 for x0, y0, x1, y1 in keep_out):
            continue
        placed.append((x, y, reach))
        x, y, size = round(x), round(y), round(size)
        if kind == "ice":
            out.append(ice_cube(x, y, size * 0.8, rnd.randint(-25, 25), fill, edge))
        elif kind == "bubble":
            out += bubble(x, y, size * 0.45, fill, edge)
        elif kind == "cloud":
            out += cloud(x, y, size, fill, edge)
        else:
            out += flake(x, y, size * 0.5, fill, edge)
    return out


def background(name, top, bottom, kinds, count, seed, counter=None):
    defs = [linear("sky", [(0, top), (100, bottom)])]
    defs.append(radial("glow", [(0, "#FFFFFF", 0.55), (100, "#FFFFFF", 0)]))
    edge = shade(bottom, -0.12)
    fill = shade(top, 0.55)
    body = [rect(0, 0, W, H, 0, "url(#sky)", stroke=None),
            ellipse(W * 0.5, H * 0.42, 900, 520, "url(#glow)", stroke=None)]
    keep = [(520, 220, 1400, 860)]
    if counter:
        keep.append((0, 780, W, H))
    body += scatter(seed, kinds, count, fill, edge, keep)
    if counter:
        defs.append(linear("counter", [(0, counter), (100, shade(counter, -0.08))]))
        body.append(rect(-20, 880, W + 40, 240, 40, "url(#counter)", stroke=shade(counter, -0.2),
                         sw=8))
        body.append(rect(60, 900, W - 120, 18, 9, "#FFFFFF", stroke=None, opacity=0.45))
    return svg(W, H, body, defs)


def all_art():
    return {
        "bg_splash": background("splash", "#FFE3EC", "#FFD6BA", ["bubble", "flake", "bubble"],
                                16, 11),
        "bg_menu": background("menu", "#D7F0FF", "#E6FFF1", ["cloud", "flake", "flake"], 14, 12),
        "bg_scene1": background("scene1", "#EFE4FF", "#FFE1F0", ["ice", "flake", "bubble"], 14,
                                13, counter="#FFD9C2"),
        "bg_scene2": background("scene2", "#FFF4D6", "#FFE6CC", ["bubble", "cloud", "ice"], 12,
                                14, counter="#DDEBFF"),
    }
