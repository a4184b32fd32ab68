#!/usr/bin/env python3
"""Draws the game's interface icons and shapes, the shop's item icons (the patterns' come from
tools/make_styling.py, with the pattern textures), the garments' icons and the notification icons as
PNG files under content/resources/Sprites, and the browser page's home-screen icons under web/icons.

A garment's icon is drawn from its data rather than by hand: for each Clothes/*.json, its shape's
outline (Shapes/<X>.json; a garment naming no shape is the T-shirt), filled with its MainColor under
a rim of its DarkColor, with the hems, seams and buttons of its detail map, written to the path its
unlock element's "icon" names. Adding a garment's data and running this draws its icon.

Everything is drawn from signed-distance shapes with 4x4 supersampling, so the edges are soft at
any size. Run it again after changing a shape: python3 tools/make_icons.py
(names given as arguments redraw only the drawings whose names contain one of them, for example
python3 tools/make_icons.py deco_bow).
Only the standard library is used.
"""
import json
import math
import os
import struct
import sys
import zlib

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "resources")
ROOT = os.path.join(CONTENT, "Sprites")
WEB_ICONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "icons")


def write_png(path, w, h, rgba):
    raw = b"".join(b"\x00" + bytes(rgba[y * w * 4:(y + 1) * w * 4]) for y in range(h))

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# ---- shapes: each returns a signed distance (negative inside), coordinates in 0..1, y down ----
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def rounded_rect(x0, y0, x1, y1, r):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def segment(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def triangle(a, b, c):
    # Inside when on the inner side of all three edges (a conservative distance).
    pts = [a, b, c]
    area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    sign = 1 if area > 0 else -1

    def d(x, y):
        worst = -1e9
        for i in range(3):
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % 3]
            ex, ey = x1 - x0, y1 - y0
            n = math.hypot(ex, ey)
            worst = max(worst, -sign * (ex * (y - y0) - ey * (x - x0)) / n)
        return worst
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def polygon(*pts):
    # A convex polygon as the intersection of its edges' half-planes (corners in either turn).
    area = sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
               for i in range(len(pts)))
    sign = 1 if area > 0 else -1

    def d(x, y):
        worst = -1e9
        for i in range(len(pts)):
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
            ex, ey = x1 - x0, y1 - y0
            worst = max(worst, -sign * (ex * (y - y0) - ey * (x - x0)) / math.hypot(ex, ey))
        return worst
    return d


def tiled(shape, cell, ox=0.0, oy=0.0, stagger=False):
    # Repeats a shape drawn in a 0..1 cell over the plane, cells `cell` wide; staggered rows shift
    # by half a cell.
    def d(x, y):
        row = math.floor((y - oy) / cell)
        sx = (x - ox) / cell + (0.5 if stagger and row % 2 else 0.0)
        fx, fy = sx - math.floor(sx), (y - oy) / cell - row
        return shape(fx, fy) * cell
    return d


def offset(shape, amount):
    # Grows (positive) or shrinks a shape: its outline, or a rim around it.
    return lambda x, y: shape(x, y) - amount


# ---- painting: layers of (shape, colour), later layers on top ----
def paint(size, layers, ss=4):
    px = bytearray(size * size * 4)
    for j in range(size):
        for i in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sj in range(ss):
                for si in range(ss):
                    x, y = (i + (si + 0.5) / ss) / size, (j + (sj + 0.5) / ss) / size
                    col = (0.0, 0.0, 0.0, 0.0)
                    for shape, c in layers:
                        if shape(x, y) <= 0:
                            if callable(c):
                                c = c(x, y)
                            a = c[3]
                            col = tuple(c[k] * a + col[k] * (1 - a) for k in range(3)) + (a + col[3] * (1 - a),)
                    for k in range(4):
                        acc[k] += col[k]
            n = ss * ss
            a = acc[3] / n
            for k in range(3):
                # Store straight (not premultiplied) colour.
                px[(j * size + i) * 4 + k] = int(round(255 * (acc[k] / n / a if a > 0 else 0)))
            px[(j * size + i) * 4 + 3] = int(round(255 * a))
    return px


def rgb(h, a=1.0):
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, a)


GOLD, GOLD_DARK, WHITE, INK = rgb("ffcc4d"), rgb("e8a317"), rgb("ffffff"), rgb("4d3330")
GREEN, CORAL, SKIN, WOOD, WOOD_DARK = rgb("5cc26b"), rgb("f77370"), rgb("fcd1b0"), rgb("cc9466"), rgb("9e6b4a")


def icons():
    out = {}
    out["Icons/coin"] = [(circle(0.5, 0.5, 0.46), GOLD_DARK), (circle(0.5, 0.5, 0.38), GOLD),
                         (rounded_rect(0.44, 0.26, 0.56, 0.74, 0.05), GOLD_DARK)]
    key = union(ring(0.33, 0.33, 0.17, 0.11), segment(0.45, 0.45, 0.82, 0.82, 0.055),
                segment(0.62, 0.62, 0.72, 0.52, 0.05), segment(0.74, 0.74, 0.84, 0.64, 0.05))
    out["Icons/key"] = [(key, GOLD_DARK), (lambda x, y: key(x, y) + 0.025, GOLD)]
    out["Icons/key_empty"] = [(key, (1, 1, 1, 0.45))]
    tick = union(segment(0.24, 0.52, 0.42, 0.70, 0.075), segment(0.42, 0.70, 0.78, 0.32, 0.075))
    out["Icons/tick"] = [(tick, WHITE)]
    hand = union(rounded_rect(0.30, 0.45, 0.78, 0.92, 0.14),      # palm
                 rounded_rect(0.40, 0.06, 0.54, 0.62, 0.07),      # pointing finger
                 rounded_rect(0.54, 0.36, 0.67, 0.62, 0.065),
                 rounded_rect(0.66, 0.40, 0.79, 0.64, 0.065),
                 segment(0.30, 0.62, 0.18, 0.50, 0.07))           # thumb
    out["Icons/hand"] = [(lambda x, y: hand(x, y) - 0.03, INK), (hand, SKIN)]
    chest = rounded_rect(0.12, 0.40, 0.88, 0.88, 0.06)
    lid = rounded_rect(0.12, 0.18, 0.88, 0.44, 0.12)
    out["Icons/chest_closed"] = [(union(chest, lid), WOOD_DARK), (rounded_rect(0.17, 0.46, 0.83, 0.83, 0.04), WOOD),
                                 (rounded_rect(0.17, 0.23, 0.83, 0.40, 0.08), WOOD),
                                 (rounded_rect(0.44, 0.36, 0.56, 0.54, 0.03), GOLD)]
    out["Icons/chest_open"] = [(union(chest, rounded_rect(0.12, 0.04, 0.88, 0.22, 0.08)), WOOD_DARK),
                               (rounded_rect(0.17, 0.46, 0.83, 0.83, 0.04), WOOD),
                               (rounded_rect(0.20, 0.36, 0.80, 0.46, 0.03), GOLD)]
    # A circular arrow: a ring open at the top left, with a head where it opens.
    arrow = subtract(ring(0.5, 0.5, 0.28, 0.11), lambda x, y: max(x - 0.5, y - 0.5))
    head = triangle((0.5, 0.06), (0.5, 0.38), (0.32, 0.22))
    out["Icons/replay"] = [(union(arrow, head), WHITE)]
    out["Icons/gear"] = [(subtract(union(circle(0.5, 0.5, 0.3),
                                         *[segment(0.5, 0.5, 0.5 + 0.4 * math.cos(a * math.pi / 4),
                                                   0.5 + 0.4 * math.sin(a * math.pi / 4), 0.07) for a in range(8)]),
                                   circle(0.5, 0.5, 0.13)), WHITE)]
    out["Icons/star"] = [(star_shape(0.48, 0.22), GOLD_DARK), (star_shape(0.39, 0.18), GOLD)]
    return out


def star_shape(outer, inner, cx=0.5, cy=0.53):
    # A five-pointed star as a union of triangles: each point, and the pentagon at its heart.
    def at(r, k):
        a = -math.pi / 2 + k * math.pi / 5
        return (cx + r * math.cos(a), cy + r * math.sin(a))
    parts = []
    for i in range(5):
        parts.append(triangle(at(outer, 2 * i), at(inner, 2 * i - 1), at(inner, 2 * i + 1)))
        parts.append(triangle((cx, cy), at(inner, 2 * i - 1), at(inner, 2 * i + 1)))
    return union(*parts)


def heart_shape(cx, cy, r):
    # Two lobes and a point: r is about half the heart's width.
    return union(circle(cx - 0.48 * r, cy - 0.2 * r, 0.55 * r), circle(cx + 0.48 * r, cy - 0.2 * r, 0.55 * r),
                 triangle((cx - 0.98 * r, cy + 0.02 * r), (cx + 0.98 * r, cy + 0.02 * r), (cx, cy + 1.05 * r)))


def flower_shape(cx, cy, r, petals=5):
    parts = [circle(cx + 0.55 * r * math.cos(2 * math.pi * k / petals - math.pi / 2),
                    cy + 0.55 * r * math.sin(2 * math.pi * k / petals - math.pi / 2), 0.45 * r) for k in range(petals)]
    return union(*parts)


def leaf_shape(cx, cy, r, turn=0.6):
    # Where two circles overlap: a pointed leaf, turned `turn` radians.
    c, s_ = math.cos(turn), math.sin(turn)
    nx, ny = -s_ * 0.45 * r, c * 0.45 * r
    return intersect(circle(cx + nx, cy + ny, 0.8 * r), circle(cx - nx, cy - ny, 0.8 * r))


def iron_shape():
    # An iron in profile, nose to the left: the body, the loop of the handle, the sole.
    body = union(triangle((0.08, 0.74), (0.46, 0.44), (0.46, 0.74)), rounded_rect(0.40, 0.44, 0.90, 0.74, 0.07))
    handle = subtract(rounded_rect(0.36, 0.18, 0.86, 0.52, 0.12), rounded_rect(0.46, 0.27, 0.77, 0.47, 0.05))
    sole = rounded_rect(0.06, 0.72, 0.92, 0.82, 0.04)
    return body, handle, sole


IRON_LOOKS = {
    # name: (body, handle, extra)
    "iron_classic": (rgb("6fa8dc"), rgb("3d6e99"), None),
    "iron_mint": (rgb("6cd1b2"), rgb("3b917a"), None),
    "iron_sunny": (rgb("ffcc4d"), rgb("e8a317"), None),
    "iron_berry": (rgb("c06cc9"), rgb("7e3a8a"), None),
    "iron_steam": (rgb("f2f2f2"), rgb("9aa5b1"), "steam"),
    "iron_retro": (rgb("e55b4d"), rgb("8c2f27"), "stripe"),
    # The shop's later irons: each a colour of its own, some with a mark on the body.
    "iron_ocean": (rgb("2f7fb8"), rgb("1d4f75"), None),
    "iron_rose": (rgb("f29bb2"), rgb("b35776"), "heart"),
    "iron_forest": (rgb("4f9a5a"), rgb("2d6236"), None),
    "iron_midnight": (rgb("3a3f73"), rgb("1f2247"), "star"),
    "iron_peach": (rgb("ffb38a"), rgb("d07a4c"), None),
    "iron_lilac": (rgb("b9a3e3"), rgb("7c66a8"), "dots"),
    "iron_cocoa": (rgb("9a6a4f"), rgb("5e3b2a"), None),
    "iron_lime": (rgb("b5d957"), rgb("7a9b2a"), "band"),
    "iron_coral": (rgb("f77370"), rgb("c9504d"), "dots"),
    "iron_denim": (rgb("5b86c9"), rgb("3f66a3"), "stripe"),
    "iron_pearl": (rgb("f4efe6"), rgb("b7aa99"), "band"),
    "iron_gold": (rgb("e8b53a"), rgb("a8761b"), "star"),
}


def iron_icon(body_col, handle_col, extra):
    body, handle, sole = iron_shape()
    chrome, chrome_dark = rgb("d9dee4"), rgb("8f98a3")
    layers = [(offset(union(body, handle, sole), 0.025), INK), (handle, handle_col), (sole, chrome_dark),
              (offset(sole, -0.02), chrome), (body, body_col),
              (circle(0.70, 0.60, 0.06), (1, 1, 1, 0.85)), (circle(0.70, 0.60, 0.03), handle_col)]
    if extra == "stripe":
        layers.insert(5, (intersect(body, rounded_rect(0.0, 0.52, 1.0, 0.57, 0.0)), rgb("f7f1e3")))
    if extra == "band":
        layers.insert(5, (intersect(body, rounded_rect(0.0, 0.64, 1.0, 1.0, 0.0)), (1, 1, 1, 0.55)))
    if extra == "dots":
        dots = union(*[circle(x, y, 0.028) for x, y in ((0.30, 0.66), (0.42, 0.56), (0.52, 0.67), (0.60, 0.53),
                                                         (0.82, 0.52), (0.84, 0.67))])
        layers.append((intersect(body, dots), (1, 1, 1, 0.8)))
    if extra == "star":
        layers.append((star_shape(0.09, 0.04, 0.47, 0.60), rgb("ffe08a")))
    if extra == "heart":
        layers.append((heart_shape(0.47, 0.60, 0.08), rgb("e55b7a")))
    if extra == "steam":
        puffs = union(circle(0.16, 0.52, 0.05), circle(0.22, 0.40, 0.06), circle(0.16, 0.27, 0.05),
                      circle(0.24, 0.16, 0.045))
        layers.append((offset(puffs, 0.02), rgb("9aa5b1", 0.8)))
        layers.append((puffs, WHITE))
    return layers


def decoration_icons():
    out = {}
    petals = flower_shape(0.5, 0.5, 0.40)
    out["deco_flower"] = [(offset(petals, 0.025), INK), (petals, rgb("f77fa8")), (circle(0.5, 0.5, 0.15), GOLD),
                          (circle(0.46, 0.46, 0.05), (1, 1, 1, 0.6))]
    out["deco_star"] = [(offset(star_shape(0.44, 0.2), 0.025), INK), (star_shape(0.44, 0.2), GOLD),
                        (star_shape(0.30, 0.13), rgb("ffe08a"))]
    heart = heart_shape(0.5, 0.46, 0.38)
    out["deco_heart"] = [(offset(heart, 0.025), INK), (heart, CORAL), (circle(0.36, 0.36, 0.06), (1, 1, 1, 0.55))]
    loops = union(triangle((0.5, 0.5), (0.10, 0.24), (0.10, 0.76)), triangle((0.5, 0.5), (0.90, 0.24), (0.90, 0.76)))
    loops = offset(loops, 0.04)
    tails = union(triangle((0.46, 0.52), (0.30, 0.90), (0.42, 0.92)), triangle((0.54, 0.52), (0.70, 0.90), (0.58, 0.92)))
    knot = rounded_rect(0.40, 0.38, 0.60, 0.62, 0.07)
    out["deco_bow"] = [(offset(union(loops, tails, knot), 0.025), INK), (tails, rgb("4aa3df")), (loops, rgb("6fbff0")),
                       (knot, rgb("3a8cc4"))]
    crown = union(rounded_rect(0.16, 0.56, 0.84, 0.80, 0.04),
                  polygon((0.16, 0.60), (0.16, 0.28), (0.34, 0.50)),
                  polygon((0.34, 0.58), (0.50, 0.20), (0.66, 0.58)),
                  polygon((0.66, 0.50), (0.84, 0.28), (0.84, 0.60)))
    out.update(more_decoration_icons())
    out["deco_crown"] = [(offset(crown, 0.025), INK), (crown, GOLD), (rounded_rect(0.16, 0.66, 0.84, 0.72, 0.0), GOLD_DARK),
                         (circle(0.16, 0.26, 0.05), CORAL), (circle(0.50, 0.18, 0.055), rgb("6fbff0")),
                         (circle(0.84, 0.26, 0.05), CORAL)]
    return out


def more_decoration_icons():
    # The stickers the shop adds to the first five.
    out = {}
    moon = subtract(circle(0.50, 0.50, 0.38), circle(0.66, 0.40, 0.32))
    out["deco_moon"] = [(offset(moon, 0.025), INK), (moon, rgb("ffe08a")), (circle(0.30, 0.56, 0.04), GOLD),
                        (circle(0.40, 0.74, 0.03), GOLD)]
    cloud = union(circle(0.34, 0.56, 0.16), circle(0.52, 0.44, 0.20), circle(0.70, 0.56, 0.15),
                  rounded_rect(0.20, 0.52, 0.84, 0.72, 0.10))
    out["deco_cloud"] = [(offset(cloud, 0.025), INK), (cloud, rgb("e9f4fc")), (circle(0.46, 0.40, 0.06), WHITE)]
    holes = union(*[circle(0.5 + dx, 0.5 + dy, 0.045) for dx in (-0.08, 0.08) for dy in (-0.08, 0.08)])
    out["deco_button"] = [(offset(circle(0.5, 0.5, 0.38), 0.025), INK), (circle(0.5, 0.5, 0.38), rgb("6fbff0")),
                          (ring(0.5, 0.5, 0.29, 0.035), rgb("3a8cc4")), (holes, INK)]
    stems = union(segment(0.36, 0.62, 0.52, 0.20, 0.025), segment(0.66, 0.62, 0.52, 0.20, 0.025))
    cherry_leaf = leaf_shape(0.62, 0.20, 0.14, 1.9)
    cherries = union(circle(0.34, 0.68, 0.17), circle(0.66, 0.68, 0.17))
    out["deco_cherry"] = [(offset(union(stems, cherries, cherry_leaf), 0.025), INK), (stems, rgb("6b8f3a")),
                          (cherry_leaf, GREEN), (cherries, rgb("d8343e")), (circle(0.29, 0.62, 0.04), (1, 1, 1, 0.6)),
                          (circle(0.61, 0.62, 0.04), (1, 1, 1, 0.6))]
    rays = union(*[segment(0.5 + 0.27 * math.cos(k * math.pi / 4), 0.5 + 0.27 * math.sin(k * math.pi / 4),
                           0.5 + 0.40 * math.cos(k * math.pi / 4), 0.5 + 0.40 * math.sin(k * math.pi / 4), 0.05)
                   for k in range(8)])
    out["deco_sun"] = [(offset(union(rays, circle(0.5, 0.5, 0.24)), 0.025), INK), (rays, rgb("ffa33d")),
                       (circle(0.5, 0.5, 0.24), GOLD), (circle(0.42, 0.44, 0.05), (1, 1, 1, 0.55))]
    big_leaf = leaf_shape(0.5, 0.5, 0.44, 0.78)
    vein = intersect(segment(0.24, 0.76, 0.76, 0.24, 0.018), big_leaf)
    stalk = segment(0.16, 0.84, 0.30, 0.70, 0.025)
    out["deco_leaf"] = [(offset(union(big_leaf, stalk), 0.025), INK), (big_leaf, GREEN), (vein, rgb("2f6b35")),
                        (stalk, rgb("2f6b35"))]
    bolt = union(polygon((0.56, 0.08), (0.24, 0.56), (0.50, 0.56)), polygon((0.50, 0.44), (0.76, 0.44), (0.44, 0.92)),
                 polygon((0.38, 0.44), (0.62, 0.44), (0.56, 0.56), (0.32, 0.56)))
    out["deco_bolt"] = [(offset(bolt, 0.025), INK), (bolt, GOLD)]
    wings = union(circle(0.30, 0.36, 0.17), circle(0.70, 0.36, 0.17), circle(0.33, 0.66, 0.13),
                  circle(0.67, 0.66, 0.13))
    body = rounded_rect(0.46, 0.26, 0.54, 0.80, 0.04)
    feelers = union(segment(0.48, 0.28, 0.40, 0.14, 0.015), segment(0.52, 0.28, 0.60, 0.14, 0.015))
    out["deco_butterfly"] = [(offset(union(wings, body, feelers), 0.025), INK), (wings, rgb("c06cc9")),
                             (circle(0.30, 0.36, 0.07), rgb("f2c9f5")), (circle(0.70, 0.36, 0.07), rgb("f2c9f5")),
                             (body, INK), (feelers, INK)]
    def arc(r):
        return intersect(subtract(circle(0.5, 0.66, r), circle(0.5, 0.66, 0.10)), lambda x, y: y - 0.66)
    arcs = [(0.40, "e3393f"), (0.33, "ffa33d"), (0.26, "ffcc4d"), (0.19, "5cc26b"), (0.14, "4aa3df")]
    out["deco_rainbow"] = [(offset(arc(0.40), 0.025), INK)] + [(arc(r), rgb(c)) for r, c in arcs]
    spool = union(rounded_rect(0.24, 0.14, 0.76, 0.26, 0.04), rounded_rect(0.24, 0.74, 0.76, 0.86, 0.04),
                  rounded_rect(0.32, 0.24, 0.68, 0.76, 0.02))
    thread = rounded_rect(0.32, 0.28, 0.68, 0.72, 0.02)
    turns = intersect(thread, tiled(rounded_rect(0.0, 0.40, 1.0, 0.60, 0.0), 0.07))
    out["deco_spool"] = [(offset(spool, 0.025), INK), (spool, WOOD), (thread, CORAL), (turns, rgb("c9504d")),
                         (segment(0.68, 0.60, 0.84, 0.80, 0.015), CORAL)]
    return out


def thimble_shape():
    # A thimble: a dome on a band.
    dome = union(circle(0.5, 0.40, 0.26), rounded_rect(0.24, 0.40, 0.76, 0.78, 0.04))
    return dome, rounded_rect(0.18, 0.72, 0.82, 0.86, 0.05)


def more_icons():
    # The shop, settings and notification icons.
    out = {}
    cross = union(segment(0.26, 0.26, 0.74, 0.74, 0.08), segment(0.74, 0.26, 0.26, 0.74, 0.08))
    out["Icons/close"] = [(cross, WHITE)]
    out["Icons/arrow_left"] = [(union(segment(0.62, 0.20, 0.34, 0.50, 0.085), segment(0.34, 0.50, 0.62, 0.80, 0.085)), WHITE)]
    out["Icons/arrow_right"] = [(union(segment(0.38, 0.20, 0.66, 0.50, 0.085), segment(0.66, 0.50, 0.38, 0.80, 0.085)), WHITE)]
    shackle = intersect(ring(0.5, 0.40, 0.17, 0.08), lambda x, y: y - 0.42)
    shackle = union(shackle, segment(0.33, 0.40, 0.33, 0.50, 0.04), segment(0.67, 0.40, 0.67, 0.50, 0.04))
    body = rounded_rect(0.24, 0.46, 0.76, 0.86, 0.07)
    out["Icons/padlock"] = [(offset(union(shackle, body), 0.03), INK), (shackle, rgb("c9ced6")), (body, GOLD),
                         (circle(0.5, 0.62, 0.055), GOLD_DARK), (segment(0.5, 0.62, 0.5, 0.74, 0.025), GOLD_DARK)]
    out["Icons/play"] = [(circle(0.5, 0.5, 0.46), CORAL), (triangle((0.40, 0.30), (0.40, 0.70), (0.72, 0.50)), WHITE)]
    speaker = union(rounded_rect(0.14, 0.38, 0.32, 0.62, 0.03), polygon((0.28, 0.40), (0.50, 0.20), (0.50, 0.80), (0.28, 0.60)))
    waves = intersect(union(ring(0.44, 0.5, 0.18, 0.06), ring(0.44, 0.5, 0.32, 0.06)),
                      lambda x, y: max(0.60 - x, abs(y - 0.5) - (x - 0.44) * 1.1))
    out["Icons/sound"] = [(union(speaker, waves), WHITE)]
    phone = subtract(rounded_rect(0.33, 0.16, 0.67, 0.84, 0.07), rounded_rect(0.39, 0.24, 0.61, 0.72, 0.02))
    buzz = union(segment(0.22, 0.30, 0.14, 0.40, 0.03), segment(0.14, 0.40, 0.22, 0.50, 0.03),
                 segment(0.22, 0.50, 0.14, 0.60, 0.03), segment(0.14, 0.60, 0.22, 0.70, 0.03),
                 segment(0.78, 0.30, 0.86, 0.40, 0.03), segment(0.86, 0.40, 0.78, 0.50, 0.03),
                 segment(0.78, 0.50, 0.86, 0.60, 0.03), segment(0.86, 0.60, 0.78, 0.70, 0.03))
    out["Icons/vibration"] = [(union(phone, buzz, circle(0.5, 0.78, 0.03)), WHITE)]
    shield = union(rounded_rect(0.22, 0.16, 0.78, 0.52, 0.06), triangle((0.22, 0.48), (0.78, 0.48), (0.5, 0.88)))
    out["Icons/privacy"] = [(shield, WHITE), (union(segment(0.36, 0.50, 0.46, 0.60, 0.045), segment(0.46, 0.60, 0.66, 0.38, 0.045)), rgb("6fa8dc"))]
    clock_hands = union(segment(0.5, 0.5, 0.5, 0.28, 0.04), segment(0.5, 0.5, 0.66, 0.58, 0.04))
    out["Icons/clock"] = [(circle(0.5, 0.5, 0.40), WHITE), (ring(0.5, 0.5, 0.34, 0.05), INK), (clock_hands, INK)]
    dome, band = thimble_shape()
    dimples = intersect(dome, tiled(circle(0.5, 0.5, 0.22), 0.09, stagger=True))
    out["Notifications/largeicon"] = [(circle(0.5, 0.5, 0.48), CORAL), (offset(union(dome, band), 0.02), INK),
                                      (dome, rgb("c9ced6")), (dimples, rgb("8f98a3")), (band, GOLD)]
    # Android draws a small icon as a white silhouette on its own.
    out["Notifications/smallicon"] = [(subtract(union(dome, band), intersect(dome, tiled(circle(0.5, 0.5, 0.2), 0.1,
                                                                                          stagger=True))), WHITE)]
    return out


def around_centre(shape, k):
    """The shape scaled by k about the picture's centre."""
    return lambda x, y: shape(0.5 + (x - 0.5) / k, 0.5 + (y - 0.5) / k) * k


def web_icons():
    # The browser page's home-screen icons: the notification's thimble on a full coral square.
    # A phone cuts its own shape out of the square (a circle, a rounded square), so the thimble
    # keeps inside the middle circle of 0.4 that every such cut leaves.
    dome, band = thimble_shape()
    dome, band = around_centre(dome, 0.8), around_centre(band, 0.8)
    dimples = intersect(dome, around_centre(tiled(circle(0.5, 0.5, 0.22), 0.09, stagger=True), 0.8))
    layers = [(lambda x, y: -1.0, CORAL), (offset(union(dome, band), 0.016), INK), (dome, rgb("c9ced6")),
              (dimples, rgb("8f98a3")), (band, GOLD)]
    return {"icon-192": (192, layers), "icon-512": (512, layers)}


def shapes():
    # Interface shapes, white so that an image's colour tints them.
    return {
        "UI/rounded": (128, [(rounded_rect(0.0, 0.0, 1.0, 1.0, 0.25), WHITE)]),
        "UI/circle": (128, [(circle(0.5, 0.5, 0.49), WHITE)]),
        "UI/ring": (128, [(ring(0.5, 0.5, 0.44, 0.08), WHITE)]),
        "UI/soft": (128, [(rounded_rect(0.0, 0.0, 1.0, 1.0, 0.12), (1, 1, 1, 1))]),
        # The face of a shop slot, warm so that the roulette's grey and white tints read as taupe
        # and cream.
        "UI/slot": (128, [(rounded_rect(0.0, 0.0, 1.0, 1.0, 0.25), rgb("ffe9d6"))]),
        # The shop's selection frame: the rounded shape's outline, to draw nine-sliced.
        "UI/frame": (128, [(subtract(rounded_rect(0.0, 0.0, 1.0, 1.0, 0.25),
                                     rounded_rect(0.09, 0.09, 0.91, 0.91, 0.17)), WHITE)]),
        # The customer's speech bubbles, their tails pointing down to the customer's head from the
        # left of it and from the right.
        "UI/bubble_left": (128, speech_bubble(tail_right=True)),
        "UI/bubble_right": (128, speech_bubble(tail_right=False)),
    }


def speech_bubble(tail_right):
    body = rounded_rect(0.03, 0.03, 0.97, 0.80, 0.22)
    tail = (triangle((0.60, 0.74), (0.82, 0.74), (0.90, 0.98)) if tail_right
            else triangle((0.18, 0.74), (0.40, 0.74), (0.10, 0.98)))
    shape = union(body, tail)
    return [(shape, rgb("d9c2b4")), (lambda x, y: shape(x, y) + 0.022, WHITE)]


# The reward screens' glyphs.
def reward_icons():
    out = {}
    play = triangle((0.40, 0.30), (0.40, 0.70), (0.72, 0.50))
    out["Icons/video"] = [(subtract(rounded_rect(0.12, 0.22, 0.88, 0.78, 0.12), play), WHITE)]
    box = rounded_rect(0.16, 0.42, 0.84, 0.90, 0.05)
    lid = rounded_rect(0.10, 0.30, 0.90, 0.46, 0.05)
    out["Icons/gift"] = [(union(box, lid), GOLD_DARK), (rounded_rect(0.20, 0.46, 0.80, 0.86, 0.03), GOLD),
                         (rounded_rect(0.14, 0.33, 0.86, 0.43, 0.03), GOLD),
                         (rounded_rect(0.44, 0.30, 0.56, 0.90, 0.0), CORAL),
                         (ring(0.40, 0.22, 0.08, 0.05), CORAL), (ring(0.60, 0.22, 0.08, 0.05), CORAL)]
    shackle = subtract(ring(0.5, 0.40, 0.17, 0.08), lambda x, y: 0.42 - y)
    out["Icons/lock"] = [(union(shackle, rounded_rect(0.24, 0.40, 0.76, 0.86, 0.08)), WHITE),
                         (circle(0.5, 0.60, 0.06), rgb("b8a8a0")), (rounded_rect(0.47, 0.60, 0.53, 0.74, 0.02), rgb("b8a8a0"))]
    return out


# ---- garments: drawn from their data ----
def read_png(path):
    """Width, height and straight RGBA bytes of an 8-bit RGB or RGBA PNG without interlacing."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if tag == b"IHDR":
            w, h, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or kind not in (2, 6) or interlace:
                raise ValueError(path + ": only 8-bit RGB or RGBA pictures without interlacing are read")
            bpp = 4 if kind == 6 else 3
        elif tag == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride, out, prev = zlib.decompress(idat), w * bpp, bytearray(), bytearray(w * bpp)
    for y in range(h):
        kind_, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = row[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind_ == 1:
                row[i] = (row[i] + a) & 255
            elif kind_ == 2:
                row[i] = (row[i] + b) & 255
            elif kind_ == 3:
                row[i] = (row[i] + (a + b) // 2) & 255
            elif kind_ == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = row
        for x in range(w):
            out += row[x * bpp:x * bpp + 3] + (bytes([row[x * bpp + 3]]) if bpp == 4 else b"\xff")
    return w, h, out


def outline_shape(pts, to_outline, scale):
    """Signed distance to a simple polygon given in the outline's units (y up), for icon points:
    `to_outline` maps an icon point there, and `scale` turns outline units into icon units. The
    last point's distance is kept, since a garment's rim and fill ask for the same points in turn."""
    edges = [(pts[i], pts[(i + 1) % len(pts)]) for i in range(len(pts))]
    last = [None, 0.0]

    def d(x, y):
        if last[0] == (x, y):
            return last[1]
        px, py = to_outline(x, y)
        best, inside = 1e9, False
        for (ax, ay), (bx, by) in edges:
            vx, vy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - ax - vx * t, py - ay - vy * t))
            if (ay > py) != (by > py) and px < vx * (py - ay) / vy + ax:
                inside = not inside
        last[0], last[1] = (x, y), (-best if inside else best) * scale
        return last[1]
    return d


def mix(a, b, t):
    return tuple(a[k] + (b[k] - a[k]) * t for k in range(3)) + (1.0,)


def garment_icon(outline, main, dark, thread, detail=None):
    """A garment seen from the front: its outline fitted into the icon, a rim of its dark colour
    around its main colour, and, from its detail map (r: hems and seams, g: stitches, b: soft
    shading, over the outline's bounds), its hems, seams and buttons drawn darker, its stitches in
    its thread's colour and its edges rounded off."""
    lo_x, hi_x = min(p[0] for p in outline), max(p[0] for p in outline)
    lo_y, hi_y = min(p[1] for p in outline), max(p[1] for p in outline)
    span = 0.84  # of the icon, for the outline's larger side; the rim and a margin stay around it
    scale = span / max(hi_x - lo_x, hi_y - lo_y)
    cx, cy = (lo_x + hi_x) / 2, (lo_y + hi_y) / 2

    def to_outline(x, y):
        return cx + (x - 0.5) / scale, cy - (y - 0.5) / scale
    shape = outline_shape(outline, to_outline, scale)
    rim = mix(main, dark, 0.7)

    def fill(x, y):
        if not detail:
            return main
        w, h, px = detail
        ox, oy = to_outline(x, y)
        u, v = (ox - lo_x) / (hi_x - lo_x), (oy - lo_y) / (hi_y - lo_y)
        i = min(w - 1, max(0, int(u * w))) + min(h - 1, max(0, int((1.0 - v) * h))) * w
        seam, stitch, shade = px[i * 4] / 255, px[i * 4 + 1] / 255, px[i * 4 + 2] / 255
        lit = mix(main, WHITE, 0.12)
        cloth = mix(mix(lit, main, 1.0 - shade), dark, 0.8 * (1.0 - seam))
        return mix(cloth, thread, 0.8 * (1.0 - stitch))
    return [(offset(shape, 0.03), rim), (shape, fill)]


def garment_icons():
    """Every garment's icon, by the path its unlock element names; garments without one have none."""
    out = {}
    folder = os.path.join(CONTENT, "Clothes")
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".json"):
            continue
        with open(os.path.join(folder, file)) as f:
            garment = json.load(f)
        if "unlockInfo" not in garment:
            print("no icon for Clothes/" + file + ": it names no unlockInfo")
            continue
        with open(os.path.join(CONTENT, garment["unlockInfo"] + ".json")) as f:
            icon = json.load(f).get("icon", "")
        if not icon.startswith("Sprites/"):
            print("no icon for Clothes/" + file + ": " + garment["unlockInfo"] + " names no Sprites/ icon")
            continue
        with open(os.path.join(CONTENT, garment.get("shape", "Shapes/Shirt") + ".json")) as f:
            shape = json.load(f)
        detail = None
        if shape.get("detailTexture"):
            picture = os.path.join(CONTENT, shape["detailTexture"] + ".png")
            if os.path.exists(picture):
                detail = read_png(picture)
        main = tuple(garment.get("MainColor", (0.8, 0.8, 0.8, 1.0)))
        dark = tuple(garment.get("DarkColor", mix(main, (0, 0, 0, 1), 0.5)))
        thread = tuple(garment.get("ThreadColor", WHITE))
        out[icon[len("Sprites/"):]] = garment_icon([tuple(p) for p in shape["outline"]], main, dark, thread,
                                                   detail)
    return out


# The skin's button faces (content/resources/FlexibleUIData): one colour per button mode, with a
# darker lip along the bottom so a face reads as something to press.
BUTTON_MODES = {"default": ("f77370", "c9504d"), "free": ("5cc26b", "3f9a4d"),
                "cancel": ("b8a8a0", "8f7f78"), "special": ("ffcc4d", "e8a317")}


def button_faces():
    out = {}
    for mode, (face, lip) in BUTTON_MODES.items():
        out["UI/button_" + mode] = (128, [(rounded_rect(0.0, 0.0, 1.0, 1.0, 0.25), rgb(lip)),
                                          (rounded_rect(0.0, 0.0, 1.0, 0.90, 0.25), rgb(face))])
        out["UI/round_" + mode] = (128, [(circle(0.5, 0.5, 0.49), rgb(lip)),
                                         (circle(0.5, 0.47, 0.46), rgb(face))])
    return out


def main():
    wanted = sys.argv[1:]

    def chosen(name):
        return not wanted or any(w in name for w in wanted)
    drawings = list(icons().items()) + list(reward_icons().items()) + list(more_icons().items())
    for name, layers in drawings + list(garment_icons().items()):
        if not chosen(name):
            continue
        write_png(os.path.join(ROOT, name + ".png"), 96, 96, paint(96, layers))
        print("wrote", name)
    items = {name: iron_icon(*look) for name, look in IRON_LOOKS.items()}
    items.update(decoration_icons())
    for name, layers in items.items():
        if not chosen("Items/" + name):
            continue
        write_png(os.path.join(ROOT, "Items", name + ".png"), 128, 128, paint(128, layers))
        print("wrote Items/" + name)
    for name, (size, layers) in list(shapes().items()) + list(button_faces().items()):
        if not chosen(name):
            continue
        write_png(os.path.join(ROOT, name + ".png"), size, size, paint(size, layers, ss=3))
        print("wrote", name)
    for name, (size, layers) in web_icons().items():
        if not chosen("web/" + name):
            continue
        write_png(os.path.join(WEB_ICONS, name + ".png"), size, size, paint(size, layers, ss=3))
        print("wrote web/icons/" + name)


if __name__ == "__main__":
    main()
