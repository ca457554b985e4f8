"""Compares the finished drink as three pictures show it: a screenshot of the decoration step,
one of the drinking step, and the photo of the drink. The two screens show the drink at the
same place; the photo shows it moved and scaled, by the framing its log line gives.

The drink's box is cut into blocks of 10 x 10 reference pixels and each block's mean colour is
compared. A block differs when a channel of its mean is more than 40 out of 255 away. Where the
glass is half clear each scene's own background shows through it (and the photo's plain sky),
which moves block means by up to about 25; a layer in the wrong place (a sticker hidden
behind the slush or ghosted behind the glass) moves them by 60 and more over the sticker's
blocks. At most 1 block in 100 may differ, for the edges of the glass where the two
backgrounds differ most.

Usage: python3 drink_area.py LEFT TOP RIGHT BOTTOM DECORATION.png DRINKING.png PHOTO.png DUMP.json
(the box in reference pixels from the top left; the dump holds the photo's log line)
"""
import json
import re
import struct
import sys
import zlib

BLOCK = 10
CHANNEL_TOLERANCE = 40
MOST_DIFFERING = 0.01


def read_png(path, last_row):
    """8-bit RGB or RGBA, not interlaced: the rows down to last_row, as bytearrays."""
    data = open(path, "rb").read()
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
    if depth != 8 or colour not in (2, 6):
        sys.exit(f"FAILED: {path} is not an 8-bit RGB(A) PNG")
    n = 4 if colour == 6 else 3
    raw, stride = zlib.decompressobj().decompress(idat), width * n
    rows, prev = [], bytearray(stride)
    for y in range(min(height, last_row + 1)):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - n] if x >= n else 0
            b, c = prev[x], prev[x - n] if x >= n else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return n, rows


def block_means(box, sample):
    left, top, right, bottom = box
    means = {}
    for by in range(top, bottom - BLOCK + 1, BLOCK):
        for bx in range(left, right - BLOCK + 1, BLOCK):
            total = [0, 0, 0]
            for y in range(by, by + BLOCK):
                for x in range(bx, bx + BLOCK):
                    for c, v in enumerate(sample(x, y)):
                        total[c] += v
            means[(bx, by)] = [t / BLOCK / BLOCK for t in total]
    return means


def screen(path, box):
    n, rows = read_png(path, box[3])
    return block_means(box, lambda x, y: rows[y][x * n:x * n + 3])


def photo(path, box, scale, cx, cy):
    # A reference point (x, y up) lands at 960 + (x - cx) * scale, 540 + (y - cy) * scale.
    n, rows = read_png(path, 1079)

    def sample(x, y):
        px = round(960 + (x + 0.5 - cx) * scale - 0.5)
        py = round(1079 - (540 + (1079.5 - y - cy) * scale) + 0.5)
        at = min(max(px, 0), 1919) * n
        return rows[min(max(py, 0), 1079)][at:at + 3]

    return block_means(box, sample)


def framing(dump_path):
    log = json.load(open(dump_path))["log"]
    for line in log:
        m = re.fullmatch(r"photo framed: scale (\S+), centre (\S+) (\S+)", line["text"])
        if m:
            return [float(v) for v in m.groups()]
    sys.exit(f"FAILED: no photo framing in the log of {dump_path}")


def compare(name_a, a, name_b, b):
    differing = [k for k in a if max(abs(p - q) for p, q in zip(a[k], b[k])) > CHANNEL_TOLERANCE]
    share = len(differing) / len(a)
    if share > MOST_DIFFERING:
        sample = ", ".join(f"({x},{y}) {[round(v) for v in a[(x, y)]]} vs {[round(v) for v in b[(x, y)]]}"
                           for x, y in differing[:5])
        sys.exit(f"FAILED: {name_a} and {name_b} differ in {len(differing)} of {len(a)} blocks: {sample}")
    print(f"passed: {name_a} and {name_b} alike ({len(differing)} of {len(a)} blocks differ)")


def main():
    box = [int(v) for v in sys.argv[1:5]]
    decoration, drinking, photo_path, dump = sys.argv[5:9]
    shots = {"the decoration step": screen(decoration, box), "the drinking step": screen(drinking, box),
             "the photo": photo(photo_path, box, *framing(dump))}
    names = list(shots)
    compare(names[0], shots[names[0]], names[1], shots[names[1]])
    compare(names[1], shots[names[1]], names[2], shots[names[2]])


if __name__ == "__main__":
    main()
