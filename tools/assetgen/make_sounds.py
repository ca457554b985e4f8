#!/usr/bin/env python3
"""Writes every Frostcup sound into assets/sound/ (44100 Hz, 16-bit, mono WAV).

Usage: python3 tools/assetgen/make_sounds.py
Random noise comes from generators with fixed seeds, so the files are the same
on every run.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import music  # noqa: E402
import sounds_flavour  # noqa: E402
import sound_decor  # noqa: E402
import sound_drink  # noqa: E402
import sound_joy  # noqa: E402
import sound_photo  # noqa: E402
from synth import (RATE, TWO_PI, bandpass, env_decay, fade, level, lowpass, marimba,  # noqa: E402
                   midi_hz, mix_into, noise, normalise, partials, silence, write_wav)

OUT = os.path.join(HERE, "..", "..", "assets", "sound")


def click():
    n = int(0.06 * RATE)
    tone = partials(700.0, 0.06, [(1.0, 1.0, 0.012), (2.0, 0.3, 0.006)], attack=0.0015)
    rnd = random.Random(1)
    burst, _ = lowpass(noise(rnd, n), 2500.0)
    env = env_decay(n, 0.001, 0.004)
    return fade([t + 0.6 * b * e for t, b, e in zip(tone, burst, env)], 0.001, 0.01)


def pop():
    n = int(0.15 * RATE)
    out, ph = [], 0.0
    for i in range(n):
        t = i / RATE
        freq = 260.0 + 520.0 * (1.0 - math.exp(-t / 0.025))
        ph += TWO_PI * freq / RATE
        e = min(1.0, t / 0.003) * math.exp(-t / 0.035)
        out.append(e * math.sin(ph))
    return fade(out, 0.002, 0.03)


def glass_click():
    tone = partials(1210.0, 0.3, [(1.0, 1.0, 0.09), (2.29, 0.32, 0.05), (3.4, 0.1, 0.03)],
                    attack=0.002, release=0.05)
    echo = partials(1222.0, 0.25, [(1.0, 0.35, 0.06), (2.29, 0.1, 0.03)], attack=0.002,
                    release=0.05)
    mix_into(tone, echo, int(0.045 * RATE))
    return tone


def whoosh():
    n = int(0.35 * RATE)
    rnd = random.Random(4)
    centre = lambda i: 350.0 + 1100.0 * math.sin(math.pi * i / n) ** 2
    out, _ = lowpass(bandpass(noise(rnd, n), centre, q=1.2), 2000.0)
    return fade([v * math.sin(math.pi * i / n) ** 2 for i, v in enumerate(out)], 0.005, 0.03)


def ice_pour():
    """Two-second loop of tumbling ice: a soft bed plus many little crunches."""
    n = 2 * RATE
    rnd = random.Random(5)
    # bed: filtered noise run round the loop twice so the filter state matches at the seam
    raw = noise(rnd, n)
    _, st = lowpass(raw, 1800.0)
    bed, _ = lowpass(raw, 1800.0, st)
    _, st = lowpass(bed, 900.0)
    bed, _ = lowpass(bed, 900.0, st)
    buf = [0.5 * v * (1.0 + 0.25 * math.sin(TWO_PI * 5 * i / n)) for i, v in enumerate(bed)]
    # crunches: short band-passed noise grains, wrapped round the loop
    for _ in range(150):
        length = int(rnd.uniform(0.006, 0.03) * RATE)
        grain = bandpass(noise(rnd, length), rnd.uniform(700.0, 2200.0), q=2.0)
        env = env_decay(length, 0.001, length / RATE / 3.0)
        mix_into(buf, [g * e for g, e in zip(grain, env)], rnd.randrange(n),
                 rnd.uniform(0.4, 1.0), wrap=True)
    # a few soft ice tinks
    for _ in range(10):
        f0 = rnd.uniform(900.0, 1500.0)
        mix_into(buf, partials(f0, 0.08, [(1.0, 1.0, 0.02), (2.4, 0.3, 0.01)], attack=0.001),
                 rnd.randrange(n), 0.25, wrap=True)
    # take the hiss off the top, again twice round so the seam stays clean
    _, st = lowpass(buf, 3500.0)
    buf, _ = lowpass(buf, 3500.0, st)
    return buf


def slurp():
    n = RATE
    rnd = random.Random(6)
    jitter = [rnd.uniform(0.7, 1.3) for _ in range(64)]
    centre = lambda i: 450.0 + 500.0 * (i / n) + 180.0 * math.sin(TWO_PI * 7.0 * i / n)
    out = bandpass(noise(rnd, n), centre, q=3.0)
    res = []
    for i, v in enumerate(out):
        t = i / RATE
        gurgle = 0.45 + 0.55 * abs(math.sin(math.pi * 13.0 * t)) * jitter[int(t * 13) % 64]
        res.append(v * gurgle)
    for k in range(6):
        start = int((0.1 + 0.14 * k + rnd.uniform(0, 0.05)) * RATE)
        mix_into(res, partials(rnd.uniform(220, 380), 0.06, [(1.0, 0.25, 0.02)]), start)
    return fade(res, 0.06, 0.18)


def yay():
    buf = silence(1.05)
    notes = [midi_hz(m) for m in (72, 76, 79, 84)]      # C5 E5 G5 C6
    for k, f0 in enumerate(notes):
        length = 0.5 if k < 3 else 0.75
        mix_into(buf, marimba(f0, length, bright=0.7), int(k * 0.1 * RATE), 0.7)
    for m in (60, 64, 67):                                # a soft C chord under the top note
        mix_into(buf, marimba(midi_hz(m), 0.7, bright=0.4), int(0.3 * RATE), 0.25)
    return fade(buf, 0.002, 0.1)


def menu_music():
    return music.tune()


SOUNDS = {
    "click": click, "pop": pop, "glass_click": glass_click, "whoosh": whoosh,
    "ice_pour": ice_pour, "slurp": slurp, "yay": yay, "music_menu": menu_music,
}
SOUNDS.update(sounds_flavour.SOUNDS)
SOUNDS.update(sound_drink.SOUNDS)
SOUNDS.update(sound_photo.SOUNDS)
SOUNDS.update(sound_joy.SOUNDS)


def main():
    os.makedirs(OUT, exist_ok=True)
    SOUNDS.update(sound_decor.SOUNDS)
    for name, make in SOUNDS.items():
        sig = normalise(make())
        write_wav(os.path.join(OUT, name + ".wav"), sig)
        peak, rms = level(sig)
        print("%-12s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS" % (
            name, len(sig) / RATE, 20 * math.log10(peak), 20 * math.log10(rms)))


if __name__ == "__main__":
    main()
