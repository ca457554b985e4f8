"""Writes a 16-bit WAV at half its sample rate: python3 half_rate.py IN.wav OUT.wav

For the page's music, the one clip long enough to weigh in the download. Each pair of frames
becomes their average, which also filters out what the lower rate could not carry.
"""
import array
import sys
import wave


def main():
    with wave.open(sys.argv[1], "rb") as src:
        channels, width, rate = src.getnchannels(), src.getsampwidth(), src.getframerate()
        if width != 2:
            sys.exit(f"{sys.argv[1]}: only 16-bit clips are halved, this one has {8 * width}-bit samples")
        samples = array.array("h", src.readframes(src.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    frames = len(samples) // channels
    out = array.array("h", bytes(2 * channels * (frames // 2)))
    for f in range(frames // 2):
        for c in range(channels):
            a, b = samples[2 * f * channels + c], samples[(2 * f + 1) * channels + c]
            out[f * channels + c] = (a + b) // 2
    if sys.byteorder == "big":
        out.byteswap()
    with wave.open(sys.argv[2], "wb") as dst:
        dst.setnchannels(channels)
        dst.setsampwidth(2)
        dst.setframerate(rate // 2)
        dst.writeframes(out.tobytes())


if __name__ == "__main__":
    main()
