"""Sixteen glasses, each with its own silhouette, 300x420, opening at the top."""

from style import GLASS, WHITE, ellipse, path, rect, rounded_poly, star_points, svg

W, H = 300, 420
GLASS_OPACITY = 0.5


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
    return make("M80 40 L220 40 L214 378 Q213 405 188 405 L112 405 Q87 405 86 378 Z",
                (150, 40, 70, 14), "M104 80 L108 350",
                front=[rect(94, 372, 112, 24, 12, WHITE, stroke=None, opacity=0.35)])


def g_round():
    return make("M95 60 L205 60 L205 126 A140 140 0 1 1 95 126 Z",
                (150, 60, 55, 12), "M50 230 Q48 300 95 350")


def g_goblet():
    return make("M50 44 L250 44 C250 170 210 238 150 242 C90 238 50 170 50 44 Z",
                (150, 44, 100, 16), "M76 80 Q78 170 118 212",
                behind=[stem(236, 372, 26), foot(400, 85)])


def g_mug():
    handle = glass_part("M208 120 C300 120 300 330 208 330 L208 290 C255 290 255 160 208 160 Z")
    return make("M40 66 L210 66 L210 368 Q210 405 174 405 L76 405 Q40 405 40 368 Z",
                (125, 66, 85, 15), "M66 100 L68 360", behind=[handle])


def g_jar():
    neck = glass_part("M70 44 L230 44 L230 84 L70 84 Z")
    return make("M58 100 Q58 78 84 78 L216 78 Q242 78 242 100 L242 372 Q242 405 210 405 "
                "L90 405 Q58 405 58 372 Z",
                (150, 44, 80, 13), "M84 118 L86 370",
                front=[neck, rect(66, 58, 168, 14, 7, WHITE, stroke=None, opacity=0.4)])


def g_star():
    pts = star_points(150, 252, 150, 88)   # one point up, cut flat to make the opening
    (tx, ty), (ix, iy) = pts[0], pts[1]
    cut = 150.0
    dx = (ix - tx) * (cut - ty) / (iy - ty)
    shape = [(tx - dx, cut), (tx + dx, cut)] + pts[1:]
    return make(rounded_poly(shape, 16), (150, cut, dx, 9), "M62 214 L100 196")


def g_heart():
    return make("M112 48 L188 48 L188 150 C210 108 292 105 288 188 C285 262 200 320 150 400 "
                "C100 320 15 262 12 188 C8 105 90 108 112 150 Z",
                (150, 48, 38, 10), "M44 170 Q40 240 100 300")


def g_cone():
    return make(rounded_poly([(32, 44), (268, 44), (150, 408)], 18),
                (150, 44, 118, 17), "M80 80 L140 300")


def g_bowl():
    return make("M24 112 L276 112 C276 250 222 300 150 300 C78 300 24 250 24 112 Z",
                (150, 112, 126, 20), "M52 150 Q60 230 110 268",
                behind=[stem(290, 372, 34), foot(400, 90)])


def g_square():
    return make("M45 76 L255 76 L255 360 Q255 405 210 405 L90 405 Q45 405 45 360 Z",
                (150, 76, 105, 16), "M72 112 L72 350",
                front=[rect(58, 360, 184, 32, 14, WHITE, stroke=None, opacity=0.35)])


def g_hexagon():
    pts = [(84, 44), (216, 44), (282, 224), (216, 404), (84, 404), (18, 224)]
    return make(rounded_poly(pts, 18), (150, 44, 66, 12), "M78 90 L44 220 L80 340")


def g_boot():
    return make("M58 44 L186 44 L186 262 C186 292 214 296 248 306 C296 320 296 404 246 404 "
                "L84 404 Q54 404 54 374 Z",
                (122, 44, 64, 12), "M80 80 L80 360")


def g_fishbowl():
    return make("M76 72 L224 72 Q204 88 204 134 A140 140 0 1 1 96 134 Q96 88 76 72 Z",
                (150, 72, 74, 14), "M42 240 Q40 310 90 360")


def g_milkshake():
    return make("M38 42 L262 42 C252 120 200 150 196 228 C193 280 182 300 166 312 L134 312 "
                "C118 300 107 280 104 228 C100 150 48 120 38 42 Z",
                (150, 42, 112, 18), "M70 74 Q100 130 122 200",
                behind=[stem(306, 372, 28), foot(400, 86)])


def g_tumbler():
    return make("M38 112 L262 112 L246 372 Q244 405 212 405 L88 405 Q56 405 54 372 Z",
                (150, 112, 112, 18), "M70 146 L82 372",
                front=[rect(66, 366, 168, 30, 14, WHITE, stroke=None, opacity=0.35)])


def g_flute():
    return make("M94 30 L206 30 C212 150 202 250 166 288 L134 288 C98 250 88 150 94 30 Z",
                (150, 30, 56, 12), "M112 60 Q110 170 130 250",
                behind=[stem(282, 372, 20), foot(400, 78)])


GLASSES = [g_tall, g_round, g_goblet, g_mug, g_jar, g_star, g_heart, g_cone, g_bowl, g_square,
           g_hexagon, g_boot, g_fishbowl, g_milkshake, g_tumbler, g_flute]


def all_art():
    return {"glass_%d" % (i + 1): fn() for i, fn in enumerate(GLASSES)}
