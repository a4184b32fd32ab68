#!/usr/bin/env python3
"""Draws the styling stations' art under content/resources/Sprites: the pattern textures the
garment's layers print (Patterns/<name>.png), the shop and pattern-list icons of the same patterns
(Items/pattern_<name>.png), the decorations as stickers for the garment (Decorations/<name>.png),
and the trash icon (Icons/trash.png).

A pattern texture is not coloured: its red, green and blue say how much of a colour trio's first
(principal), second (light) and third (dark) colour a pixel prints, and its alpha where it prints at
all; the layer shader and the colour buttons put the trio in. Every pattern prints its ground, in
the light colour, so that its motif reads against it on a garment of any colour (one dyed in the
trio's own principal colour included), just as on its swatch. The motifs are flat colour: no
highlight or dark rim that would make a round motif read as a raised stud. Textures tile: their motifs repeat
four times across and down. The icons paint the same shapes in a trio of their own, so the list
shows what the garment gets.

Run it after changing a drawing: python3 tools/make_styling.py (names given as arguments redraw only
the drawings whose names contain one of them, e.g. python3 tools/make_styling.py waves).
Only the standard library is used (and tools/make_icons.py's shapes).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_icons import (INK, ROOT, WHITE, circle, decoration_icons, flower_shape, heart_shape, intersect,  # noqa: E402
                        leaf_shape, offset, paint, polygon, rgb, ring, rounded_rect, segment, star_shape, subtract,
                        tiled, triangle, union, write_png)

X, Y, Z = (1, 0, 0, 1), (0, 1, 0, 1), (0, 0, 1, 1)  # the trio's principal, light and dark colour
CELL = 0.25  # four motifs across a texture


def scaled(shape, k, cx=0.5, cy=0.5):
    # The shape drawn k times as large about (cx, cy).
    return lambda x, y: shape(cx + (x - cx) / k, cy + (y - cy) / k) * k


def band(period, lo, hi, along):
    # Bands across the plane: where frac(along(x, y) / period) lies in lo..hi (fractions of a period).
    def d(x, y):
        f = (along(x, y) / period) % 1.0
        mid, half = (lo + hi) / 2, (hi - lo) / 2
        return (abs(f - mid) - half) * period
    return d


def wave(x, y):
    return y + 0.018 * math.sin(2 * math.pi * x / 0.5)


def zigzag(x, y):
    # A triangle wave across: four teeth to a texture, so it tiles.
    f = (x / CELL) % 1.0
    return y + 0.05 * abs(2 * f - 1)


DIAMOND = polygon((0.5, 0.08), (0.92, 0.5), (0.5, 0.92), (0.08, 0.5))
PLUS = union(rounded_rect(0.38, 0.16, 0.62, 0.84, 0.06), rounded_rect(0.16, 0.38, 0.84, 0.62, 0.06))
DROP = union(circle(0.5, 0.60, 0.22), triangle((0.5, 0.14), (0.31, 0.50), (0.69, 0.50)))


def GROUND(x, y):
    return -1.0


# Each pattern: layers of (shape, channel), later on top; shapes in texture space, y down. A pattern
# that does not begin with a ground of its own gets the light colour's under it.
PATTERNS = {
    "dots": lambda: [
        (GROUND, Y),
        (tiled(circle(0.5, 0.5, 0.30), CELL, stagger=True), X),
        (tiled(circle(0.5, 0.5, 0.07), CELL, ox=CELL / 2, oy=CELL / 2, stagger=True), Z),
    ],
    "stripes": lambda: [
        (band(CELL, 0.00, 0.36, lambda x, y: x + y), X),
        (band(CELL, 0.48, 0.58, lambda x, y: x + y), Y),
        (band(CELL, 0.70, 0.78, lambda x, y: x + y), Z),
    ],
    "stars": lambda: [
        (tiled(offset(star_shape(0.40, 0.17), 0.04), CELL, stagger=True), Z),
        (tiled(star_shape(0.40, 0.17), CELL, stagger=True), X),
        (tiled(star_shape(0.16, 0.07), CELL, stagger=True), Y),
        (tiled(circle(0.5, 0.5, 0.05), CELL, ox=CELL / 2, oy=CELL / 2, stagger=True), Y),
    ],
    "hearts": lambda: [
        (tiled(offset(heart_shape(0.5, 0.45, 0.30), 0.04), CELL, stagger=True), Z),
        (tiled(heart_shape(0.5, 0.45, 0.30), CELL, stagger=True), X),
        (tiled(heart_shape(0.5, 0.45, 0.08), CELL, ox=CELL / 2, oy=CELL / 2, stagger=True), Z),
    ],
    # Gingham: a light ground, bands of the principal colour both ways, the dark where they cross.
    "checks": lambda: [
        (GROUND, Y),
        (band(CELL, 0.0, 0.5, lambda x, y: x), X),
        (band(CELL, 0.0, 0.5, lambda x, y: y), X),
        (intersect(band(CELL, 0.0, 0.5, lambda x, y: x), band(CELL, 0.0, 0.5, lambda x, y: y)), Z),
    ],
    "waves": lambda: [
        (band(CELL, 0.00, 0.30, wave), X),
        (band(CELL, 0.42, 0.52, wave), Y),
        (band(CELL, 0.64, 0.74, wave), Z),
    ],
    "leaves": lambda: [
        (tiled(offset(leaf_shape(0.5, 0.5, 0.42, 0.7), 0.035), CELL, stagger=True), Z),
        (tiled(leaf_shape(0.5, 0.5, 0.42, 0.7), CELL, stagger=True), X),
        (tiled(intersect(segment(0.30, 0.70, 0.70, 0.30, 0.018), leaf_shape(0.5, 0.5, 0.42, 0.7)), CELL,
               stagger=True), Z),
        (tiled(circle(0.5, 0.5, 0.06), CELL, ox=CELL / 2, oy=CELL / 2, stagger=True), Y),
    ],
    "zigzag": lambda: [
        (band(CELL, 0.00, 0.32, zigzag), X),
        (band(CELL, 0.46, 0.56, zigzag), Y),
        (band(CELL, 0.68, 0.78, zigzag), Z),
    ],
    "diamonds": lambda: [
        (tiled(offset(DIAMOND, 0.03), CELL), Z),
        (tiled(DIAMOND, CELL), X),
        (tiled(offset(DIAMOND, -0.26), CELL), Y),
        (tiled(circle(0.5, 0.5, 0.05), CELL, ox=CELL / 2, oy=CELL / 2), Y),
    ],
    "flowers": lambda: [
        (tiled(offset(flower_shape(0.5, 0.5, 0.36), 0.035), CELL, stagger=True), Z),
        (tiled(flower_shape(0.5, 0.5, 0.36), CELL, stagger=True), X),
        (tiled(circle(0.5, 0.5, 0.12), CELL, stagger=True), Y),
        (tiled(circle(0.5, 0.5, 0.05), CELL, ox=CELL / 2, oy=CELL / 2, stagger=True), X),
    ],
    "crosses": lambda: [
        (tiled(offset(PLUS, 0.04), CELL, stagger=True), Z),
        (tiled(PLUS, CELL, stagger=True), X),
        (tiled(circle(0.5, 0.5, 0.07), CELL, stagger=True), Y),
    ],
    # Fish scales: staggered rows of round-bottomed scales, the dark showing between them.
    "scales": lambda: [
        (GROUND, Z),
        (tiled(circle(0.5, 0.3, 0.56), CELL / 2, stagger=True), X),
        (tiled(intersect(ring(0.5, 0.3, 0.40, 0.07), lambda x, y: 0.3 - y), CELL / 2, stagger=True), Y),
    ],
    # Tartan: a light ground, wide bands of the principal colour one way, thin dark lines the other.
    "plaid": lambda: [
        (GROUND, Y),
        (band(CELL, 0.0, 0.34, lambda x, y: x), X),
        (band(CELL, 0.0, 0.34, lambda x, y: y), X),
        (band(CELL, 0.55, 0.62, lambda x, y: x), Z),
        (band(CELL, 0.55, 0.62, lambda x, y: y), Z),
        (band(CELL, 0.82, 0.85, lambda x, y: x + 0.0), Y),
    ],
    "drops": lambda: [
        (tiled(DROP, CELL, stagger=True), X),
        (tiled(circle(0.5, 0.5, 0.06), CELL, ox=CELL / 2, oy=CELL / 2, stagger=True), Z),
    ],
}

# The trio each icon is drawn in, and the fabric under it.
ICON_LOOKS = {
    "dots": (("3f86c9", "d6ecfb", "23507e"), "fdf6ea"),
    "stripes": (("e3393f", "fdc7bd", "8c1a24"), "fdf6ea"),
    "stars": (("ffc93d", "fff1bf", "b07a12"), "4d5fa8"),
    "hearts": (("e55b7a", "fbd3e0", "9c2a48"), "fdf6ea"),
    "checks": (("e8736f", "fff1d6", "9c3b38"), "fdf6ea"),
    "waves": (("2f8f86", "bfe9e1", "17514c"), "eef8f6"),
    "leaves": (("5aa35c", "e2f2cf", "2f6b35"), "fbf7ec"),
    "zigzag": (("f2913d", "ffe2c2", "9c4f17"), "fdf6ea"),
    "diamonds": (("7e5bc7", "e4d9fa", "412c73"), "fdf6ea"),
    "flowers": (("f77fa8", "ffe08a", "a8365e"), "eef8f6"),
    "crosses": (("e3393f", "fdf6ea", "8c1a24"), "fdf6ea"),
    "scales": (("2f8f86", "bfe9e1", "17514c"), "fdf6ea"),
    "plaid": (("3f66a3", "f4efe6", "8c1a24"), "fdf6ea"),
    "drops": (("4aa3df", "d6ecfb", "23507e"), "fdf6ea"),
}


def pattern_icon(layers, trio, fabric):
    # A swatch of fabric printed with two motifs' worth of the pattern, with a stitched hem.
    colours = {X: rgb(trio[0]), Y: rgb(trio[1]), Z: rgb(trio[2])}
    swatch = rounded_rect(0.10, 0.10, 0.90, 0.90, 0.16)

    def zoomed(shape):
        return lambda x, y: shape(x * 2 * CELL, y * 2 * CELL) / (2 * CELL)
    out = [(offset(swatch, 0.025), INK), (swatch, rgb(fabric))]
    out += [(intersect(swatch, zoomed(shape)), colours[channel]) for shape, channel in layers]
    out.append((intersect(swatch, lambda x, y: abs(swatch(x, y) + 0.05) - 0.008), (1, 1, 1, 0.7)))
    return out


def distance_to(shape, n=384):
    # The distance to a shape, outside it, from a chamfer distance transform of its inside sampled on
    # an n x n grid (growing the shape's own distance would stretch the sharp corners of shapes built
    # from triangles into spikes).
    inf = 1e9
    d = [0.0 if shape((i + 0.5) / n, (j + 0.5) / n) <= 0 else inf for j in range(n) for i in range(n)]
    # 5 x 5 chamfer weights (in cells): within a couple of per cent of the true distance.
    fwd = [(-1, 0, 1.0), (0, -1, 1.0), (-1, -1, 1.4142), (1, -1, 1.4142), (-2, -1, 2.2361), (-1, -2, 2.2361),
           (1, -2, 2.2361), (2, -1, 2.2361)]
    for passes in (fwd, [(-dx, -dy, w) for dx, dy, w in fwd]):
        rows = range(n) if passes is fwd else range(n - 1, -1, -1)
        cols = list(range(n)) if passes is fwd else list(range(n - 1, -1, -1))
        for j in rows:
            for i in cols:
                best = d[j * n + i]
                if best == 0.0:
                    continue
                for dx, dy, w in passes:
                    x, y = i + dx, j + dy
                    if 0 <= x < n and 0 <= y < n:
                        v = d[y * n + x] + w
                        if v < best:
                            best = v
                d[j * n + i] = best

    def at(x, y):
        fx, fy = min(max(x * n - 0.5, 0.0), n - 1.001), min(max(y * n - 0.5, 0.0), n - 1.001)
        i, j = int(fx), int(fy)
        tx, ty = fx - i, fy - j
        v = (d[j * n + i] * (1 - tx) * (1 - ty) + d[j * n + i + 1] * tx * (1 - ty) +
             d[(j + 1) * n + i] * (1 - tx) * ty + d[(j + 1) * n + i + 1] * tx * ty)
        return v / n
    return at


def sticker(layers):
    # A decoration as a die-cut sticker: the drawing a little smaller, on a white border with a soft
    # grey edge so it stands off the fabric it sits on.
    k = 0.82
    drawn = [(scaled(shape, k), colour) for shape, colour in layers]
    away = distance_to(drawn[0][0])
    return [(lambda x, y: away(x, y) - 0.069, rgb("b9aaa3", 0.55)), (lambda x, y: away(x, y) - 0.055, WHITE)] + drawn


def trash_icon():
    lid = union(rounded_rect(0.20, 0.22, 0.80, 0.30, 0.03), rounded_rect(0.40, 0.14, 0.60, 0.24, 0.03))
    body = rounded_rect(0.26, 0.33, 0.74, 0.88, 0.06)
    ribs = union(*[rounded_rect(x - 0.025, 0.42, x + 0.025, 0.79, 0.02) for x in (0.38, 0.50, 0.62)])
    return [(union(lid, subtract(body, ribs)), WHITE)]


def main():
    wanted = sys.argv[1:]

    def chosen(name):
        return not wanted or any(w in name for w in wanted)
    for name, drawn in PATTERNS.items():
        def make(drawn=drawn):
            layers = drawn()
            # The ground goes under a pattern that does not start with one of its own.
            return layers if layers[0][0] is GROUND else [(GROUND, Y)] + layers
        if chosen("Patterns/" + name):
            write_png(os.path.join(ROOT, "Patterns", name + ".png"), 256, 256, paint(256, make(), ss=3))
            print("wrote Patterns/" + name)
        if chosen("Items/pattern_" + name):
            trio, fabric = ICON_LOOKS[name]
            write_png(os.path.join(ROOT, "Items", "pattern_" + name + ".png"), 128, 128,
                      paint(128, pattern_icon(make(), trio, fabric)))
            print("wrote Items/pattern_" + name)
    for name, layers in decoration_icons().items():
        if chosen("Decorations/" + name):
            write_png(os.path.join(ROOT, "Decorations", name + ".png"), 256, 256, paint(256, sticker(layers), ss=3))
            print("wrote Decorations/" + name)
    if chosen("Icons/trash"):
        write_png(os.path.join(ROOT, "Icons", "trash.png"), 96, 96, paint(96, trash_icon()))
        print("wrote Icons/trash")


if __name__ == "__main__":
    main()
