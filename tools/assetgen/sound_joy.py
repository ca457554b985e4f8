"""Sounds of a child's moments: the splash's chime, the cheer of a full glass and of the last
sip, and the boing of a picture that answers a touch."""

import math
import random

from synth import (RATE, TWO_PI, bandpass, fade, lowpass, marimba, midi_hz, mix_into,
                   music_box, noise, silence, soft_bass)


def splash_chime():
    """A soft rising music-box 'hello' over a low note: the game is waking up."""
    buf = silence(1.6)
    for k, m in enumerate((72, 76, 79, 83, 84)):          # C5 E5 G5 B5 C6
        mix_into(buf, music_box(midi_hz(m), 0.9), int(k * 0.13 * RATE), 0.55)
    mix_into(buf, soft_bass(midi_hz(48), 1.2), 0, 0.35)
    mix_into(buf, marimba(midi_hz(60), 0.9, bright=0.3), int(0.52 * RATE), 0.3)
    return fade(buf, 0.003, 0.25)


def cheer():
    """A little 'hooray': a bouncy fanfare with soft clapping under it."""
    buf = silence(1.3)
    for k, (m, t) in enumerate(((67, 0.0), (72, 0.1), (76, 0.2), (79, 0.3), (76, 0.45), (79, 0.55))):
        length = 0.35 if k < 5 else 0.7
        mix_into(buf, marimba(midi_hz(m), length, bright=0.8), int(t * RATE), 0.6)
        mix_into(buf, music_box(midi_hz(m + 12), length), int(t * RATE), 0.12)
    mix_into(buf, marimba(midi_hz(84), 0.7, bright=0.5), int(0.55 * RATE), 0.35)
    rnd = random.Random(21)
    for _ in range(34):                                      # claps: short bands of noise
        n = int(rnd.uniform(0.012, 0.02) * RATE)
        clap = bandpass(noise(rnd, n), rnd.uniform(900.0, 1600.0), q=1.4)
        env = [math.exp(-i / (0.004 * RATE)) for i in range(n)]
        start = int(rnd.uniform(0.05, 1.0) * RATE)
        mix_into(buf, [c * e for c, e in zip(clap, env)], start, rnd.uniform(0.15, 0.3))
    buf, _ = lowpass(buf, 5000.0)
    return fade(buf, 0.002, 0.2)


def boing():
    """A soft springy boing, falling then rising a little, for a picture that bounces."""
    n = int(0.32 * RATE)
    out, ph = [], 0.0
    for i in range(n):
        t = i / RATE
        freq = 330.0 + 140.0 * math.exp(-t / 0.05) * math.cos(TWO_PI * 9.0 * t)
        ph += TWO_PI * freq / RATE
        e = min(1.0, t / 0.004) * math.exp(-t / 0.11)
        out.append(e * (math.sin(ph) + 0.25 * math.sin(2 * ph)))
    return fade(out, 0.002, 0.04)


SOUNDS = {"splash_chime": splash_chime, "cheer": cheer, "touch_boing": boing}
