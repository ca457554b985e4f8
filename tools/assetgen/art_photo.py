"""The drink photo: a camera button and the white picture of the flash."""

import icons
from style import OUTLINE, WHITE, circle, highlight, rect, rounded_poly, path, svg

CAMERA_BLUE = "#4FC3F7"


def icon_camera(pn, col):
    """A chunky white camera: body, viewfinder bump, a big lens in the button's colour."""
    bx, by = pn.p(-58, -30)
    bump = pn.pts([(-30, -30), (-22, -48), (22, -48), (30, -30)])
    lx, ly = pn.p(0, 8)
    fx, fy = pn.p(38, -16)
    return [path(rounded_poly(bump, pn.s(6)), WHITE),
            rect(bx, by, pn.s(116), pn.s(78), pn.s(16), WHITE),
            circle(lx, ly, pn.s(30), col),
            circle(lx, ly, pn.s(14), OUTLINE, stroke=None),
            highlight(lx - pn.s(8), ly - pn.s(9), pn.s(8), pn.s(5), 0.8),
            circle(fx, fy, pn.s(6), "#FFD23F", stroke=None)]


def photo_flash():
    # Drawn stretched over the whole screen; its opacity is set by the game.
    return svg(16, 9, [rect(0, 0, 16, 9, 0, WHITE, stroke=None)])


def all_art():
    return {"btn_photo": icons.button(220, CAMERA_BLUE, icon_camera), "photo_flash": photo_flash()}


if __name__ == "__main__":
    print(sorted(all_art()))
