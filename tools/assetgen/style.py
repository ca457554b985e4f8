"""Shared look of every Frostcup picture: colours, outline and SVG shape helpers.

Only features the game's SVG rasteriser understands are used: path, rect, circle,
ellipse, polygon, groups with transforms, linear/radial gradients with percentage
coordinates and plain inline attributes (no text, filters, masks, clips or CSS).
"""

import math

OUTLINE = "#2B2D42"   # the one dark outline colour
OUTLINE_W = 6         # outline width in reference pixels (1920x1080 canvas)
WHITE = "#FFFFFF"
HILITE_OPACITY = 0.4  # the single soft highlight on each shape

# Bright fills for controls, drinks and toppings.
RED = "#F2545B"
PINK = "#FF7EB6"
ORANGE = "#FF9F43"
YELLOW = "#FFD23F"
GREEN = "#5CCB5F"
TEAL = "#3CCFCF"
BLUE = "#4EA8F0"
PURPLE = "#A77BF3"
BROWN = "#B97A4B"
CREAM = "#FFF6E5"
GLASS = "#E4F5FF"     # glass tint, used with low opacity
ICE = "#D6F0FF"


def f(v):
    """Short, stable number formatting."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def attrs(fill=None, stroke=OUTLINE, sw=OUTLINE_W, opacity=None, fill_opacity=None,
          join=True, cap=None):
    out = []
    out.append('fill="%s"' % (fill if fill else "none"))
    if stroke:
        out.append('stroke="%s" stroke-width="%s"' % (stroke, f(sw)))
        if join:
            out.append('stroke-linejoin="round"')
        if cap:
            out.append('stroke-linecap="%s"' % cap)
    if opacity is not None:
        out.append('opacity="%s"' % f2(opacity))
    if fill_opacity is not None:
        out.append('fill-opacity="%s"' % f2(fill_opacity))
    return " ".join(out)


def f2(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


# ---------------------------------------------------------------- document

def svg(w, h, body, defs=()):
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (w, h, w, h)]
    if defs:
        parts.append("<defs>")
        parts.extend(defs)
        parts.append("</defs>")
    parts.extend(body)
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def linear(gid, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    """Linear gradient, top to bottom unless told; stops are (offset %, colour[, opacity])."""
    s = ['<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">' % (gid, x1, y1, x2, y2)]
    s += [_stop(st) for st in stops]
    s.append("</linearGradient>")
    return "".join(s)


def radial(gid, stops, cx="50%", cy="50%", r="50%"):
    s = ['<radialGradient id="%s" cx="%s" cy="%s" r="%s">' % (gid, cx, cy, r)]
    s += [_stop(st) for st in stops]
    s.append("</radialGradient>")
    return "".join(s)


def _stop(st):
    off, col = st[0], st[1]
    op = ' stop-opacity="%s"' % f2(st[2]) if len(st) > 2 else ""
    return '<stop offset="%d%%" stop-color="%s"%s/>' % (off, col, op)


def group(body, transform=None, opacity=None):
    a = ""
    if transform:
        a += ' transform="%s"' % transform
    if opacity is not None:
        a += ' opacity="%s"' % f2(opacity)
    return "<g%s>\n%s\n</g>" % (a, "\n".join(body))


# ---------------------------------------------------------------- shapes

def circle(cx, cy, r, fill, **kw):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), attrs(fill, **kw))


def ellipse(cx, cy, rx, ry, fill, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (f(cx), f(cy), f(rx), f(ry),
                                                               attrs(fill, **kw))


def rect(x, y, w, h, r, fill, **kw):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s" %s/>' % (
        f(x), f(y), f(w), f(h), f(r), f(r), attrs(fill, **kw))


def path(d, fill, **kw):
    return '<path d="%s" %s/>' % (d, attrs(fill, **kw))


def polygon(pts, fill, **kw):
    return '<polygon points="%s" %s/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts),
                                         attrs(fill, **kw))


def line_path(pts, closed=False):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    return d + (" Z" if closed else "")


def stroke_shape(d, width, colour, outline=OUTLINE, ow=OUTLINE_W):
    """A thick coloured stroke with a dark outline around it (two passes)."""
    return [path(d, None, stroke=outline, sw=width + 2 * ow, cap="round"),
            path(d, None, stroke=colour, sw=width, cap="round")]


def highlight(cx, cy, rx, ry, opacity=HILITE_OPACITY):
    """The one soft highlight of a shape: a white ellipse without outline."""
    return ellipse(cx, cy, rx, ry, WHITE, stroke=None, opacity=opacity)


def rounded_poly(pts, radius):
    """Closed path through pts with every corner rounded by a quadratic curve."""
    n = len(pts)
    d = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        a = _toward(p1, p0, radius)
        b = _toward(p1, p2, radius)
        d.append(("M" if i == 0 else "L") + "%s %s Q%s %s %s %s" % (
            f(a[0]), f(a[1]), f(p1[0]), f(p1[1]), f(b[0]), f(b[1])))
    return " ".join(d) + " Z"


def _toward(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    ln = math.hypot(dx, dy) or 1.0
    t = min(dist, ln * 0.45) / ln
    return (p[0] + dx * t, p[1] + dy * t)


def star_points(cx, cy, ro, ri, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular_points(cx, cy, r, n, rot=-90.0, sx=1.0, sy=1.0):
    return [(cx + sx * r * math.cos(math.radians(rot + i * 360.0 / n)),
             cy + sy * r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)]


def star(cx, cy, ro, fill, ri_ratio=0.5, round_r=None, **kw):
    pts = star_points(cx, cy, ro, ro * ri_ratio)
    return path(rounded_poly(pts, round_r if round_r is not None else ro * 0.14), fill, **kw)


def heart_path(cx, cy, s):
    """Heart about 2s wide and 1.9s tall, centred on (cx, cy)."""
    p = lambda x, y: "%s %s" % (f(cx + x * s), f(cy + y * s))
    return ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
        p(0, -0.45), p(0.25, -1.0), p(1.05, -0.95), p(1.0, -0.25),
        p(0.95, 0.3), p(0.35, 0.6), p(0, 0.95),
        p(-0.35, 0.6), p(-0.95, 0.3), p(-1.0, -0.25),
        p(-1.05, -0.95), p(-0.25, -1.0), p(0, -0.45)))


def snowflake(cx, cy, r, colour, width, outline=OUTLINE, ow=OUTLINE_W):
    """Six-armed snowflake made of thick outlined strokes."""
    d = []
    for i in range(6):
        a = math.radians(-90 + 60 * i)
        ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
        d.append("M%s %s L%s %s" % (f(cx), f(cy), f(ex), f(ey)))
        mx, my = cx + 0.55 * r * math.cos(a), cy + 0.55 * r * math.sin(a)
        for s in (-1, 1):
            b = a + s * math.radians(45)
            d.append("M%s %s L%s %s" % (f(mx), f(my), f(mx + 0.32 * r * math.cos(b)),
                                         f(my + 0.32 * r * math.sin(b))))
    d = " ".join(d)
    out = []
    if outline:
        out.append(path(d, None, stroke=outline, sw=width + 2 * ow, cap="round"))
    out.append(path(d, None, stroke=colour, sw=width, cap="round"))
    return out


def cloud_path(cx, cy, w):
    """A soft cloud about w wide and 0.5w tall, flat-ish bottom."""
    h = w * 0.5
    p = lambda x, y: "%s %s" % (f(cx + x * w), f(cy + y * h))
    return ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
        p(-0.42, 0.45),
        p(-0.6, 0.45), p(-0.6, -0.05), p(-0.36, 0.0),
        p(-0.34, -0.55), p(0.05, -0.7), p(0.12, -0.25),
        p(0.25, -0.55), p(0.6, -0.35), p(0.42, 0.05),
        p(0.62, 0.1), p(0.6, 0.45), p(0.42, 0.45),
        p(0.2, 0.5), p(-0.2, 0.5), p(-0.42, 0.45)))


def shade(hex_colour, k):
    """Darken (k<0) or lighten (k>0) a colour by mixing with black or white."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    t = (0, 0, 0) if k < 0 else (255, 255, 255)
    k = abs(k)
    mix = [round(c + (tc - c) * k) for c, tc in zip((r, g, b), t)]
    return "#%02X%02X%02X" % tuple(mix)
