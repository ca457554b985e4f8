"""Frame figures, every frame and the worst at each scene change (the frame that changed it and the
frames held while its pictures were made), from the window's --frame-times CSV or from the page's
own record of its frame callbacks (window.frostcup.frames: when each ended, how long it took, the
scene's index). In the page the time between callbacks is what a player sees: the game's work
and the browser's drawing of it.

python3 bench/web_frames.py FILE.csv|FILE.json   prints one JSON object.
"""
import csv
import json
import sys


def figures(path):
    rows = [r for r in csv.DictReader(open(path)) if r.get("total_ms")]  # a row cut off at the end is left out
    totals = sorted(float(r["total_ms"]) for r in rows[1:])  # the first frame waits for every picture
    changes = []
    for i in range(1, len(rows)):
        if rows[i]["scene"] == rows[i - 1]["scene"]:
            continue
        # The frame that loads a scene still names the old one; the next scene's first frames follow.
        window = rows[i - 1:i + 12]
        changes.append({"to": rows[i]["scene"], "worst_ms": max(float(r["total_ms"]) for r in window)})
    pick = lambda q: totals[min(len(totals) - 1, int(q * len(totals)))] if totals else 0
    return {"frames": len(rows), "first_ms": float(rows[0]["total_ms"]) if rows else 0, "median_ms": pick(0.5),
            "p99_ms": pick(0.99), "worst_ms": totals[-1] if totals else 0, "scene_changes": changes}


def page_figures(path, scene_names):
    frames = json.load(open(path))
    gaps = [b["at"] - a["at"] for a, b in zip(frames, frames[1:])]
    ordered = sorted(gaps)
    changes = []
    for i in range(1, len(frames)):
        if frames[i]["scene"] != frames[i - 1]["scene"]:
            window = range(max(1, i - 1), min(len(frames), i + 12))
            changes.append({"to": scene_names[frames[i]["scene"]], "worst_ms": max(gaps[j - 1] for j in window),
                            "worst_call_ms": max(frames[j]["ms"] for j in window)})
    pick = lambda q: ordered[min(len(ordered) - 1, int(q * len(ordered)))] if ordered else 0
    return {"frames": len(frames), "first_ms": frames[0]["ms"] if frames else 0, "median_ms": pick(0.5),
            "p99_ms": pick(0.99), "worst_ms": ordered[-1] if ordered else 0, "scene_changes": changes}


def scene_names(build_json="assets/scenes/build.json"):
    return [s["name"] for s in json.load(open(build_json))]


if __name__ == "__main__":
    path = sys.argv[1]
    print(json.dumps(page_figures(path, scene_names()) if path.endswith(".json") else figures(path), indent=1))
