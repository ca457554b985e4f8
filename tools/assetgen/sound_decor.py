"""Decoration step sounds: a bright pick, a soft plop as a fruit drops into the drink, and a
little squishy slide when a fruit is taken up to be dragged."""

import math
import random

from synth import RATE, TWO_PI, bandpass, fade, lowpass, marimba, midi_hz, mix_into, noise, silence


def decor_pick():
    """Two quick rising mallet notes: something chosen."""
    buf = silence(0.32)
    mix_into(buf, marimba(midi_hz(79), 0.25, bright=0.6), 0, 0.8)
    mix_into(buf, marimba(midi_hz(86), 0.25, bright=0.5), int(0.06 * RATE), 0.7)
    return fade(buf, 0.002, 0.05)


def decor_drop():
    """A round plop: a sine falling then rising a little, with a tiny splash."""
    n = int(0.22 * RATE)
    out, ph = [], 0.0
    for i in range(n):
        t = i / RATE
        freq = 180.0 + 360.0 * math.exp(-t / 0.02) + 140.0 * (1.0 - math.exp(-t / 0.06))
        ph += TWO_PI * freq / RATE
        out.append(min(1.0, t / 0.002) * math.exp(-t / 0.05) * math.sin(ph))
    rnd = random.Random(21)
    splash, _ = lowpass(bandpass(noise(rnd, int(0.08 * RATE)), 1800.0, q=1.5), 3000.0)
    env = [math.exp(-(i / RATE) / 0.018) for i in range(len(splash))]
    mix_into(out, [s * e for s, e in zip(splash, env)], int(0.012 * RATE), 0.35)
    return fade(out, 0.001, 0.04)


def decor_drag():
    """A soft squeak-and-slide, short enough for every grab."""
    n = int(0.28 * RATE)
    rnd = random.Random(22)
    centre = lambda i: 500.0 + 700.0 * math.sin(math.pi * i / n)
    rub = bandpass(noise(rnd, n), centre, q=4.0)
    out, ph = [], 0.0
    for i, v in enumerate(rub):
        t = i / RATE
        ph += TWO_PI * (620.0 + 260.0 * t / 0.28) / RATE
        shape = math.sin(math.pi * i / n) ** 2
        out.append(shape * (0.7 * v + 0.25 * math.sin(ph)))
    return fade(out, 0.004, 0.04)


SOUNDS = {"decor_pick": decor_pick, "decor_drop": decor_drop, "decor_drag": decor_drag}
