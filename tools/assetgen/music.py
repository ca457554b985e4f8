"""The menu tune: eight bars at 100 bpm in C major, marimba melody over a soft bass.

At 100 bpm one beat is exactly 26460 samples, so the eight bars are exactly
19.2 s. Every note is placed inside the loop; any ringing tail is added back at
the start of the buffer, so the last sample runs straight into the first.
"""

from synth import RATE, marimba, midi_hz, mix_into, music_box, soft_bass

BPM = 100
BEAT = RATE * 60 // BPM          # 26460 samples, a whole number
BEATS_PER_BAR = 4
BARS = 8

C4, D4, E4, F4, G4, A4, B4 = 60, 62, 64, 65, 67, 69, 71
C5, D5, E5, F5, G5, A5, B5, C6 = 72, 74, 76, 77, 79, 81, 83, 84

# (bar, beat in bar, length in beats, note); bars count from 0
MELODY = [
    (0, 0, 1, E5), (0, 1, 1, G5), (0, 2, .5, E5), (0, 2.5, .5, D5), (0, 3, 1, C5),
    (1, 0, .5, C5), (1, .5, .5, E5), (1, 1, 1, A5), (1, 2, 1, G5), (1, 3, 1, E5),
    (2, 0, 1, F5), (2, 1, 1, A5), (2, 2, .5, G5), (2, 2.5, .5, F5), (2, 3, 1, E5),
    (3, 0, 1, D5), (3, 1, 1, G5), (3, 2, 1, B4), (3, 3, 1, D5),
    (4, 0, .5, E5), (4, .5, .5, F5), (4, 1, 1, G5), (4, 2, 1, C6), (4, 3, 1, G5),
    (5, 0, 1, A5), (5, 1, .5, G5), (5, 1.5, .5, E5), (5, 2, 1, C5), (5, 3, 1, E5),
    (6, 0, .5, F5), (6, .5, .5, E5), (6, 1, .5, D5), (6, 1.5, .5, F5), (6, 2, 1, A5),
    (6, 3, 1, G5),
    (7, 0, 1, G5), (7, 1, .5, F5), (7, 1.5, .5, E5), (7, 2, 1.5, D5),
]

# one chord per bar: bass root, bass fifth, two soft chord tones
CHORDS = [
    (C4 - 24, G4 - 24, (E4, G4)), (A4 - 24, E4 - 12, (E4, A4)),
    (F4 - 24, C4 - 12, (F4, A4)), (G4 - 24, D4 - 12, (D4, G4)),
] * 2


def tune():
    n = BARS * BEATS_PER_BAR * BEAT
    buf = [0.0] * n
    cache = {}

    def note(kind, m, beats):
        key = (kind, m, beats)
        if key not in cache:
            secs = min(1.2, beats * BEAT / RATE + 0.5)
            if kind == "mel":
                cache[key] = marimba(midi_hz(m), secs)
            elif kind == "box":
                cache[key] = music_box(midi_hz(m), 0.7)
            else:
                cache[key] = soft_bass(midi_hz(m), beats * BEAT / RATE * 0.95)
        return cache[key]

    def at(bar, beat):
        return int(round((bar * BEATS_PER_BAR + beat) * BEAT))

    for bar, beat, length, m in MELODY:
        mix_into(buf, note("mel", m, length), at(bar, beat), 0.55, wrap=True)
    for bar, (root, fifth, tones) in enumerate(CHORDS):
        mix_into(buf, note("bass", root, 2), at(bar, 0), 0.5, wrap=True)
        mix_into(buf, note("bass", fifth, 2), at(bar, 2), 0.42, wrap=True)
        for beat in (1, 3):
            for t in tones:
                mix_into(buf, note("box", t, 1), at(bar, beat), 0.13, wrap=True)
    return buf
