"""Sounds of the drinking step: a long, bubbly slurp through the straw and a happy little
tune for the last drop."""

import math
import random

from synth import (RATE, TWO_PI, bandpass, fade, lowpass, marimba, midi_hz, mix_into, music_box,
                   noise, partials, silence)


def drink_slurp():
    """About two seconds of slurping: an airy suck that wobbles, with bubbles popping in it."""
    n = int(2.2 * RATE)
    rnd = random.Random(21)
    wobble = lambda i: 520.0 + 160.0 * math.sin(TWO_PI * 3.1 * i / RATE) + 90.0 * math.sin(TWO_PI * 7.3 * i / RATE)
    air = bandpass(noise(rnd, n), wobble, q=2.5)
    air, _ = lowpass(air, 2400.0)
    out = []
    for i, v in enumerate(air):
        t = i / RATE
        # the straw fills and empties in little gulps
        gulp = 0.55 + 0.45 * math.sin(math.pi * 2.6 * t) ** 2
        out.append(0.8 * v * gulp)
    for k in range(16):
        start = int(rnd.uniform(0.08, 2.05) * RATE)
        f0 = rnd.uniform(260.0, 520.0)
        blip = []
        for j in range(int(0.05 * RATE)):
            tt = j / RATE
            blip.append(math.exp(-tt / 0.012) * math.sin(TWO_PI * (f0 + 2600.0 * tt) * tt))
        mix_into(out, blip, start, 0.35)
    return fade(out, 0.08, 0.25)


def drink_happy():
    """A bright rising 'all gone!' on the marimba with a music-box sparkle on top."""
    buf = silence(1.4)
    for k, m in enumerate((67, 72, 76, 79, 84)):          # G4 C5 E5 G5 C6
        mix_into(buf, marimba(midi_hz(m), 0.55 if k < 4 else 0.9, bright=0.6), int(k * 0.09 * RATE), 0.7)
    for k, m in enumerate((88, 91, 96)):                  # E6 G6 C7, soft
        mix_into(buf, music_box(midi_hz(m), 0.5), int((0.5 + 0.08 * k) * RATE), 0.18)
    mix_into(buf, partials(midi_hz(60), 0.9, [(1.0, 1.0, 0.4), (2.0, 0.3, 0.2)]), int(0.36 * RATE), 0.3)
    return fade(buf, 0.002, 0.15)


SOUNDS = {"drink_slurp": drink_slurp, "drink_happy": drink_happy}
