"""The drink photo's shutter: a soft two-part click-clack of a toy camera, low and rounded."""

import random

from synth import RATE, bandpass, env_decay, fade, lowpass, mix_into, noise, partials, silence


def _clack(rnd, centre, body_hz, seconds):
    n = int(seconds * RATE)
    grain = bandpass(noise(rnd, n), centre, q=1.6)
    grain, _ = lowpass(grain, 3000.0)
    env = env_decay(n, 0.0008, seconds / 5.0)
    hit = [g * e for g, e in zip(grain, env)]
    mix_into(hit, partials(body_hz, seconds, [(1.0, 0.5, seconds / 4.0), (2.1, 0.15, seconds / 8.0)], attack=0.001), 0)
    return hit


def photo_shutter():
    rnd = random.Random(31)
    buf = silence(0.24)
    mix_into(buf, _clack(rnd, 1500.0, 420.0, 0.05), 0)
    mix_into(buf, _clack(rnd, 1100.0, 300.0, 0.08), int(0.085 * RATE), 0.8)
    return fade(buf, 0.001, 0.04)


SOUNDS = {"photo_shutter": photo_shutter}
