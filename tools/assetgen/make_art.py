#!/usr/bin/env python3
"""Writes every Frostcup SVG picture into assets/art/.

Usage: python3 tools/assetgen/make_art.py
The output only depends on this code, so running it twice gives the same files.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_backgrounds  # noqa: E402
import art_caps  # noqa: E402
import art_flavour  # noqa: E402
import art_decor  # noqa: E402
import art_drink  # noqa: E402
import art_gate  # noqa: E402
import art_photo  # noqa: E402
import art_glasses  # noqa: E402
import art_pause  # noqa: E402
import art_ui  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "assets", "art")


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {}
    for module in (art_backgrounds, art_ui, art_glasses, art_caps, art_pause, art_flavour, art_decor, art_drink):
        pictures.update(module.all_art())
    pictures.update(art_gate.all_art())
    pictures.update(art_photo.all_art())
    for name in sorted(pictures):
        text = pictures[name]
        assert "<text" not in text and "<style" not in text
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)
    print("wrote %d pictures to %s" % (len(pictures), os.path.normpath(OUT)))


if __name__ == "__main__":
    main()
