#!/usr/bin/env python3
"""Renders every SVG in assets/art/ into one contact sheet, assets/art/preview.png.

The pictures are rasterised by svg2png.c (SDL2_image, the game's own SVG loader),
so the sheet shows what the game will draw. Needs gcc, the SDL2_image development
files and ImageMagick's montage.

Usage: python3 tools/assetgen/make_preview.py
"""

import glob
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))
FONT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "font", "Quicksand.ttf"))


def natural(p):
    """Sorts glass_2 before glass_10."""
    return [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", os.path.basename(p))]


def main():
    svgs = sorted(glob.glob(os.path.join(ART, "*.svg")), key=natural)
    with tempfile.TemporaryDirectory() as tmp:
        tool = os.path.join(tmp, "svg2png")
        flags = subprocess.check_output(["pkg-config", "--cflags", "--libs", "SDL2_image"],
                                        text=True).split()
        subprocess.check_call(["cc", "-O2", "-o", tool, os.path.join(HERE, "svg2png.c")] + flags)
        res = subprocess.run([tool, tmp] + svgs, capture_output=True, text=True)
        sys.stdout.write("".join(l + "\n" for l in res.stdout.splitlines() if l.startswith("FAIL")))
        pngs = [os.path.join(tmp, os.path.basename(p)[:-4] + ".png") for p in svgs]
        cmd = ["montage", "-background", "#C9CCD6", "-fill", "#2B2D42", "-pointsize", "18"]
        if os.path.exists(FONT):
            cmd += ["-font", FONT]
        for p in pngs:
            cmd += ["-label", os.path.basename(p)[:-4], p]
        cmd += ["-geometry", "200x200+8+6", "-tile", "10x", "-depth", "8",
                os.path.join(ART, "preview.png")]
        subprocess.check_call(cmd)
    print("wrote %s (%d pictures, %d failed)" % (os.path.join(ART, "preview.png"), len(svgs),
                                                 res.returncode))
    return res.returncode


if __name__ == "__main__":
    sys.exit(main())
