"""Menu and panel pictures: logo, title badge, buttons, panels, holder, particles."""

import icons
from style import (BLUE, CREAM, GLASS, GREEN, ORANGE, OUTLINE, PINK, PURPLE, RED, TEAL,
                   WHITE, YELLOW, circle, ellipse, highlight, linear, path, rect, rounded_poly,
                   shade, snowflake, star, star_points, stroke_shape, svg)

ICE_FILL = "#BDE7FF"

BUTTONS = {
    # name: (size, colour, icon)
    "btn_play": (360, GREEN, icons.icon_play),
    "btn_sound_on": (220, BLUE, icons.icon_sound_on),
    "btn_sound_off": (220, "#94A3C4", icons.icon_sound_off),
    "btn_rate": (220, PURPLE, icons.icon_star),
    "btn_more": (220, ORANGE, icons.icon_grid),
    "btn_privacy": (220, TEAL, icons.icon_shield),
    "btn_quit": (220, "#FF7A59", icons.icon_door),
    "btn_pause": (220, YELLOW, icons.icon_pause),
    "btn_resume": (220, PINK, icons.icon_cross),
    "btn_home": (220, ORANGE, icons.icon_home),
    "btn_back": (220, BLUE, icons.icon_back),
    "btn_restart": (220, GREEN, icons.icon_restart),
    "btn_next": (280, GREEN, icons.icon_next),
    "btn_yes": (220, GREEN, icons.icon_tick),
    "btn_no": (220, RED, icons.icon_cross),
    "btn_store": (220, PINK, icons.icon_bag),
    "btn_later": (220, TEAL, icons.icon_clock),
    "btn_close": (160, RED, icons.icon_cross),
}


def buttons():
    return {name: icons.button(*look) for name, look in BUTTONS.items()}


def sparkle4(cx, cy, r, fill=YELLOW, sw=6):
    pts = star_points(cx, cy, r, r * 0.34, n=4)
    return path(rounded_poly(pts, r * 0.12), fill, sw=sw)


def logo():
    """A big friendly slush cup with a clear dome and a straw."""
    W = H = 600
    defs = [linear("slush", [(0, "#6EC8FF"), (45, "#7FB6FF"), (55, "#FF8FB8"), (100, "#FF5C8A")]),
            linear("dome", [(0, WHITE, 0.7), (100, GLASS, 0.35)])]
    cup = rounded_poly([(130, 300), (470, 300), (420, 565), (180, 565)], 26)
    body = []
    # straw goes in first so the dome shows it through
    straw = "M300 400 L350 150 L440 62"
    body += stroke_shape(straw, 36, "#FF6B9A")
    body.append(path("M310 330 L354 140", None, stroke=WHITE, sw=8, opacity=0.45, cap="round"))
    # slush mound under the dome
    body.append(path("M140 300 C150 230 220 200 300 205 C380 200 450 230 460 300 Z",
                     "#6EC8FF"))
    body.append(path("M115 300 A185 175 0 0 1 485 300 Z", "url(#dome)"))
    body.append(path("M175 250 C190 205 230 180 270 172", None, stroke=WHITE, sw=16,
                     opacity=0.7, cap="round"))
    body.append(path(cup, "url(#slush)"))
    body.append(rect(104, 284, 392, 38, 19, "#F4F9FF"))
    # face
    for ex in (245, 355):
        body.append(circle(ex, 420, 20, OUTLINE, stroke=None))
        body.append(circle(ex + 6, 413, 7, WHITE, stroke=None))
    body.append(path("M262 470 Q300 508 338 470", None, sw=10, cap="round"))
    body.append(ellipse(205, 462, 22, 13, "#FF4F7E", stroke=None, opacity=0.45))
    body.append(ellipse(395, 462, 22, 13, "#FF4F7E", stroke=None, opacity=0.45))
    body.append(path("M165 345 L190 520", None, stroke=WHITE, sw=18, opacity=0.5, cap="round"))
    # little sparkles around
    body.append(sparkle4(80, 190, 40))
    body.append(sparkle4(530, 240, 30))
    body.append(sparkle4(520, 470, 26, fill=WHITE))
    body += snowflake(75, 430, 34, WHITE, 10, ow=5)
    return svg(W, H, body, defs)


def title():
    """A rounded banner with ribbon tails; the name is drawn over it by the game."""
    W, H = 900, 260
    body = []
    for side in (1, -1):
        def X(x):
            return x if side == 1 else W - x
        tail = [(X(20), 95), (X(170), 95), (X(170), 235), (X(20), 235), (X(70), 165)]
        body.append(path(rounded_poly(tail, 10), shade(PINK, -0.25)))
    body.append(rect(80, 28, 740, 184, 92, "#FF8FB8"))
    body.append(rect(112, 56, 676, 128, 64, "#FFB3CF", stroke=None))
    body.append(highlight(450, 52, 300, 13, 0.45))
    return svg(W, H, body)


def panel():
    W, H = 1000, 700
    body = [rect(12, 16, 976, 672, 72, shade(BLUE, -0.15)),
            rect(12, 10, 976, 664, 72, "#8ED1FC"),
            rect(50, 48, 900, 588, 46, CREAM),
            highlight(500, 30, 380, 9, 0.5)]
    return svg(W, H, body)


def panel_dim():
    return svg(1920, 1080, [rect(0, 0, 1920, 1080, 0, "#1B1C2E", stroke=None, opacity=0.5)])


def stars_row():
    W, H = 700, 150
    body = []
    for i in range(5):
        cx = 70 + i * 140
        body.append(star(cx, 80, 62, YELLOW))
        body.append(highlight(cx - 12, 60, 14, 8, 0.5))
    return svg(W, H, body)


def stars_button():
    """The rate-us panel's rating control: the five stars on a wide pill that looks pressable."""
    W, H = 760, 220
    colour = PURPLE
    body = [rect(14, 24, W - 28, H - 36, (H - 36) // 2, shade(colour, -0.3)),
            rect(14, 12, W - 28, H - 36, (H - 36) // 2, colour),
            highlight(W / 2, 40, W * 0.36, 12, 0.35)]
    for i in range(5):
        cx = 110 + i * 135
        body.append(star(cx, 102, 56, YELLOW))
        body.append(highlight(cx - 11, 84, 12, 7, 0.5))
    return svg(W, H, body)


def door_big():
    W = H = 300
    body = [rect(56, 18, 188, 276, 24, "#9C6644"),
            rect(78, 40, 144, 236, 14, "#FFE9A8"),
            path(rounded_poly([(78, 40), (178, 64), (178, 256), (78, 276)], 10), "#F0A05A"),
            path(rounded_poly([(96, 80), (158, 94), (158, 150), (96, 146)], 8), "#F7BE7E",
                 stroke=None),
            path(rounded_poly([(96, 176), (158, 180), (158, 232), (96, 240)], 8), "#F7BE7E",
                 stroke=None),
            circle(160, 166, 11, YELLOW),
            highlight(150, 34, 80, 7, 0.35)]
    return svg(W, H, body)


def glass_btn_frame():
    W, H = 260, 300
    body = [rect(8, 14, 244, 280, 42, "#B7DDF5"),
            rect(8, 8, 244, 280, 42, WHITE),
            rect(26, 26, 208, 244, 28, "#EAF6FF", stroke=None),
            highlight(130, 24, 80, 7, 0.6)]
    return svg(W, H, body)


def tile_mark():
    """Laid over the chosen glass or cap tile: a thick golden frame and a green tick badge."""
    W, H = 260, 300
    body = [rect(10, 10, 240, 278, 40, None, sw=30),
            rect(10, 10, 240, 278, 40, None, stroke=YELLOW, sw=18),
            circle(214, 46, 34, GREEN),
            path("M196 46 L210 60 L233 34", None, stroke=WHITE, sw=11, cap="round")]
    return svg(W, H, body)


def glass_holder():
    W, H = 400, 120
    top, side = "#A9DBFA", "#6FB8EA"
    body = [path("M14 50 L14 78 A186 34 0 0 0 386 78 L386 50 Z", side),
            ellipse(200, 50, 186, 34, top),
            ellipse(200, 50, 128, 20, shade(top, 0.35), stroke=None),
            highlight(150, 34, 60, 6, 0.6)]
    return svg(W, H, body)


def particles():
    sp = svg(64, 64, [sparkle4(32, 32, 28, sw=4)])
    snow = svg(64, 64, snowflake(32, 32, 24, WHITE, 6, ow=3))
    bubble = svg(48, 48, [circle(24, 24, 20, "#CFEFFF", sw=4, fill_opacity=0.45),
                          ellipse(17, 16, 6, 4, WHITE, stroke=None, opacity=0.85)])
    ice = svg(48, 48, [rect(6, 6, 36, 36, 9, ICE_FILL, sw=4),
                       rect(12, 11, 12, 7, 3, WHITE, stroke=None, opacity=0.8)])
    return {"sparkle": sp, "snow": snow, "bubble": bubble, "ice": ice}



def all_art():
    out = buttons()
    out.update({"logo": logo(), "title": title(), "panel": panel(), "panel_dim": panel_dim(),
                "stars_row": stars_row(), "stars_button": stars_button(), "door_big": door_big(),
                "glass_btn_frame": glass_btn_frame(), "tile_mark": tile_mark(), "glass_holder": glass_holder()})
    out.update(particles())
    return out
