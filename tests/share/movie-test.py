#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# orvokki-replay --movie read back by a reader of its own (Python's zlib, none
# of the game's code): the file is a well-formed animated PNG, it has one
# frame for every wait the play reaches, each frame laid over the ones before
# is the very screen that --every saves for that wait, and every frame is
# shown between the shortest and the longest time, the last the longest.
#
# Usage: movie-test.py REPLAY ROAD-TOOL
import os
import struct
import subprocess
import sys
import tempfile
import zlib

MINIMUM_MS = 1500
MAXIMUM_MS = 10000


class Bad(Exception):
    pass


def chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Bad("no PNG signature")
    at = 8
    while at < len(data):
        if at + 12 > len(data):
            raise Bad("a chunk is cut short")
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if zlib.crc32(kind + body) != crc:
            raise Bad(f"the CRC of a {kind!r} chunk is wrong")
        yield kind.decode("ascii"), body
        at += 12 + length
        if kind == b"IEND":
            if at != len(data):
                raise Bad("bytes after IEND")
            return
    raise Bad("no IEND")


def unfilter(raw, width, height, bits, channels):
    bpp = max(1, bits * channels // 8)
    stride = (width * bits * channels + 7) // 8
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride if kind != 0 else 0):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            elif kind != 0:
                raise Bad(f"filter type {kind}")
        rows.append(line)
        prev = line
    if at != len(raw):
        raise Bad("image data of the wrong length")
    return rows


def indices(raw, width, height, bits):
    """Each row as a bytearray of palette indices."""
    per = 8 // bits
    mask = (1 << bits) - 1
    table = [bytes((b >> (8 - bits * (k + 1))) & mask for k in range(per)) for b in range(256)]
    return [bytearray(b"".join(table[b] for b in line)[:width])
            for line in unfilter(raw, width, height, bits, 1)]


def read(path):
    """The palette and the frames of an (animated) indexed PNG, composed, each
    with its delay in milliseconds."""
    data = open(path, "rb").read()
    width = height = bits = None
    palette, frames, control, pending, sequence, expected = [], [], None, None, 0, None
    still = bytearray()

    def finish():
        nonlocal pending
        if pending is None:
            return
        fc, data_ = pending
        pending = None
        fw, fh, fx, fy, num, den, dispose, blend = fc
        if fx + fw > width or fy + fh > height:
            raise Bad("a frame lies outside the picture")
        if dispose != 0 or blend != 0:
            raise Bad("a frame that is not laid over the one before")
        part = indices(zlib.decompress(bytes(data_)), fw, fh, bits)
        canvas = [row[:] for row in frames[-1][0]] if frames else \
            [bytearray(width) for _ in range(height)]
        for y in range(fh):
            canvas[fy + y][fx:fx + fw] = part[y]
        frames.append((canvas, num * 1000 // (den or 100)))

    for kind, body in chunks(data):
        if kind == "IHDR":
            width, height, bits, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if colour != 3 or interlace != 0:
                raise Bad("not an indexed, non-interlaced picture")
        elif kind == "PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == "acTL":
            expected, plays = struct.unpack(">II", body)
            if plays != 1:
                raise Bad("the animation does not stop on its last frame")
        elif kind == "fcTL":
            finish()
            seq, fw, fh, fx, fy, num, den, dispose, blend = struct.unpack(">IIIIIHHBB", body)
            if seq != sequence:
                raise Bad("fcTL out of sequence")
            sequence += 1
            pending = ((fw, fh, fx, fy, num, den, dispose, blend), bytearray())
        elif kind == "IDAT":
            if expected is not None and (pending is None or frames):
                raise Bad("the first frame is not the default image")
            if pending is not None:
                pending[1].extend(body)
            still.extend(body)
        elif kind == "fdAT":
            (seq,) = struct.unpack(">I", body[:4])
            if seq != sequence or pending is None:
                raise Bad("fdAT out of sequence")
            sequence += 1
            pending[1].extend(body[4:])
    finish()
    if expected is None:
        frames = [(indices(zlib.decompress(bytes(still)), width, height, bits), 0)]
    elif expected != len(frames):
        raise Bad(f"acTL says {expected} frames, the file has {len(frames)}")
    for canvas, _ in frames:
        if any(i >= len(palette) for row in canvas for i in set(row)):
            raise Bad("a pixel's colour is not in the palette")
    return palette, frames


def main():
    replay, road_tool = sys.argv[1], sys.argv[2]
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for road, language in (("kHappyEnding", "fi"), ("kDeathInTheShaft", "en")):
            keys = os.path.join(work, road + ".keys")
            with open(keys, "wb") as f:
                f.write(subprocess.run([road_tool, road], check=True,
                                       capture_output=True).stdout)
            shots, movie = os.path.join(work, road), os.path.join(work, road + ".png")
            report = subprocess.run(
                [replay, "--language", language, "--trace", "--every", shots,
                 "--movie", movie, "--keys-file", keys],
                check=True, capture_output=True, text=True).stdout
            waits = [line for line in report.splitlines() if line.startswith("wait ")]
            palette, frames = read(movie)
            name = f"{road} in {language}"
            if len(frames) != len(waits) or not waits:
                print(f"FAIL {name}: {len(frames)} frames for {len(waits)} waits")
                failures += 1
                continue
            for number, (canvas, delay) in enumerate(frames, 1):
                screen_palette, screen = read(os.path.join(shots, f"{number:04d}.png"))
                if screen_palette != palette or canvas != screen[0][0]:
                    print(f"FAIL {name}: frame {number} is not the screen at wait {number}")
                    failures += 1
                    break
                if not MINIMUM_MS <= delay <= MAXIMUM_MS:
                    print(f"FAIL {name}: frame {number} is shown {delay} ms")
                    failures += 1
            delays = [delay for _, delay in frames]
            if delays[-1] != MAXIMUM_MS:
                print(f"FAIL {name}: the last frame is shown {delays[-1]} ms, not held")
                failures += 1
            if len(set(delays)) < 3:
                print(f"FAIL {name}: the frames are not timed by their text: {sorted(set(delays))}")
                failures += 1
            size = os.path.getsize(movie)
            print(f"{name}: {len(frames)} frames, {size} bytes, "
                  f"{sum(delays) / 1000:.0f} s, frames shown {min(delays)}..{max(delays)} ms")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
