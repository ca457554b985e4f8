"""Frame figures from a --frame-times CSV (the window's or the page's): every frame, and the worst
at each scene change (the frame that changed it and the frames held while its pictures were made).

python3 bench/web_frames.py FILE.csv   prints one JSON object.
"""
import csv
import json
import sys


def figures(path):
    rows = list(csv.DictReader(open(path)))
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


if __name__ == "__main__":
    print(json.dumps(figures(sys.argv[1]), indent=1))
