"""Sixteen glasses, each with its own silhouette, 300x420, opening at the top at RIM_Y."""

from style import GLASS, WHITE, ellipse, path, rect, rounded_poly, star_points, svg

W, H = 300, 420
GLASS_OPACITY = 0.5
# Every glass opens at this height, because the caps land at one point above the glass in the
# cap, decoration and drinking scenes (1.88 units over the glass's centre at 0.8 of its
# scale); a cap's bottom band then covers the rim whatever the glass.
RIM_Y = 66


def glass_part(d):
    return path(d, GLASS, fill_opacity=GLASS_OPACITY)


def foot(y, half):
    """Round glass foot whose base sits on y."""
    return glass_part("M%d %d Q150 %d %d %d Q%d %d 150 %d Q%d %d %d %d Z" % (
        150 - half, y - 10, y - 52, 150 + half, y - 10, 150 + half, y + 2, y + 2,
        150 - half, y + 2, 150 - half, y - 10))


def stem(y0, y1, w):
    return glass_part("M%d %d L%d %d L%d %d L%d %d Z" % (150 - w // 2, y0, 150 + w // 2, y0,
                                                          150 + w // 2, y1, 150 - w // 2, y1))


def streak(d, width=18):
    return path(d, None, stroke=WHITE, sw=width, opacity=0.7, cap="round")


def make(body_d, rim, streak_d, behind=(), front=()):
    cx, cy, rx, ry = rim
    parts = list(behind)
    parts.append(glass_part(body_d))
    parts.append(ellipse(cx, cy, rx, ry, WHITE, fill_opacity=0.35))
    parts.extend(front)
    parts.append(streak(streak_d))
    return svg(W, H, parts)


def g_tall():
    return make("M72 %(r)d L228 %(r)d L216 378 Q215 405 190 405 L110 405 Q85 405 84 378 Z" % {"r": RIM_Y},
                (150, RIM_Y, 78, 13), "M100 106 L106 350",
                front=[rect(94, 372, 112, 24, 12, WHITE, stroke=None, opacity=0.35)])


def g_round():
    return make("M78 %d L222 %d L222 150 A140 140 0 1 1 78 150 Z" % (RIM_Y, RIM_Y),
                (150, RIM_Y, 72, 12), "M44 240 Q42 310 92 356")


def g_goblet():
    return make("M50 %d L250 %d C250 186 210 246 150 250 C90 246 50 186 50 %d Z" % (RIM_Y, RIM_Y, RIM_Y),
                (150, RIM_Y, 100, 15), "M76 104 Q78 184 118 222",
                behind=[stem(244, 372, 26), foot(400, 85)])


def g_mug():
    handle = glass_part("M236 130 C296 130 296 330 236 330 L236 292 C266 292 266 168 236 168 Z")
    return make("M62 %d L238 %d L238 368 Q238 405 202 405 L98 405 Q62 405 62 368 Z" % (RIM_Y, RIM_Y),
                (150, RIM_Y, 88, 14), "M88 104 L90 360", behind=[handle])


def g_jar():
    top = RIM_Y
    neck = glass_part("M72 %d L228 %d L228 %d L72 %d Z" % (top, top, top + 40, top + 40))
    return make("M58 %d Q58 %d 84 %d L216 %d Q242 %d 242 %d L242 372 Q242 405 210 405 "
                "L90 405 Q58 405 58 372 Z" % (top + 56, top + 34, top + 34, top + 34, top + 34, top + 56),
                (150, top, 78, 12), "M84 %d L86 370" % (top + 74),
                front=[neck, rect(64, top + 14, 172, 14, 7, WHITE, stroke=None, opacity=0.4)])


def g_star():
    # A star-shaped bottle: the opening is a wide neck rising from the star's upper point, so
    # the cap has a rim as wide as on the other glasses.
    pts = star_points(150, 262, 150, 88)
    half = 70
    (ix, iy), (ox, oy) = pts[1], pts[2]
    meet = iy + (oy - iy) * (150 + half - ix) / (ox - ix)   # the neck's side meets the star's edge
    shape = [(150 - half, RIM_Y), (150 + half, RIM_Y), (150 + half, meet)] + pts[2:9] + [(150 - half, meet)]
    return make(rounded_poly(shape, 14), (150, RIM_Y, half, 12), "M96 110 L96 180",
                front=[streak("M40 222 L78 210")])


def g_heart():
    return make("M88 %d L212 %d L212 152 C228 116 294 112 290 192 C287 264 200 320 150 400 "
                "C100 320 13 264 10 192 C6 112 72 116 88 152 Z" % (RIM_Y, RIM_Y),
                (150, RIM_Y, 62, 11), "M42 180 Q38 244 100 300")


def g_cone():
    return make(rounded_poly([(36, RIM_Y), (264, RIM_Y), (150, 408)], 18),
                (150, RIM_Y, 112, 16), "M84 104 L140 306")


def g_bowl():
    return make("M30 %d L270 %d C270 212 220 270 150 270 C80 270 30 212 30 %d Z" % (RIM_Y, RIM_Y, RIM_Y),
                (150, RIM_Y, 120, 18), "M58 104 Q64 196 112 238",
                behind=[stem(262, 372, 34), foot(400, 90)])


def g_square():
    return make("M45 %d L255 %d L255 360 Q255 405 210 405 L90 405 Q45 405 45 360 Z" % (RIM_Y, RIM_Y),
                (150, RIM_Y, 105, 16), "M72 104 L72 350",
                front=[rect(58, 360, 184, 32, 14, WHITE, stroke=None, opacity=0.35)])


def g_hexagon():
    pts = [(76, RIM_Y), (224, RIM_Y), (284, 236), (218, 404), (82, 404), (16, 236)]
    return make(rounded_poly(pts, 18), (150, RIM_Y, 74, 12), "M76 112 L46 232 L82 340")


def g_boot():
    return make("M78 %d L222 %d L222 268 C222 294 244 298 264 306 C302 322 300 404 256 404 "
                "L108 404 Q78 404 78 374 Z" % (RIM_Y, RIM_Y),
                (150, RIM_Y, 72, 12), "M102 104 L102 360")


def g_fishbowl():
    return make("M70 %d L230 %d Q208 %d 208 134 A140 140 0 1 1 92 134 Q92 %d 70 %d Z"
                % (RIM_Y, RIM_Y, RIM_Y + 18, RIM_Y + 18, RIM_Y),
                (150, RIM_Y, 80, 14), "M42 240 Q40 310 90 360")


def g_milkshake():
    return make("M38 %d L262 %d C252 140 200 168 196 238 C193 286 182 304 166 314 L134 314 "
                "C118 304 107 286 104 238 C100 168 48 140 38 %d Z" % (RIM_Y, RIM_Y, RIM_Y),
                (150, RIM_Y, 112, 18), "M70 100 Q100 150 122 214",
                behind=[stem(308, 372, 28), foot(400, 86)])


def g_tumbler():
    return make("M38 %d L262 %d L246 372 Q244 405 212 405 L88 405 Q56 405 54 372 Z" % (RIM_Y, RIM_Y),
                (150, RIM_Y, 112, 18), "M70 106 L82 372",
                front=[rect(66, 366, 168, 30, 14, WHITE, stroke=None, opacity=0.35)])


def g_flute():
    return make("M84 %d L216 %d C222 168 208 256 168 292 L132 292 C92 256 78 168 84 %d Z" % (RIM_Y, RIM_Y, RIM_Y),
                (150, RIM_Y, 66, 12), "M106 104 Q104 190 126 256",
                behind=[stem(286, 372, 20), foot(400, 78)])


GLASSES = [g_tall, g_round, g_goblet, g_mug, g_jar, g_star, g_heart, g_cone, g_bowl, g_square,
           g_hexagon, g_boot, g_fishbowl, g_milkshake, g_tumbler, g_flute]


ICON_OUTLINE_W = 16     # the tiles show a glass at about a third of its size: 6 px on screen
ICON_FILL = "#9ED8FF"   # a tint a child sees on the pale tile, as the menu's buttons have


def icon(picture):
    """The tile picture of a glass: its silhouette with a thick dark outline and a tinted fill."""
    return (picture.replace('stroke-width="6"', 'stroke-width="%d"' % ICON_OUTLINE_W)
            .replace('fill="%s" stroke' % GLASS, 'fill="%s" stroke' % ICON_FILL)
            .replace('fill-opacity="0.5"', 'fill-opacity="0.9"'))


def all_art():
    out = {"glass_%d" % (i + 1): fn() for i, fn in enumerate(GLASSES)}
    out.update({"glass_icon_%d" % (i + 1): icon(fn()) for i, fn in enumerate(GLASSES)})
    return out
