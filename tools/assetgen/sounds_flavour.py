"""Sounds of the slush machine: the crushed ice that tumbles out while a lever is held, the
juicy pick of a flavour and the sparkle of a full glass. Every file is called flavour_*."""

import math
import random

from synth import (RATE, TWO_PI, bandpass, env_decay, fade, lowpass, marimba, midi_hz, mix_into,
                   noise, partials, silence)


def ice():
    """1.5 s of crushed ice sliding out of the nozzle; the game starts it again when it ends."""
    n = int(1.5 * RATE)
    rnd = random.Random(31)
    bed, _ = lowpass(noise(rnd, n), 1200.0)
    buf = [0.35 * v for v in bed]
    for _ in range(260):
        length = int(rnd.uniform(0.004, 0.022) * RATE)
        grain = bandpass(noise(rnd, length), rnd.uniform(900.0, 2600.0), q=2.5)
        env = env_decay(length, 0.0008, length / RATE / 4.0)
        mix_into(buf, [g * e for g, e in zip(grain, env)], rnd.randrange(n - length), rnd.uniform(0.3, 1.0))
    buf, _ = lowpass(buf, 4000.0)
    return fade(buf, 0.03, 0.08)


def pick():
    """A round, juicy blip rising in two steps."""
    buf = silence(0.32)
    for k, m in enumerate((67, 74)):
        out, ph = [], 0.0
        f0 = midi_hz(m)
        for i in range(int(0.16 * RATE)):
            t = i / RATE
            ph += TWO_PI * f0 * (1.0 + 0.25 * math.exp(-t / 0.02)) / RATE
            out.append(min(1.0, t / 0.004) * math.exp(-t / 0.05) * math.sin(ph))
        mix_into(buf, out, int(k * 0.09 * RATE), 0.8)
    return fade(buf, 0.002, 0.04)


def full():
    """A soft sparkle of bells going up: the glass is full."""
    buf = silence(1.1)
    for k, m in enumerate((76, 79, 83, 88)):
        mix_into(buf, marimba(midi_hz(m), 0.6, bright=0.9), int(k * 0.08 * RATE), 0.55)
    mix_into(buf, partials(midi_hz(100), 0.5, [(1.0, 0.2, 0.12)]), int(0.32 * RATE))
    return fade(buf, 0.002, 0.15)


SOUNDS = {"flavour_ice": ice, "flavour_pick": pick, "flavour_full": full}
