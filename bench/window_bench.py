#!/usr/bin/env python3
"""The game in its window beside bare SDL2 loops drawing the same textures, in one run.

The loops, all showing the frames recorded from the game's play-through with the game's own
pictures: "bare", one copy a picture in the game's order, every picture loaded at the start;
"scenes", the same, but each scene's pictures loaded when the scene starts (as a game that makes
a scene's pictures when it comes would), the like-for-like reference of a scene change;
"grouped", each frame's copies stably sorted by texture, one geometry call a texture (as an
engine that groups its draws by texture sends them); "empty", the same window showing nothing,
the start and memory every window pays. Every game's figures are given as ratios to them.

Runs bench/play_through.script in the game's window (--frame-times) and the same frames in the
loops, round after round, taking turns, and prints each figure as a ratio to the loops of the same
round (the machine is shared, so absolute times drift between runs). Every presented frame is
also stamped from outside the program (present_stamps, preloaded), so a frozen screen shows
whatever the program says of itself: the longest gap between presented frames after the first
second, the gaps over 33 ms, and at each scene change the longest frozen screen, both from the
CSV's moments (shown_ms) and from the outside stamps; and the frames that showed without a
picture of theirs, or with another size of it (the CSV's lacking: a picture that pops in), after
the first second and in the half second after each scene change. Also: worst frame and 99th percentile of
the frames' own work, drawing (paint + present) per frame, cold start from process start to the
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
    """Runs one process; returns (cold start ms, peak MB, stderr, first frame's moment)."""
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
    return (float(m.group(1)) - start) * 1000, usage.ru_maxrss / 1024, err, float(m.group(1))


def percentile(values, q):
    s = sorted(values)
    return s[min(len(s) - 1, int(round(q / 100 * (len(s) - 1))))]


def gaps(moments):
    return [b - a for a, b in zip(moments, moments[1:])]


def frozen_around(moments, start, until):
    """The longest time the screen stayed as it was between start and until (seconds), counting
    the wait from the last frame presented before start."""
    before = [m for m in moments if m < start]
    inside = [m for m in moments if start <= m <= until]
    seen = before[-1:] + inside
    return max(gaps(seen), default=0) * 1000


def figures(csv_file, first_shown, stamps_file):
    rows = list(csv.DictReader(open(csv_file)))
    total = [float(r["total_ms"]) for r in rows]
    drawing = [float(r["paint_ms"]) + float(r["present_ms"]) for r in rows if r.get("shown_ms", "x") != ""]
    steady = total[1:]
    out = {
        "frames": len(rows),
        "worst_ms": max(steady),
        "p99_ms": percentile(steady, 99),
        "median_ms": statistics.median(steady),
        "drawing_ms": statistics.median(drawing[1:]),
    }
    stamps = [float(x) for x in open(stamps_file)] if os.path.exists(stamps_file) else []
    if stamps:
        later = [m for m in stamps if m >= stamps[0] + 1]
        g = gaps(later)
        out["outside_worst_gap_ms"] = max(g, default=0) * 1000
        out["outside_gaps_over_33"] = sum(1 for x in g if x > 0.033)
    if "shown_ms" not in rows[0]:
        # A CSV without the moments: only the frames' own totals near each change are known.
        changes = [i for i in range(1, len(rows)) if rows[i]["scene"] != rows[i - 1]["scene"]]
        out["csv_scene_change_worst_ms"] = max((total[j] for i in changes for j in range(i, min(i + 4, len(rows)))), default=0)
        return out, []
    moments = [first_shown + float(r["shown_ms"]) / 1000 if r["shown_ms"] else None for r in rows]
    shown = [m for m in moments if m is not None]
    later = [m for m in shown if m >= shown[0] + 1]
    g = gaps(later)
    out["csv_worst_gap_ms"] = max(g, default=0) * 1000
    out["csv_gaps_over_33"] = sum(1 for x in g if x > 0.033)
    lacking = [int(r.get("lacking") or 0) for r in rows]
    out["frames_lacking"] = sum(1 for m, n in zip(moments, lacking) if n and m is not None and m >= shown[0] + 1)
    # Each change: from the first row of the new scene (held rows are written under the scene that
    # waits) to half a second after it first showed.
    changes = []
    for i in range(1, len(rows)):
        if rows[i]["scene"] == rows[i - 1]["scene"]:
            continue
        start = next((m for m in moments[i:] if m is not None), None)
        if start is None:
            continue
        last_before = next((m for m in reversed(moments[:i]) if m is not None), start)
        csv_frozen = frozen_around(shown, last_before + 1e-6, start + 0.5)
        outside = frozen_around(stamps, last_before + 1e-6, start + 0.5) if stamps else float("nan")
        short = sum(1 for m, n in zip(moments[i:], lacking[i:]) if n and m is not None and m <= start + 0.5)
        changes.append((rows[i]["scene"], csv_frozen, outside, short))
    out["csv_scene_change_worst_ms"] = max((c[1] for c in changes), default=0)
    if stamps:
        out["outside_scene_change_worst_ms"] = max((c[2] for c in changes), default=0)
    return out, changes


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--game", action="append", default=[], help="NAME=BINARY; default game=BUILD/frostcup")
    ap.add_argument("--keep", help="keep the CSV files in this folder")
    a = ap.parse_args()
    games = [g.split("=", 1) for g in a.game] or [["game", os.path.join(a.build, "frostcup")]]
    bare = os.path.join(a.build, "bench", "bare_window")
    stamper = os.path.abspath(os.path.join(a.build, "bench", "libpresent_stamps.so"))
    work = a.keep or tempfile.mkdtemp(prefix="frostcup_window_bench_")
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_RENDER_VSYNC="0")  # pacing is the loops' own, and left out
    subprocess.run([bare, "record", SCRIPT, os.path.join(work, "recording")], check=True, env=env)

    recording = os.path.join(work, "recording")
    loops = {"bare": ["play", recording], "scenes": ["scenes", recording], "grouped": ["grouped", recording], "empty": ["empty", "3"]}
    results = {name: [] for name in list(loops) + [g[0] for g in games]}
    for r in range(a.rounds):
        for name, binary in [[n, bare] for n in loops] + games:
            out = os.path.join(work, f"{name}_{r}.csv")
            stamps = os.path.join(work, f"{name}_{r}.stamps")
            if name in loops:
                cmd = [bare] + loops[name] + [out]
            else:
                settings = os.path.join(work, f"{name}_{r}_settings.json")
                cmd = [binary, "--script", SCRIPT, "--settings", settings, "--frame-times", out]
            run_env = dict(env, PRESENT_STAMPS=stamps, LD_PRELOAD=stamper) if os.path.exists(stamper) else env
            cold, peak, err, shown_at = run(cmd, run_env)
            f, changes = figures(out, shown_at, stamps)
            f.update(cold_start_ms=cold, peak_mb=peak)
            m = BARE_WINDOW.search(err)
            if m:
                f["window_peak_mb"] = int(m.group(1)) / 1024
            results[name].append(f)
            print(f"round {r + 1} {name}: " + ", ".join(f"{k} {v:.2f}" if isinstance(v, float) else f"{k} {v}" for k, v in f.items()),
                  flush=True)
            if changes:
                print("  frozen at each scene change, ms (CSV / outside), and frames lacking a picture: " +
                      ", ".join(f"{scene} {c:.0f}/{o:.0f} {n}" for scene, c, o, n in changes), flush=True)

    keys = ["worst_ms", "p99_ms", "median_ms", "drawing_ms", "cold_start_ms", "peak_mb"]
    frozen = ["outside_worst_gap_ms", "outside_gaps_over_33", "outside_scene_change_worst_ms", "csv_worst_gap_ms", "csv_gaps_over_33",
              "csv_scene_change_worst_ms", "frames_lacking"]
    print("\nmedians over the rounds; ratio = figure / that loop's figure of the same round")
    print(f"{'':24}" + "".join(f"{k:>16}" for k in keys))
    for name in results:
        rows = results[name]
        print(f"{name:24}" + "".join(f"{statistics.median(x[k] for x in rows):16.2f}" for k in keys))
        if name in loops:
            continue
        for yardstick in loops:
            # The empty window draws nothing: it is a yardstick for the start and memory alone.
            shared = keys if yardstick != "empty" else ["cold_start_ms", "peak_mb"]
            ratios = [statistics.median(x[k] / b[k] for x, b in zip(rows, results[yardstick]) if b[k]) if k in shared else None for k in keys]
            print(f"{name + ' / ' + yardstick:24}" + "".join(f"{v:16.2f}" if v is not None else f"{'':16}" for v in ratios))
        extra = statistics.median(x["peak_mb"] - b["peak_mb"] for x, b in zip(rows, results["empty"]))
        print(f"{'':24}peak memory over the empty window: {extra:.1f} MB")
    print("\nfrozen screens, ms, and frames lacking a picture (worst over the rounds; after the first second)")
    print(f"{'':24}" + "".join(f"{k.replace('_ms', ''):>31}" for k in frozen))
    for name in results:
        print(f"{name:24}" + "".join(f"{max((x[k] for x in results[name] if k in x), default=float('nan')):31.1f}" for k in frozen))
    print(f"\nCSV files in {work}")


if __name__ == "__main__":
    main()
