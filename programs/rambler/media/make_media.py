#!/usr/bin/env python3
"""Writes rambler's media: a tower model (3DS), a badge texture (24-bit TGA)
and the landscape's height and colour maps (24-bit BMP). Run it in this
folder to make them again; the files it writes are committed."""
import math
import struct

SIDE = 64  # map pixels a side


def chunk(chunk_id, body):
    return struct.pack('<HI', chunk_id, len(body) + 6) + body


def tower():
    # A square tower of 10 x 30 x 10 with a pyramid roof, standing on y = 0.
    half, top, peak = 5.0, 30.0, 40.0
    ring = [(-half, half), (half, half), (half, -half), (-half, -half)]
    vertices = [(x, 0.0, z) for x, z in ring] + [(x, top, z) for x, z in ring] + [(0.0, peak, 0.0)]
    faces = []
    for i in range(4):
        j = (i + 1) % 4
        faces += [(i, j, 4 + j), (i, 4 + j, 4 + i), (4 + i, 4 + j, 8)]
    faces += [(0, 2, 1), (0, 3, 2)]
    points = struct.pack('<H', len(vertices)) + b''.join(struct.pack('<3f', *v) for v in vertices)
    triangles = struct.pack('<H', len(faces)) + b''.join(struct.pack('<4H', *f, 0) for f in faces)
    mesh = chunk(0x4100, chunk(0x4110, points) + chunk(0x4120, triangles))
    return chunk(0x4D4D, chunk(0x3D3D, chunk(0x4000, b'tower\0' + mesh)))


def tga(width, height, pixel):
    header = struct.pack('<BBBHHBHHHHBB', 0, 0, 2, 0, 0, 0, 0, 0, width, height, 24, 0)
    rows = []
    for y in range(height - 1, -1, -1):  # stored bottom-up
        rows.append(b''.join(bytes(reversed(pixel(x, y))) for x in range(width)))
    return header + b''.join(rows)


def badge(x, y):
    # A compass rose: a gold ring on dark blue with a red north needle.
    dx, dy = x - 31.5, y - 31.5
    r = math.hypot(dx, dy)
    if abs(dx) < 4 - abs(dy) / 8 and dy < 0 and r < 26:
        return (220, 40, 40)
    if abs(dx) < 4 - abs(dy) / 8 and r < 26:
        return (235, 235, 235)
    if 24 <= r < 30:
        return (230, 180, 40)
    return (20, 30, 70)


def bmp(pixel):
    stride = (3 * SIDE + 3) & ~3
    rows = []
    for y in range(SIDE - 1, -1, -1):  # stored bottom-up
        row = b''.join(bytes(reversed(pixel(x, y))) for x in range(SIDE))
        rows.append(row + b'\0' * (stride - len(row)))
    data = b''.join(rows)
    info = struct.pack('<IiiHHIIiiII', 40, SIDE, SIDE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54) + info + data


def ground(x, y):
    # Rolling hills around a flat plateau in the middle where the tower stands.
    d = math.hypot(x - 32, y - 32)
    hills = 0.5 + 0.25 * math.sin(x / 5.0) * math.cos(y / 7.0) + 0.15 * math.sin((x + y) / 9.0)
    level = 0.25 if d < 6 else 0.25 + (hills - 0.25) * min(1.0, (d - 6) / 6)
    return max(0.0, min(1.0, level))


def heights(x, y):
    v = round(255 * ground(x, y))
    return (v, v, v)


def colours(x, y):
    g = ground(x, y)
    if math.hypot(x - 32, y - 32) < 6:
        return (150, 130, 90)  # the plateau's beaten earth
    return (round(40 + 90 * g), round(110 + 100 * g), round(40 + 30 * g))


if __name__ == '__main__':
    with open('tower.3ds', 'wb') as f:
        f.write(tower())
    with open('badge.tga', 'wb') as f:
        f.write(tga(64, 64, badge))
    with open('heights.bmp', 'wb') as f:
        f.write(bmp(heights))
    with open('colours.bmp', 'wb') as f:
        f.write(bmp(colours))
