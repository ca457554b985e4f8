"""Checks state dumps of a scripted run: in every dump taken in the given scene (the menu by
default), nothing of a decorated drink is active (its holder, a sticker, a fruit) and no
active object shows a straw, fruit or sticker picture; inactive ones are neither drawn nor
found. Needs at least one dump in that scene, so a run that never got there does not pass.

Usage: python3 nothing_of_the_drink.py [--scene NAME] DUMP.json...
"""
import json
import sys

args = sys.argv[1:]
scene = "Main_Menu"
if args[:1] == ["--scene"]:
    scene, args = args[1], args[2:]

seen = 0
for path in args:
    with open(path) as f:
        dump = json.load(f)
    if dump["scene"]["name"] != scene:
        continue
    seen += 1
    for o in dump["objects"]:
        where = f"{path} (frame {dump['frame']}, {scene}): \"{o['name']}\""
        if o["active"] and o["name"] in ("Canvas2", "Change_Sticker", "Fruit"):
            sys.exit(f"FAILED: {where} is left from the drink")
        picture = o.get("sprite", "")
        if o["active"] and picture.startswith(("decor_straw_", "decor_fruit_", "decor_sticker_")):
            sys.exit(f"FAILED: {where} shows {picture}")
if not seen:
    sys.exit(f"FAILED: no dump in {scene} among {len(args)}")
print(f"passed: nothing of the drink in {seen} dumps of {scene}")
