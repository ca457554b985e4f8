"""Tiny sound synthesis kit: oscillators, envelopes, filters, mixing and WAV output."""

import math
import struct
import wave

RATE = 44100
PEAK = 0.5          # -6 dBFS: every sound stays well below full scale
TARGET_RMS = 0.1    # about -20 dBFS, so long sounds sit at the same loudness
TWO_PI = 2.0 * math.pi


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, sig, start, gain=1.0, wrap=False):
    """Adds sig into buf at sample start; with wrap the tail comes round to the front."""
    n = len(buf)
    for i, v in enumerate(sig):
        j = start + i
        if wrap:
            j %= n
        elif j >= n:
            break
        buf[j] += v * gain


def env_decay(n, attack, tau, release=0.01):
    """Short linear attack, exponential decay, and a fade over the last `release` seconds."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        t = i / RATE
        e = (i / a) if i < a else math.exp(-(t - attack) / tau)
        if i >= n - r:
            e *= (n - i) / r
        out.append(e)
    return out


def partials(freq, seconds, parts, attack=0.004, release=0.02):
    """Sum of sine partials; parts is a list of (frequency ratio, amplitude, decay seconds)."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for ratio, amp, tau in parts:
        env = env_decay(n, attack, tau, release)
        w = TWO_PI * freq * ratio / RATE
        for i in range(n):
            out[i] += amp * env[i] * math.sin(w * i)
    return out


def marimba(freq, seconds=0.9, bright=1.0):
    """Soft wooden mallet tone: fundamental plus the quick fourth partial."""
    return partials(freq, seconds, [(1.0, 1.0, 0.32), (3.93, 0.18 * bright, 0.06),
                                    (2.0, 0.12, 0.15)])


def music_box(freq, seconds=0.9):
    return partials(freq, seconds, [(1.0, 1.0, 0.45), (2.0, 0.22, 0.2), (3.0, 0.06, 0.1)],
                    attack=0.003)


def soft_bass(freq, seconds):
    return partials(freq, seconds, [(1.0, 1.0, 0.5), (2.0, 0.25, 0.25)], attack=0.012,
                    release=0.08)


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def noise(rnd, n):
    return [rnd.uniform(-1.0, 1.0) for _ in range(n)]


def lowpass(sig, cutoff, state=0.0):
    """One-pole low-pass; returns (signal, last state)."""
    k = 1.0 - math.exp(-TWO_PI * cutoff / RATE)
    out, y = [], state
    for v in sig:
        y += k * (v - y)
        out.append(y)
    return out, y


class Bandpass:
    """RBJ band-pass biquad whose centre can move every sample."""

    def __init__(self, q=1.0):
        self.q = q
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def step(self, x, centre):
        w0 = TWO_PI * centre / RATE
        alpha = math.sin(w0) / (2.0 * self.q)
        a0 = 1.0 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2.0 * math.cos(w0) / a0, (1.0 - alpha) / a0
        y = b0 * x + b2 * self.x2 - a1 * self.y1 - a2 * self.y2
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y


def bandpass(sig, centre, q=1.0):
    bp = Bandpass(q)
    if callable(centre):
        return [bp.step(v, centre(i)) for i, v in enumerate(sig)]
    return [bp.step(v, centre) for v in sig]


def fade(sig, fade_in=0.005, fade_out=0.02):
    n = len(sig)
    a, b = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(a, n)):
        sig[i] *= i / a
    for i in range(min(b, n)):
        sig[n - 1 - i] *= i / b
    return sig


def level(sig):
    peak = max(abs(v) for v in sig) or 1.0
    rms = math.sqrt(sum(v * v for v in sig) / len(sig)) or 1.0
    return peak, rms


def normalise(sig, peak=PEAK, rms=TARGET_RMS):
    """Brings a sound to the common loudness without letting its peak pass -6 dBFS."""
    p, r = level(sig)
    g = min(peak / p, rms / r)
    return [v * g for v in sig]


def write_wav(path, sig, rate=RATE):
    frames = bytearray()
    for v in sig:
        s = int(round(max(-1.0, min(1.0, v)) * 32767))
        frames += struct.pack("<h", s)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))
