#!/usr/bin/env python3
"""The game in its window beside a bare SDL2 loop drawing the same textures, in one run.

Beside the bare loop (one copy a picture, in the game's order) runs "grouped", the same frames
as an engine that groups its draws by texture sends them: each frame's copies stably sorted by
texture, one geometry call a texture. Every game's figures are given as ratios to both.

Runs bench/play_through.script in the game's window (--frame-times) and the same frames in
bare_window, round after round, taking turns, and prints each figure as a ratio to the bare
loop of the same round (the machine is shared, so absolute times drift between runs):
worst frame and 99th percentile (frame 1, the cold start, is counted apart), the worst frame
at a scene change, drawing (paint + present) per frame, cold start from process start to the
first frame shown, and peak memory. Expects a display (run it through window_bench.sh).

  window_bench.py --build build [--rounds 3] [--game NAME=BINARY ...] [--keep DIR]
"""
import argparse
import csv
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "play_through.script")
SHOWN = re.compile(r"first frame shown at ([0-9.]+) s of the monotonic clock")
BARE_WINDOW = re.compile(r"peak memory with the first frame ([0-9]+) kB")
FRAME_MS = 1000 / 60


def run(cmd, env):
    """Runs one process; returns (cold start ms, peak MB, stderr)."""
    start = time.monotonic()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    _, status, usage = os.wait4(proc.pid, 0)
    err = proc.stderr.read()
    proc.stderr.close()
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{cmd[0]} exited {proc.returncode}:\n{err}")
    m = SHOWN.search(err)
    if not m:
        sys.exit(f"{cmd[0]} did not say when its first frame was shown:\n{err}")
    return (float(m.group(1)) - start) * 1000, usage.ru_maxrss / 1024, err


def percentile(values, q):
    s = sorted(values)
    return s[min(len(s) - 1, int(round(q / 100 * (len(s) - 1))))]


def figures(csv_file):
    rows = list(csv.DictReader(open(csv_file)))
    total = [float(r["total_ms"]) for r in rows]
    drawing = [float(r["paint_ms"]) + float(r["present_ms"]) for r in rows]
    # The frames showing a scene for the first time and the three after it, from the second scene on.
    changes = [i for i in range(1, len(rows)) if rows[i]["scene"] != rows[i - 1]["scene"]]
    near = [total[j] for i in changes for j in range(i, min(i + 4, len(rows)))]
    steady = total[1:]
    return {
        "frames": len(rows),
        "worst_ms": max(steady),
        "p99_ms": percentile(steady, 99),
        "median_ms": statistics.median(steady),
        "scene_change_worst_ms": max(near) if near else 0,
        "over_16_7": sum(1 for t in steady if t > FRAME_MS),
        "drawing_ms": statistics.median(drawing[1:]),
        "update_ms": statistics.median(float(r["update_ms"]) for r in rows[1:]),
        "draw_list_ms": statistics.median(float(r["draw_list_ms"]) for r in rows[1:]),
    }


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--game", action="append", default=[], help="NAME=BINARY; default game=BUILD/frostcup")
    ap.add_argument("--keep", help="keep the CSV files in this folder")
    a = ap.parse_args()
    games = [g.split("=", 1) for g in a.game] or [["game", os.path.join(a.build, "frostcup")]]
    bare = os.path.join(a.build, "bench", "bare_window")
    work = a.keep or tempfile.mkdtemp(prefix="frostcup_window_bench_")
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_RENDER_VSYNC="0")  # pacing is the loops' own, and left out
    subprocess.run([bare, "record", SCRIPT, os.path.join(work, "recording")], check=True, env=env)

    loops = [["bare", bare], ["grouped", bare]]
    results = {name: [] for name, _ in loops + games}
    for r in range(a.rounds):
        for name, binary in loops + games:
            out = os.path.join(work, f"{name}_{r}.csv")
            if name in ("bare", "grouped"):
                cmd = [bare, "play" if name == "bare" else "grouped", os.path.join(work, "recording"), out]
            else:
                settings = os.path.join(work, f"{name}_{r}_settings.json")
                cmd = [binary, "--script", SCRIPT, "--settings", settings, "--frame-times", out]
            cold, peak, err = run(cmd, env)
            f = figures(out)
            f.update(cold_start_ms=cold, peak_mb=peak)
            m = BARE_WINDOW.search(err)
            if m:
                f["window_peak_mb"] = int(m.group(1)) / 1024
            results[name].append(f)
            print(f"round {r + 1} {name}: " + ", ".join(f"{k} {v:.2f}" if isinstance(v, float) else f"{k} {v}" for k, v in f.items()),
                  flush=True)

    keys = ["worst_ms", "p99_ms", "median_ms", "scene_change_worst_ms", "drawing_ms", "cold_start_ms", "peak_mb"]
    print("\nmedians over the rounds; ratio = figure / bare loop's figure of the same round")
    print(f"{'':24}" + "".join(f"{k:>22}" for k in keys))
    for name in results:
        rows = results[name]
        line = f"{name:24}" + "".join(f"{statistics.median(x[k] for x in rows):22.2f}" for k in keys)
        print(line)
        if name == "bare":
            continue
        for yardstick in ("bare", "grouped"):
            if yardstick == name:
                continue
            ratios = [statistics.median(x[k] / b[k] for x, b in zip(rows, results[yardstick]) if b[k]) for k in keys]
            print(f"{name + ' / ' + yardstick:24}" + "".join(f"{v:22.2f}" for v in ratios))
        if name == "grouped":
            continue
        over = statistics.median(x["over_16_7"] for x in rows)
        extra = statistics.median(x["peak_mb"] - b["window_peak_mb"] for x, b in zip(rows, results["bare"]))
        print(f"{'':24}frames over 16.7 ms: {over}; peak memory over the bare window with its first frame: {extra:.1f} MB")
    print(f"\nCSV files in {work}")


if __name__ == "__main__":
    main()
