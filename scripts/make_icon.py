#!/usr/bin/env python3
"""Draws the program icon and writes resources/ordwell.ico.

The picture: a sheet of paper with a folded corner and four coloured lines of
growing length, the tidied config. Six images: 16x16 and 32x32 in 16 colours,
32x32 and 16x16 in 256 colours (with a shadow and shading), and for today's
displays 48x48 and 256x256 in true colour with alpha (smooth edges and a
see-through shadow; the largest stored as PNG, as Windows expects it).

Usage: make_icon.py [output.ico]   (default: resources/ordwell.ico)
"""
import os
import struct
import sys
import zlib

# The 16 colours of the standard VGA palette; the 4-bit images use them as is.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# The 8-bit palette: VGA first, then grey and colour ramps for shading.
PALETTE_256 = list(VGA)
for i in range(64):
    g = 96 + i * 159 // 63
    PALETTE_256.append((g, g, g))
for base in ((200, 40, 40), (40, 150, 60), (40, 80, 200), (230, 160, 20)):
    for i in range(32):
        f = 0.55 + 0.45 * i / 31
        PALETTE_256.append(tuple(min(255, int(c * f + 40 * (1 - f))) for c in base))
while len(PALETTE_256) < 256:
    PALETTE_256.append((0, 0, 0))

LINE_COLOURS_16 = [(255, 0, 0), (0, 128, 0), (0, 0, 255), (128, 0, 128)]
LINE_COLOURS_256 = [(200, 40, 40), (40, 150, 60), (40, 80, 200), (230, 160, 20)]


def draw(size, rich):
    """Returns rows (top first) of RGB tuples, None where transparent."""
    s = size / 32.0
    img = [[None] * size for _ in range(size)]
    left, right = int(round(5 * s)), int(round(26 * s)) - 1
    top, bottom = int(round(2 * s)), int(round(30 * s)) - 1
    fold = max(3, int(round(7 * s)))
    # Lines one pixel wide up to the classic sizes; the large drawings behind
    # the smooth images keep them as heavy as the picture.
    ew = 1 if size <= 32 else max(1, int(round(0.75 * s)))
    # Shadow first (only in the rich images).
    if rich:
        for y in range(top + 1, bottom + 2):
            for x in range(left + 1, right + 2):
                if y < size and x < size:
                    img[y][x] = (110, 110, 110)
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            # Cut the folded corner off the sheet.
            if x - (right - fold) > y - top:
                if img[y][x] is not None and not rich:
                    img[y][x] = None
                continue
            edge = (min(x - left, right - x, y - top, bottom - y) < ew or
                    abs(x - (right - fold) - (y - top)) < ew)
            if edge:
                img[y][x] = (0, 0, 0)
            elif rich:
                shade = 255 - int(40 * (x - left) / max(1, right - left))
                img[y][x] = (shade, shade, shade)
            else:
                img[y][x] = (255, 255, 255)
    # The folded flap.
    for y in range(top, top + fold + 1):
        for x in range(right - fold, right + 1):
            dx, dy = x - (right - fold), y - top
            if dx <= dy:
                on_edge = (x - (right - fold) < ew or top + fold - y < ew or
                           abs(dx - dy) < ew)
                img[y][x] = (0, 0, 0) if on_edge else ((192, 192, 192) if not rich else (205, 205, 215))
    # Four lines of growing length: the sorted entries.
    colours = LINE_COLOURS_256 if rich else LINE_COLOURS_16
    first_y = top + fold + max(2, int(round(3 * s)))
    step = max(2, int(round(5 * s)))
    thick = 1 if size <= 16 else 2 if size <= 32 else int(round(1.5 * s))
    for i, colour in enumerate(colours):
        y0 = first_y + i * step
        length = int(round((7 + 3 * i) * s))
        x0 = left + max(2, int(round(3 * s)))
        for y in range(y0, min(y0 + thick, bottom)):
            for x in range(x0, min(x0 + length, right - 1)):
                img[y][x] = colour
    return img


def nearest(palette, rgb):
    best, best_d = 0, None
    for i, p in enumerate(palette):
        d = sum((a - b) ** 2 for a, b in zip(p, rgb))
        if best_d is None or d < best_d:
            best, best_d = i, d
    return best


def bmp_image(size, bits):
    rich = bits == 8
    palette = PALETTE_256 if rich else VGA
    img = draw(size, rich)
    colours = 1 << bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, bits, 0, 0, 0, 0, colours, 0)
    pal = b''.join(struct.pack('BBBB', b, g, r, 0) for (r, g, b) in palette[:colours])
    xor_rows = []
    and_rows = []
    for row in reversed(img):  # bitmaps are stored bottom-up
        idx = [0 if p is None else nearest(palette, p) for p in row]
        if bits == 4:
            raw = bytes((idx[i] << 4) | idx[i + 1] for i in range(0, size, 2))
        else:
            raw = bytes(idx)
        raw += b'\0' * ((-len(raw)) % 4)
        xor_rows.append(raw)
        mask_bits = 0
        for p in row:
            mask_bits = (mask_bits << 1) | (1 if p is None else 0)
        mask = mask_bits.to_bytes(size // 8, 'big')
        mask += b'\0' * ((-len(mask)) % 4)
        and_rows.append(mask)
    return header + pal + b''.join(xor_rows) + b''.join(and_rows)


# The rich picture's shadow colour; in the images with alpha it becomes a
# see-through black.
SHADOW = (110, 110, 110)
SHADOW_ALPHA = 0.35
# Each pixel of an image with alpha averages SUPERSAMPLE x SUPERSAMPLE
# pixels of a larger drawing: smooth edges.
SUPERSAMPLE = 4


def rgba_pixels(size):
    """Rows (top first) of (r, g, b, a) for an image with alpha."""
    big = draw(size * SUPERSAMPLE, True)
    rows = []
    n = SUPERSAMPLE * SUPERSAMPLE
    for y in range(size):
        row = []
        for x in range(size):
            r = g = b = 0.0
            a = 0.0
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    p = big[y * SUPERSAMPLE + sy][x * SUPERSAMPLE + sx]
                    if p is None:
                        continue
                    if p == SHADOW:
                        w = SHADOW_ALPHA
                        p = (0, 0, 0)
                    else:
                        w = 1.0
                    r += p[0] * w
                    g += p[1] * w
                    b += p[2] * w
                    a += w
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((int(round(r / a)), int(round(g / a)), int(round(b / a)),
                            int(round(255 * a / n))))
        rows.append(row)
    return rows


def bmp_alpha_image(size):
    """A 32-bit image: BGRA rows bottom-up, then an AND mask of the clear pixels."""
    rows = rgba_pixels(size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b''.join(bytes(v for (r, g, b, a) in row for v in (b, g, r, a)) for row in reversed(rows))
    and_rows = []
    for row in reversed(rows):
        bits = 0
        for (_, _, _, a) in row:
            bits = (bits << 1) | (1 if a == 0 else 0)
        mask = bits.to_bytes((size + 7) // 8, 'big')
        mask += b'\0' * ((-len(mask)) % 4)
        and_rows.append(mask)
    return header + xor + b''.join(and_rows)


def png_image(size):
    rows = rgba_pixels(size)
    raw = b''.join(b'\0' + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, body):
        return (struct.pack('>I', len(body)) + kind + body +
                struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF))

    return (b'\x89PNG\r\n\x1a\n' +
            chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'resources', 'ordwell.ico')
    images = [(16, 4), (32, 4), (32, 8), (16, 8), (48, 32), (256, 32)]
    blobs = []
    for size, bits in images:
        if bits < 32:
            blobs.append(bmp_image(size, bits))
        elif size < 256:
            blobs.append(bmp_alpha_image(size))
        else:
            blobs.append(png_image(size))
    data = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for (size, bits), blob in zip(images, blobs):
        colour_count = 16 if bits == 4 else 0
        side = size if size < 256 else 0  # 0 stands for 256
        data += struct.pack('<BBBBHHII', side, side, colour_count, 0, 1, bits, len(blob), offset)
        offset += len(blob)
    data += b''.join(blobs)
    with open(out, 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main()
