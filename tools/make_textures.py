#!/usr/bin/env python3
"""Draws the garments' cloth and what the repair stations put on it, as PNG files under
content/resources:

  Textures/Fabric/plain, twill, knit   weave tiles (grey, 0.5 is the cloth's own shade), repeated
                                       across a garment by its fabric material
  Textures/Garments/<g>_detail         for each garment shape's outline (Shapes/<G>.json, drawn by
                                       its <g>_look() below), mapped over its bounds: r seams, hems,
                                       cords and buttons (1 where there are none), g stitches (1 where
                                       there are none), b soft shading
  Textures/Garments/<g>_creases        the same mapping: creases lit from the upper left (0.5 flat)
  Sprites/Stains/blot_0 .. blot_2      stains: white with a darker rim, tinted by the garment's
                                       stain colour
  Sprites/Stains/sponge_mark           the sponge's mark in the paint mask
  Textures/sponge                      the sponge's pores (a multiplier of its yellow: warm shadows)

Run it again after changing a drawing: python3 tools/make_textures.py (names given as arguments
redraw only the drawings whose names contain one of them). Only the standard library is used.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_icons import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "resources")


def smoothstep(a, b, x):
    t = max(0.0, min(1.0, (x - a) / (b - a)))
    return t * t * (3 - 2 * t)


def seg_dist(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - ax - vx * t, py - ay - vy * t), t


def poly_sdf(pts, x, y):
    """Signed distance to a closed polygon: negative inside."""
    d = 1e9
    inside = False
    n = len(pts)
    for i in range(n):
        (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
        d = min(d, seg_dist(x, y, ax, ay, bx, by)[0])
        if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
            inside = not inside
    return -d if inside else d


def grey(size, value_at):
    """An RGB picture of one value a pixel; value_at(u, v) with u right and v up, 0..1."""
    px = bytearray(size * size * 4)
    for r in range(size):
        v = 1.0 - (r + 0.5) / size
        for c in range(size):
            g = int(max(0.0, min(1.0, value_at((c + 0.5) / size, v))) * 255 + 0.5)
            px[(r * size + c) * 4:(r * size + c) * 4 + 4] = bytes((g, g, g, 255))
    return px


# ---- weaves: one tile, seamless, 8 threads each way ----
THREADS = 8


def thread_profile(f):
    # Across a thread: bright along its middle, dark in the gap to the next one.
    return math.sin(math.pi * f) ** 0.7


def plain(u, v):
    i, j = int(u * THREADS), int(v * THREADS)
    fu, fv = u * THREADS - i, v * THREADS - j
    warp_on_top = (i + j) % 2 == 0
    if warp_on_top:  # the vertical thread crosses over: its profile across u, bowed along v
        return 0.2 + 0.65 * thread_profile(fu) * (0.75 + 0.25 * thread_profile(fv))
    return 0.15 + 0.6 * thread_profile(fv) * (0.75 + 0.25 * thread_profile(fu))


def twill(u, v):
    # Denim: the warp floats over three wefts and under one, a step on each row, which shows as
    # diagonal ribs crossing fine vertical threads.
    rib = (u - v) * THREADS * 2
    fine = thread_profile((u * THREADS * 2) % 1.0)
    return 0.22 + 0.62 * thread_profile(rib % 1.0) * (0.8 + 0.2 * fine)


def knit(u, v):
    # Jersey: columns of V-shaped stitches, each two legs leaning in towards the column's middle.
    i, j = int(u * THREADS), int(v * THREADS)
    fu, fv = u * THREADS - i, v * THREADS - j
    best = 0.0
    for side in (-1, 1):
        lean = math.radians(28) * side
        dx, dy = fu - (0.5 + 0.21 * side), fv - 0.5
        # In the leg's own frame: along it and across it.
        along = dx * math.sin(lean) + dy * math.cos(lean)
        across = dx * math.cos(lean) - dy * math.sin(lean)
        d = math.hypot(across / 0.15, along / 0.5)
        best = max(best, max(0.0, 1.0 - d) ** 0.5)
    return 0.12 + 0.8 * best


# ---- the outlines' maps ----
def load_outline(name):
    """The outline of Shapes/<name>.json, the one the game builds the garment from."""
    with open(os.path.join(ROOT, "Shapes", name + ".json")) as f:
        return [tuple(p) for p in json.load(f)["outline"]]


class Look:
    """What one garment's detail and crease maps show, in its outline's units:
    hems (double-stitched folds), seams (a line with one row of stitches beside it), a ribbed band
    along a polyline (a neckline), ribbed bands along an edge (a knit's cuffs and hem band), cables
    (two strands twisting down the front of a knit), soft folds (dark spots), darker lines (pleats)
    and creases."""

    def __init__(self, outline, hems=(), seams=(), rib=None, folds=(), pleats=(), creases=(), dots=(),
                 bands=(), cables=()):
        self.outline = outline
        self.hems = list(hems)
        self.seams = list(seams)
        self.rib = rib
        self.folds = list(folds)  # (x, y, sx2, sy2, depth)
        self.pleats = list(pleats)  # (a, b, width, depth)
        self.creases = list(creases)  # (a, b, width, height)
        self.dots = list(dots)  # (x, y, radius): buttons and rivets
        self.bands = list(bands)  # (a, b, width, towards): ribbed from the edge a-b towards a point
        self.cables = list(cables)  # (x, bottom, top, half width)
        self.lo = (min(p[0] for p in outline), min(p[1] for p in outline))
        self.hi = (max(p[0] for p in outline), max(p[1] for p in outline))

    def point(self, u, v):
        return self.lo[0] + u * (self.hi[0] - self.lo[0]), self.lo[1] + v * (self.hi[1] - self.lo[1])


def inset_line(a, b, inside_towards, amount):
    """The segment a-b moved `amount` towards the point `inside_towards`."""
    (ax, ay), (bx, by) = a, b
    nx, ny = -(by - ay), bx - ax
    n = math.hypot(nx, ny)
    nx, ny = nx / n, ny / n
    mx, my = (ax + bx) / 2, (ay + by) / 2
    if (inside_towards[0] - mx) * nx + (inside_towards[1] - my) * ny < 0:
        nx, ny = -nx, -ny
    return (ax + nx * amount, ay + ny * amount), (bx + nx * amount, by + ny * amount)


def inset_polyline(pts, inside_towards, amount):
    """The polyline moved `amount` in, each corner where its two moved sides meet."""
    moved = [inset_line(a, b, inside_towards, amount) for a, b in zip(pts, pts[1:])]
    out = [moved[0][0]]
    for (a0, a1), (b0, b1) in zip(moved, moved[1:]):
        # Where the line a0-a1 meets the line b0-b1.
        dax, day = a1[0] - a0[0], a1[1] - a0[1]
        dbx, dby = b1[0] - b0[0], b1[1] - b0[1]
        den = dax * dby - day * dbx
        k = ((b0[0] - a0[0]) * dby - (b0[1] - a0[1]) * dbx) / den
        out.append((a0[0] + dax * k, a0[1] + day * k))
    out.append(moved[-1][1])
    return out


def polyline_dist(pts, x, y):
    return min(seg_dist(x, y, *pts[i], *pts[i + 1])[0] for i in range(len(pts) - 1))


def detail_of(look):
    def detail(u, v):
        x, y = look.point(u, v)
        inside = -poly_sdf(look.outline, x, y)  # distance in from the edge
        seam = 1.0
        stitch = 1.0
        for hem in look.hems:
            # A hem is a segment or, along a curved edge, a polyline whose rows of stitches run on
            # round its corners (one segment each would cap every corner with a ring of stitches).
            d, along = 1e9, 0.0
            walked = 0.0
            for a, b in zip(hem, hem[1:]):
                length = math.hypot(b[0] - a[0], b[1] - a[1])
                ds, t = seg_dist(x, y, a[0], a[1], b[0], b[1])
                if ds < d:
                    d, along = ds, walked + t * length
                walked += length
            seam = min(seam, 0.55 + 0.45 * smoothstep(0.004, 0.012, d))
            # Two rows of dashes either side of the fold.
            for off in (-0.018, 0.018):
                dd = abs(d - abs(off)) if d > 0.004 else 1.0
                dash = (along / 0.03) % 1.0 < 0.6
                if dash:
                    stitch = min(stitch, 0.35 + 0.65 * smoothstep(0.002, 0.006, dd))
        # A rib: a band along the line with fine vertical ribs.
        if look.rib:
            dn = polyline_dist(look.rib, x, y)
            if dn < 0.06 and inside >= 0:
                rib = 0.82 + 0.18 * abs(math.sin(x * 160.0))
                seam = min(seam, rib)
                seam = min(seam, 0.55 + 0.45 * smoothstep(0.052, 0.06, 0.06 - abs(dn - 0.06)))
        # Ribbed bands: fine ribs across the edge, and the band's join to the body a seam.
        for a, b, width, towards in look.bands:
            ex, ey = b[0] - a[0], b[1] - a[1]
            length = math.hypot(ex, ey)
            t = ((x - a[0]) * ex + (y - a[1]) * ey) / (length * length)
            (ja, _) = inset_line(a, b, towards, width)
            # How far in from the edge, along the normal that points inwards.
            nx, ny = (ja[0] - a[0]) / width, (ja[1] - a[1]) / width
            depth = (x - a[0]) * nx + (y - a[1]) * ny
            if -0.02 <= t <= 1.02 and 0.0 <= depth <= width and inside >= 0:
                seam = min(seam, 0.8 + 0.2 * abs(math.sin(math.pi * t * length / 0.024)))
            if 0.0 <= t <= 1.0 and inside >= 0:
                seam = min(seam, 0.6 + 0.4 * smoothstep(0.003, 0.01, abs(depth - width)))
        # Cables: two strands swapping over each other down a column, a purl groove either side.
        for cx, bottom, top, hw in look.cables:
            if bottom <= y <= top and abs(x - cx) < hw * 1.4 and inside >= 0:
                phase = 2.0 * math.pi * (y - bottom) / (hw * 2.4)
                strand = hw * 0.45
                over = math.cos(phase) > 0.0
                height = 0.0
                for side in (1, -1):
                    d = abs(x - cx - side * hw * 0.5 * math.sin(phase))
                    h = math.sqrt(max(0.0, 1.0 - (d / strand) ** 2))
                    if (side == 1) != over:
                        h *= 0.85  # the strand passing under sits a little lower
                    height = max(height, h)
                seam = min(seam, 0.68 + 0.32 * height)
                seam = min(seam, 0.62 + 0.38 * smoothstep(0.004, 0.012, abs(abs(x - cx) - hw * 1.2)))
        for a, b in look.seams:
            d, t = seg_dist(x, y, a[0], a[1], b[0], b[1])
            seam = min(seam, 0.6 + 0.4 * smoothstep(0.003, 0.01, d))
            if (t * 40.0) % 1.0 < 0.6:
                stitch = min(stitch, 0.4 + 0.6 * smoothstep(0.002, 0.005, abs(d - 0.016)))
        for cx, cy, r in look.dots:
            d = math.hypot(x - cx, y - cy)
            seam = min(seam, 0.5 + 0.5 * smoothstep(r - 0.006, r, d))
        # Soft shading: the cloth rounds off towards its edges, and folds a little where it gathers.
        shade = 0.78 + 0.22 * smoothstep(0.0, 0.14, inside)
        for fx, fy, sx2, sy2, depth in look.folds:
            shade -= depth * math.exp(-((x - fx) ** 2 / sx2 + (y - fy) ** 2 / sy2))
        for a, b, w, depth in look.pleats:
            d, t = seg_dist(x, y, a[0], a[1], b[0], b[1])
            shade -= depth * math.sin(math.pi * t) ** 0.5 * math.exp(-(d / w) ** 2)
        return seam, stitch, shade
    return detail


def rgb_picture(size, value_at):
    px = bytearray(size * size * 4)
    for r in range(size):
        v = 1.0 - (r + 0.5) / size
        for c in range(size):
            vals = value_at((c + 0.5) / size, v)
            px[(r * size + c) * 4:(r * size + c) * 4 + 4] = bytes(
                [int(max(0.0, min(1.0, k)) * 255 + 0.5) for k in vals] + [255])
    return px


TO_LIGHT = (-0.5, 0.87)


def creases_of(look):
    def crease_height(x, y):
        h = 0.0
        for a, b, w, k in look.creases:
            d, t = seg_dist(x, y, a[0], a[1], b[0], b[1])
            taper = math.sin(math.pi * t) ** 0.5
            h += k * taper * math.exp(-(d / w) ** 2)
        return h

    def creases(u, v):
        x, y = look.point(u, v)
        e = 0.004
        gx = (crease_height(x + e, y) - crease_height(x - e, y)) / (2 * e)
        gy = (crease_height(x, y + e) - crease_height(x, y - e)) / (2 * e)
        # A ridge is lit on its side facing the light and dark on the other; its crest is a little bright.
        lit = -(gx * TO_LIGHT[0] + gy * TO_LIGHT[1]) * 0.012
        return 0.5 + max(-0.45, min(0.45, lit))
    return creases


def shirt_look():
    # Hems a little in from the hem and the sleeve ends, the neck's rib, the sleeves' seams.
    return Look(
        load_outline("Shirt"),
        hems=[inset_line((-0.45, -0.80), (0.45, -0.80), (0, 0), 0.06),
              inset_line((0.64, 0.16), (0.88, 0.46), (0, 0), 0.07),
              inset_line((-0.64, 0.16), (-0.88, 0.46), (0, 0), 0.07)],
        rib=[(-0.19, 0.86), (0.0, 0.70), (0.19, 0.86)],
        seams=[((0.45, 0.32), (0.515, 0.845)), ((-0.45, 0.32), (-0.515, 0.845))],
        folds=[(-0.45, 0.28, 0.004, 0.02, 0.06), (0.45, 0.28, 0.004, 0.02, 0.06)],
        creases=[
            ((-0.40, 0.26), (-0.08, -0.10), 0.030, 1.0), ((0.40, 0.26), (0.10, -0.12), 0.030, 1.0),
            ((-0.36, 0.10), (-0.14, -0.32), 0.025, 0.7), ((0.34, 0.06), (0.18, -0.36), 0.025, 0.7),
            ((-0.38, -0.52), (0.30, -0.46), 0.022, 0.8), ((-0.20, -0.64), (0.36, -0.68), 0.020, 0.6),
            ((-0.30, 0.50), (0.05, 0.42), 0.020, 0.5), ((0.08, 0.20), (0.30, 0.48), 0.020, 0.6),
            ((0.56, 0.30), (0.80, 0.48), 0.018, 0.7), ((-0.56, 0.30), (-0.80, 0.48), 0.018, 0.7),
            ((0.60, 0.50), (0.70, 0.62), 0.016, 0.5), ((-0.62, 0.52), (-0.74, 0.64), 0.016, 0.5),
            ((-0.05, -0.20), (0.22, -0.05), 0.018, 0.5),
        ])


def jeans_look():
    # The waistband's lower fold, the legs' hems, the fly, the front pockets and the outer side seams.
    out = load_outline("Jeans")
    return Look(
        out,
        hems=[((-0.47, 0.76), (0.47, 0.76)),
              inset_line((-0.46, -0.92), (-0.13, -0.92), (-0.3, 0), 0.06),
              inset_line((0.13, -0.92), (0.46, -0.92), (0.3, 0), 0.06)],
        seams=[((0.0, 0.76), (0.0, 0.16)),                     # the fly's fold
               ((0.11, 0.76), (0.11, 0.38)), ((0.11, 0.38), (0.0, 0.28)),  # its J of stitches
               ((0.20, 0.76), (0.47, 0.52)), ((-0.20, 0.76), (-0.47, 0.52)),  # pocket mouths
               ((0.494, 0.46), (0.438, -0.86)), ((-0.494, 0.46), (-0.438, -0.86)),  # outer seams
               ((0.095, -0.86), (0.035, 0.04)), ((-0.095, -0.86), (-0.035, 0.04))],  # inseams
        dots=[(0.0, 0.81, 0.03), (0.44, 0.55, 0.012), (-0.44, 0.55, 0.012)],
        folds=[(0.0, 0.12, 0.006, 0.03, 0.10),
               (0.29, -0.30, 0.02, 0.004, 0.05), (-0.29, -0.30, 0.02, 0.004, 0.05)],
        pleats=[((0.12, 0.30), (0.34, 0.20), 0.02, 0.06), ((-0.12, 0.30), (-0.34, 0.20), 0.02, 0.06),
                ((0.14, 0.22), (0.30, 0.12), 0.018, 0.05), ((-0.14, 0.22), (-0.30, 0.12), 0.018, 0.05)],
        creases=[
            ((0.10, 0.30), (0.40, 0.18), 0.025, 0.9), ((-0.10, 0.30), (-0.40, 0.18), 0.025, 0.9),
            ((0.14, -0.28), (0.44, -0.34), 0.022, 0.8), ((-0.14, -0.28), (-0.44, -0.34), 0.022, 0.8),
            ((0.16, -0.40), (0.42, -0.44), 0.020, 0.6), ((-0.16, -0.40), (-0.42, -0.44), 0.020, 0.6),
            ((0.22, -0.62), (0.36, -0.86), 0.020, 0.6), ((-0.20, -0.60), (-0.38, -0.84), 0.020, 0.6),
            ((-0.30, 0.62), (0.24, 0.56), 0.020, 0.5), ((0.30, 0.00), (0.24, -0.20), 0.018, 0.5),
        ])


def dress_look():
    # The skirt's hem, the sleeves' hems, the waist seam, the armholes and the neckline's band;
    # the skirt falls in soft pleats from the waist.
    out = load_outline("Dress")
    pleats = []
    for k in (-3, -2, -1, 1, 2, 3):
        x = k * 0.085
        pleats.append(((x, 0.04), (x * 2.55, -0.74), 0.03, 0.07))
    return Look(
        out,
        hems=[inset_line((-0.80, -0.80), (0.80, -0.80), (0, 0), 0.06),
              inset_line((0.54, 0.58), (0.46, 0.78), (0, 0.6), 0.05),
              inset_line((-0.54, 0.58), (-0.46, 0.78), (0, 0.6), 0.05)],
        rib=[(-0.13, 0.86), (-0.07, 0.70), (0.0, 0.64), (0.07, 0.70), (0.13, 0.86)],
        seams=[((-0.30, 0.08), (0.30, 0.08)),
               ((0.37, 0.50), (0.25, 0.845)), ((-0.37, 0.50), (-0.25, 0.845)),
               ((0.18, 0.08), (0.20, 0.46)), ((-0.18, 0.08), (-0.20, 0.46))],  # the bodice's darts
        folds=[(-0.36, 0.46, 0.004, 0.02, 0.06), (0.36, 0.46, 0.004, 0.02, 0.06),
               (0.0, 0.10, 0.05, 0.002, 0.05)],
        pleats=pleats,
        creases=[
            ((-0.30, 0.40), (-0.06, 0.22), 0.022, 0.7), ((0.30, 0.40), (0.06, 0.22), 0.022, 0.7),
            ((-0.40, -0.10), (-0.10, -0.50), 0.028, 1.0), ((0.42, -0.12), (0.14, -0.52), 0.028, 1.0),
            ((-0.62, -0.58), (0.40, -0.52), 0.024, 0.8), ((-0.30, -0.70), (0.50, -0.70), 0.020, 0.6),
            ((-0.16, -0.06), (0.20, -0.24), 0.020, 0.5), ((0.40, 0.62), (0.48, 0.72), 0.016, 0.5),
            ((-0.40, 0.62), (-0.48, 0.72), 0.016, 0.5),
        ])


def knitwear_of(look, detail, bands=(), cords=(), shadows=()):
    """Adds to a detail map what a knitted or casual garment has besides: ribbed bands whose ribs run
    along a direction (cuffs and hem bands, whichever way they lie), cords (drawstrings: a dark edge
    with a rounder, lighter core) and shadowed areas (the inside of a hood, of a collar)."""
    def at(u, v):
        seam, stitch, shade = detail(u, v)
        x, y = look.point(u, v)
        for poly, (dx, dy) in bands:
            if poly_sdf(poly, x, y) < 0:
                across = (x * dy - y * dx) / math.hypot(dx, dy)
                seam = min(seam, 0.8 + 0.2 * abs(math.sin(across * 150.0)))
        for pts, width in cords:
            d = polyline_dist(pts, x, y)
            if d < width:
                seam = min(seam, 0.5 + 0.35 * (1.0 - (d / width) ** 2))
        for poly, depth, soft in shadows:
            shade -= depth * (1.0 - smoothstep(-soft, soft, poly_sdf(poly, x, y)))
        return seam, stitch, shade
    return at


def mirrored(pts):
    return [(-x, y) for x, y in pts]


# The hoodie's parts, in its outline's units (Shapes/Hoodie.json): the right sleeve's cuff corners,
# the hood's opening and the kangaroo pocket; the left side is their mirror.
HOODIE_CUFF = [(0.675, -0.446), (0.719, -0.563), (0.86, -0.509), (0.815, -0.392)]
HOODIE_SLEEVE = (0.358, -0.934)  # down the sleeve
HOODIE_HOOD = [(0.03, 0.42), (-0.13, 0.50), (-0.20, 0.60), (-0.21, 0.70), (-0.16, 0.78), (-0.08, 0.815),
               (0.0, 0.82), (0.08, 0.815), (0.16, 0.78), (0.21, 0.70), (0.20, 0.60), (0.13, 0.50), (-0.03, 0.42)]
HOODIE_POCKET = [(-0.36, -0.64), (0.36, -0.64), (0.36, -0.46), (0.22, -0.22), (-0.22, -0.22), (-0.36, -0.46)]


def hoodie_look_parts():
    out = load_outline("Hoodie")
    band_top = -0.74
    pocket = HOODIE_POCKET
    look = Look(
        out,
        # The pocket's hand openings are folded and stitched; the cuffs' and the band's seams.
        hems=[(pocket[2], pocket[3]), (pocket[4], pocket[5]),
              inset_line((-0.42, -0.86), (0.42, -0.86), (0, 0), 0.02)],
        rib=HOODIE_HOOD,
        seams=[((-0.44, band_top), (0.44, band_top)),
               (HOODIE_CUFF[0], HOODIE_CUFF[3]), (mirrored(HOODIE_CUFF)[0], mirrored(HOODIE_CUFF)[3]),
               (pocket[0], pocket[1]), (pocket[1], pocket[2]), (pocket[5], pocket[0]), (pocket[3], pocket[4]),
               ((0.525, 0.385), (0.467, 0.012)), ((-0.525, 0.385), (-0.467, 0.012)),  # armholes
               ((0.501, 0.02), (0.69, -0.411)), ((-0.501, 0.02), (-0.69, -0.411)),  # under the arms
               ((0.42, -0.72), (0.42, 0.0)), ((-0.42, -0.72), (-0.42, 0.0))],  # the sides
        # Eyelets for the drawstrings and their tips.
        dots=[(0.06, 0.47, 0.016), (-0.06, 0.47, 0.016), (0.085, 0.15, 0.02), (-0.075, 0.19, 0.02)],
        folds=[(0.0, 0.44, 0.02, 0.003, 0.10), (0.0, -0.70, 0.08, 0.001, 0.06),
               (0.45, 0.0, 0.002, 0.01, 0.06), (-0.45, 0.0, 0.002, 0.01, 0.06),
               (0.0, -0.24, 0.03, 0.0008, 0.06)],  # under the pocket's top edge
        pleats=[((0.30, -0.42), (0.22, -0.26), 0.02, 0.10), ((-0.30, -0.42), (-0.22, -0.26), 0.02, 0.10)],
        creases=[
            ((-0.36, 0.26), (-0.08, -0.02), 0.028, 0.9), ((0.38, 0.20), (0.12, -0.08), 0.028, 0.9),
            ((-0.30, -0.04), (0.24, -0.12), 0.022, 0.6), ((0.10, 0.34), (0.30, 0.08), 0.020, 0.6),
            ((0.56, -0.14), (0.73, -0.20), 0.020, 0.8), ((-0.56, -0.14), (-0.73, -0.20), 0.020, 0.8),
            ((0.60, -0.26), (0.77, -0.30), 0.018, 0.6), ((-0.58, -0.22), (-0.75, -0.28), 0.018, 0.6),
            ((0.53, 0.16), (0.62, 0.06), 0.018, 0.5), ((-0.53, 0.18), (-0.62, 0.08), 0.018, 0.5),
            ((-0.30, -0.36), (0.30, -0.52), 0.022, 0.6), ((-0.40, -0.68), (0.20, -0.66), 0.016, 0.4),
            ((-0.14, 0.70), (0.10, 0.62), 0.018, 0.4),
        ])
    extras = dict(
        bands=[([(-0.42, -0.86), (0.42, -0.86), (0.44, band_top), (-0.44, band_top)], (0.0, 1.0)),
               (HOODIE_CUFF, HOODIE_SLEEVE), (mirrored(HOODIE_CUFF), (-HOODIE_SLEEVE[0], HOODIE_SLEEVE[1]))],
        # The drawstrings hang from the eyelets by the hood's crossing, a little apart and uneven.
        cords=[([(0.06, 0.47), (0.07, 0.36), (0.08, 0.24), (0.085, 0.15)], 0.014),
               ([(-0.06, 0.47), (-0.065, 0.38), (-0.07, 0.28), (-0.075, 0.19)], 0.014)],
        shadows=[(HOODIE_HOOD[1:-1] + [(0.0, 0.45)], 0.22, 0.03)])
    return look, extras


def hoodie_detail():
    look, extras = hoodie_look_parts()
    return knitwear_of(look, detail_of(look), **extras)


def hoodie_look():
    return hoodie_look_parts()[0]


def tailored_of(look, detail, buttons=(), shadows=()):
    """Adds buttons (a disc with a darker rim) and shadowed areas to a tailored garment's detail map."""
    def at(u, v):
        seam, stitch, shade = detail(u, v)
        x, y = look.point(u, v)
        for cx, cy, r in buttons:
            d = math.hypot(x - cx, y - cy)
            if d < r:
                rim = smoothstep(r * 0.55, r * 0.8, d)
                seam = min(seam, 0.62 - 0.2 * rim)
        for poly, depth, soft in shadows:
            shade -= depth * (1.0 - smoothstep(-soft, soft, poly_sdf(poly, x, y)))
        return seam, stitch, shade
    return at


# The jacket's parts on its right side, in its outline's units (Shapes/Jacket.json); the left side
# is their mirror. The lapel runs from the collar's corner out to its notch and peak and down to
# where the fronts cross; between the lapels the inside of the collar shows.
JACKET_LAPEL = [(0.235, 0.77), (0.31, 0.58), (0.26, 0.555), (0.335, 0.50), (-0.02, 0.20)]
JACKET_V = [(0.0, 0.78), (0.12, 0.765), (-0.015, 0.205), (-0.12, 0.765)]
JACKET_FLAP = [(0.13, -0.30), (0.39, -0.30), (0.39, -0.385), (0.37, -0.40), (0.15, -0.40), (0.13, -0.385)]


def jacket_look_parts():
    out = load_outline("Jacket")
    lapels = [JACKET_LAPEL, mirrored(JACKET_LAPEL)]
    flaps = [JACKET_FLAP, mirrored(JACKET_FLAP)]
    hems = [((0.0, -0.81), (0.52, -0.81)), ((-0.52, -0.81), (-0.11, -0.81)),
            ((-0.035, 0.17), (-0.035, -0.76)),  # the front's edge
            ((0.20, 0.27), (0.38, 0.29)), ((0.20, 0.235), (0.38, 0.255)),  # the breast pocket's welt
            ((0.836, -0.346), (0.638, -0.399)), ((-0.836, -0.346), (-0.638, -0.399))]  # the cuffs
    for lapel in lapels:
        hems += [(lapel[i], lapel[i + 1]) for i in range(len(lapel) - 1)]
    for flap in flaps:
        hems += [(flap[i], flap[i + 1]) for i in range(1, len(flap) - 1)] + [(flap[-1], flap[0])]
    seams = [((0.534, 0.473), (0.754, -0.348)), ((-0.534, 0.473), (-0.754, -0.348)),  # the sleeves' seams
             ((0.575, 0.59), (0.502, 0.12)), ((-0.575, 0.59), (-0.502, 0.12)),  # armholes
             ((0.46, -0.80), (0.45, 0.06)), ((-0.46, -0.80), (-0.45, 0.06)),  # the sides
             ((0.26, 0.555), (0.17, 0.60)), ((-0.26, 0.555), (-0.17, 0.60)),  # where collar meets lapel
             (JACKET_FLAP[0], JACKET_FLAP[1]), (mirrored(JACKET_FLAP)[0], mirrored(JACKET_FLAP)[1])]
    look = Look(
        out, hems=hems, seams=seams,
        dots=[(0.775, -0.311, 0.014), (0.736, -0.321, 0.014), (-0.775, -0.311, 0.014), (-0.736, -0.321, 0.014)],
        folds=[(0.49, 0.09, 0.002, 0.012, 0.06), (-0.49, 0.09, 0.002, 0.012, 0.06),
               (0.0, 0.70, 0.004, 0.002, 0.08)],
        # The lapels and the flaps cast a little shadow on the cloth below them.
        pleats=[((0.345, 0.49), (0.0, 0.18), 0.012, 0.12), ((-0.345, 0.49), (0.0, 0.18), 0.012, 0.12),
                ((0.15, -0.412), (0.37, -0.412), 0.012, 0.10), ((-0.15, -0.412), (-0.37, -0.412), 0.012, 0.10)],
        creases=[
            ((0.55, 0.02), (0.72, -0.04), 0.018, 0.8), ((-0.55, 0.02), (-0.72, -0.04), 0.018, 0.8),
            ((0.57, -0.08), (0.75, -0.12), 0.016, 0.6), ((-0.57, -0.10), (-0.75, -0.14), 0.016, 0.6),
            ((0.55, 0.30), (0.65, 0.26), 0.016, 0.5), ((-0.55, 0.30), (-0.65, 0.26), 0.016, 0.5),
            ((0.10, 0.06), (0.40, -0.20), 0.026, 0.9), ((-0.10, 0.04), (-0.40, -0.22), 0.026, 0.9),
            ((-0.38, 0.40), (-0.20, 0.10), 0.022, 0.6), ((0.36, 0.16), (0.20, -0.06), 0.020, 0.5),
            ((-0.40, -0.56), (0.36, -0.62), 0.022, 0.7), ((0.08, -0.50), (0.40, -0.70), 0.018, 0.5),
            ((-0.34, -0.12), (-0.10, -0.30), 0.018, 0.5),
        ])
    extras = dict(buttons=[(0.0, 0.08, 0.032), (0.0, -0.18, 0.032), (0.0, -0.44, 0.032)],
                  shadows=[(JACKET_V, 0.22, 0.02)])
    return look, extras


def jacket_detail():
    look, extras = jacket_look_parts()
    return tailored_of(look, detail_of(look), **extras)


def jacket_look():
    return jacket_look_parts()[0]

def skirt_look():
    # An A-line skirt: the waistband's lower fold and its button, the hem following the curve of the
    # bottom edge, the side seams and the front panel's two seams; soft folds flare from the waist.
    out = load_outline("Skirt")
    bottom = [(-0.82, -0.76), (-0.56, -0.83), (-0.28, -0.86), (0.0, -0.87), (0.28, -0.86), (0.56, -0.83),
              (0.82, -0.76)]
    pleats = []
    for x in (-0.27, -0.09, 0.09, 0.27):
        pleats.append(((x, 0.60), (x * 2.4, -0.80), 0.035, 0.07))
    return Look(
        out,
        hems=[((-0.37, 0.70), (0.37, 0.70)), inset_polyline(bottom, (0, 0), 0.06)],
        seams=[inset_line((0.82, -0.76), (0.37, 0.70), (0, 0), 0.035),
               inset_line((-0.82, -0.76), (-0.37, 0.70), (0, 0), 0.035),
               ((0.17, 0.70), (0.44, -0.79)), ((-0.17, 0.70), (-0.44, -0.79))],
        dots=[(0.27, 0.78, 0.03)],
        folds=[(0.0, 0.66, 0.08, 0.002, 0.05)],
        pleats=pleats,
        creases=[
            ((-0.30, 0.50), (-0.04, 0.30), 0.024, 0.8), ((0.30, 0.46), (0.06, 0.28), 0.024, 0.7),
            ((-0.52, -0.10), (-0.18, -0.44), 0.028, 1.0), ((0.50, -0.06), (0.16, -0.48), 0.028, 1.0),
            ((-0.66, -0.60), (0.36, -0.56), 0.024, 0.8), ((-0.30, -0.72), (0.56, -0.70), 0.020, 0.6),
            ((-0.14, 0.06), (0.24, -0.14), 0.020, 0.5), ((0.10, 0.62), (0.30, 0.56), 0.014, 0.4),
        ])


def shorts_look():
    # Shorts: the waistband's lower fold with its button and belt loops, the fly and its J of
    # stitches, slanted front pockets, the outer side seams and the inseams, and each leg turned up
    # into a cuff (its fold a little above the hem, stitched near the edge).
    out = load_outline("Shorts")
    loops = []
    for x in (-0.50, -0.20, 0.20, 0.50):
        loops += [((x - 0.025, 0.855), (x - 0.025, 0.70)), ((x + 0.025, 0.855), (x + 0.025, 0.70))]
    return Look(
        out,
        hems=[((-0.64, 0.72), (0.64, 0.72)),
              inset_line((-0.86, -0.76), (-0.08, -0.86), (-0.4, 0), 0.05),
              inset_line((0.08, -0.86), (0.86, -0.76), (0.4, 0), 0.05),
              inset_line((-0.86, -0.76), (-0.08, -0.86), (-0.4, 0), 0.15),
              inset_line((0.08, -0.86), (0.86, -0.76), (0.4, 0), 0.15)],
        seams=[((0.0, 0.72), (0.0, 0.02)),
               ((0.12, 0.72), (0.12, 0.16)), ((0.12, 0.16), (0.0, 0.05)),
               ((0.30, 0.72), (0.58, 0.57)), ((0.58, 0.57), (0.735, 0.34)),
               ((-0.30, 0.72), (-0.58, 0.57)), ((-0.58, 0.57), (-0.735, 0.34)),
               inset_line((0.86, -0.76), (0.78, 0.20), (0, 0), 0.035),
               inset_line((0.78, 0.20), (0.64, 0.74), (0, 0), 0.035),
               inset_line((-0.86, -0.76), (-0.78, 0.20), (0, 0), 0.035),
               inset_line((-0.78, 0.20), (-0.64, 0.74), (0, 0), 0.035),
               inset_line((0.08, -0.86), (0.0, -0.14), (0.4, -0.4), 0.03),
               inset_line((-0.08, -0.86), (0.0, -0.14), (-0.4, -0.4), 0.03)] + loops,
        dots=[(0.0, 0.79, 0.03), (0.70, 0.36, 0.012), (-0.70, 0.36, 0.012)],
        folds=[(0.0, -0.10, 0.006, 0.03, 0.10),
               (0.46, -0.64, 0.05, 0.003, 0.05), (-0.46, -0.64, 0.05, 0.003, 0.05)],
        pleats=[((0.12, 0.02), (0.38, -0.10), 0.02, 0.06), ((-0.12, 0.02), (-0.38, -0.10), 0.02, 0.06),
                ((0.14, -0.08), (0.34, -0.20), 0.018, 0.05), ((-0.14, -0.08), (-0.34, -0.20), 0.018, 0.05)],
        creases=[
            ((0.14, 0.04), (0.52, -0.10), 0.026, 0.9), ((-0.14, 0.04), (-0.52, -0.10), 0.026, 0.9),
            ((0.20, -0.40), (0.62, -0.48), 0.022, 0.8), ((-0.22, -0.38), (-0.60, -0.50), 0.022, 0.8),
            ((-0.40, 0.52), (0.30, 0.44), 0.022, 0.6), ((0.36, 0.26), (0.60, -0.02), 0.020, 0.6),
            ((-0.30, 0.24), (-0.58, 0.04), 0.020, 0.5), ((0.16, -0.56), (0.40, -0.58), 0.016, 0.5),
        ])


def sweater_look():
    # A knit pullover: a ribbed round neck, ribbed cuffs and hem band, the dropped shoulders' armhole
    # seams, and a cable twisting down either side of the front; the sleeves fold at the elbow.
    out = load_outline("Sweater")
    neck = [(-0.20, 0.86), (-0.12, 0.78), (0.0, 0.755), (0.12, 0.78), (0.20, 0.86)]
    return Look(
        out,
        bands=[((-0.46, -0.80), (0.46, -0.80), 0.12, (0, 0)),
               ((0.655, -0.58), (0.88, -0.53), 0.12, (0.76, 0)),
               ((-0.655, -0.58), (-0.88, -0.53), 0.12, (-0.76, 0))] +
              [(neck[i], neck[i + 1], 0.06, (0, 0)) for i in range(len(neck) - 1)],
        seams=[((0.50, 0.10), (0.645, 0.765)), ((-0.50, 0.10), (-0.645, 0.765)),
               ((0.20, 0.855), (0.645, 0.765)), ((-0.20, 0.855), (-0.645, 0.765))],
        cables=[(0.22, -0.66, 0.62, 0.07), (-0.22, -0.66, 0.62, 0.07)],
        folds=[(0.50, 0.06, 0.004, 0.02, 0.08), (-0.50, 0.06, 0.004, 0.02, 0.08),
               (0.74, -0.14, 0.02, 0.004, 0.06), (-0.74, -0.14, 0.02, 0.004, 0.06),
               (0.0, -0.66, 0.12, 0.002, 0.04)],
        creases=[
            ((-0.36, 0.30), (-0.06, 0.04), 0.028, 0.8), ((0.36, 0.26), (0.08, 0.00), 0.028, 0.8),
            ((-0.34, -0.20), (0.30, -0.30), 0.026, 0.9), ((-0.20, -0.50), (0.36, -0.56), 0.022, 0.6),
            ((0.64, 0.30), (0.80, -0.04), 0.020, 0.8), ((-0.64, 0.30), (-0.80, -0.04), 0.020, 0.8),
            ((0.70, -0.22), (0.84, -0.36), 0.018, 0.6), ((-0.70, -0.22), (-0.84, -0.36), 0.018, 0.6),
            ((-0.08, 0.58), (0.30, 0.50), 0.018, 0.5),
        ])


# ---- stains: blots with a wavy edge and a few splashes, white with a darker rim ----
def blot(seed):
    rnd = random.Random(seed)
    waves = [(k, rnd.uniform(0.04, 0.11) / k ** 0.5, rnd.uniform(0, 6.28)) for k in range(2, 7)]
    drops = [(rnd.uniform(0, 6.28), rnd.uniform(0.34, 0.44), rnd.uniform(0.025, 0.055)) for _ in range(rnd.randint(2, 4))]
    mottle = [(rnd.uniform(0.2, 0.8), rnd.uniform(0.2, 0.8), rnd.uniform(0.05, 0.12)) for _ in range(5)]

    def at(u, v):
        x, y = u - 0.5, v - 0.5
        r, a = math.hypot(x, y), math.atan2(y, x)
        edge = 0.3 * (1 + sum(amp * math.sin(k * a + ph) for k, amp, ph in waves))
        d = r - edge
        for da, dr, rad in drops:
            d = min(d, math.hypot(x - dr * math.cos(da), y - dr * math.sin(da)) - rad)
        alpha = 1.0 - smoothstep(-0.006, 0.006, d)
        rim = smoothstep(-0.05, -0.005, d)  # 0 inside, 1 at the edge
        inner = 0.92 + sum(0.06 * math.exp(-((u - mx) ** 2 + (v - my) ** 2) / (mr * mr)) for mx, my, mr in mottle)
        shade = min(1.0, inner) * (1.0 - 0.22 * rim)
        return shade, alpha
    return at


def rgba_picture(size, value_at, ss=3):
    px = bytearray(size * size * 4)
    for r in range(size):
        for c in range(size):
            s_acc = a_acc = 0.0
            for sj in range(ss):
                for si in range(ss):
                    shade, alpha = value_at((c + (si + 0.5) / ss) / size, 1.0 - (r + (sj + 0.5) / ss) / size)
                    s_acc += shade * alpha
                    a_acc += alpha
            a = a_acc / (ss * ss)
            s = s_acc / a_acc if a_acc > 0 else 1.0
            g = int(max(0.0, min(1.0, s)) * 255 + 0.5)
            px[(r * size + c) * 4:(r * size + c) * 4 + 4] = bytes((g, g, g, int(a * 255 + 0.5)))
    return px


def sponge_mark(u, v):
    x, y = abs(u - 0.5), abs(v - 0.5)
    qx, qy = max(x - 0.38, 0), max(y - 0.38, 0)
    d = math.hypot(qx, qy) - 0.1
    return 1.0, 1.0 - smoothstep(-0.01, 0.01, d)


def sponge_pores(seed=7):
    """Foam: many small round pores of mixed sizes, each a warm shadow with a lit lip on its far side,
    over a faintly mottled face. A multiplier of the sponge's yellow, so the shadows stay amber."""
    rnd = random.Random(seed)
    pores = [(rnd.random(), rnd.random(), rnd.uniform(0.005, 0.011)) for _ in range(1400)]
    pores += [(rnd.random(), rnd.random(), rnd.uniform(0.012, 0.02)) for _ in range(90)]
    cells = {}
    grid = 32
    for px, py, pr in pores:
        for gx in range(grid):
            for gy in range(grid):
                # Each cell lists the pores that may reach it (wrapped, so the tile repeats).
                cx, cy = (gx + 0.5) / grid, (gy + 0.5) / grid
                dx = min(abs(cx - px), 1 - abs(cx - px))
                dy = min(abs(cy - py), 1 - abs(cy - py))
                if math.hypot(dx, dy) < pr * 1.5 + 0.75 / grid:
                    cells.setdefault((gx, gy), []).append((px, py, pr))
    mottle = [(rnd.random(), rnd.random(), rnd.uniform(0.08, 0.2)) for _ in range(10)]
    shadow = (0.86, 0.6, 0.42)

    def at(u, v):
        base = 0.93 - 0.04 * sum(math.exp(-((u - mx) ** 2 + (v - my) ** 2) / (mr * mr)) for mx, my, mr in mottle)
        hole = 0.0
        lip = 0.0
        for px, py, pr in cells.get((min(int(u * grid), grid - 1), min(int(v * grid), grid - 1)), ()):
            dx = u - px
            dx -= round(dx)
            dy = v - py
            dy -= round(dy)
            d = math.hypot(dx, dy) / pr
            hole = max(hole, 1.0 - smoothstep(0.55, 1.0, d))
            # The lip catches the light on the side away from the light (the hole's far wall).
            if 0.8 < d < 1.45:
                facing = max(0.0, (dx * 0.5 - dy * 0.87) / (d * pr))
                lip = max(lip, facing * (1.0 - abs(d - 1.1) / 0.35))
        k = hole * (0.65 + 0.35 * (1.0 - hole))
        light = min(1.0, base + 0.07 * lip)
        return tuple(light * (1.0 - k) + light * s * k * 0.9 for s in shadow)
    return at


def drawings():
    return {
        "Textures/Fabric/plain": (64, lambda: grey(64, plain)),
        "Textures/Fabric/twill": (64, lambda: grey(64, twill)),
        "Textures/Fabric/knit": (64, lambda: grey(64, knit)),
        "Textures/Garments/shirt_detail": (256, lambda: rgb_picture(256, detail_of(shirt_look()))),
        "Textures/Garments/shirt_creases": (256, lambda: grey(256, creases_of(shirt_look()))),
        "Textures/Garments/jeans_detail": (256, lambda: rgb_picture(256, detail_of(jeans_look()))),
        "Textures/Garments/jeans_creases": (256, lambda: grey(256, creases_of(jeans_look()))),
        "Textures/Garments/dress_detail": (256, lambda: rgb_picture(256, detail_of(dress_look()))),
        "Textures/Garments/dress_creases": (256, lambda: grey(256, creases_of(dress_look()))),
        "Textures/Garments/hoodie_detail": (256, lambda: rgb_picture(256, hoodie_detail())),
        "Textures/Garments/hoodie_creases": (256, lambda: grey(256, creases_of(hoodie_look()))),
        "Textures/Garments/jacket_detail": (256, lambda: rgb_picture(256, jacket_detail())),
        "Textures/Garments/jacket_creases": (256, lambda: grey(256, creases_of(jacket_look()))),
        "Textures/Garments/skirt_detail": (256, lambda: rgb_picture(256, detail_of(skirt_look()))),
        "Textures/Garments/skirt_creases": (256, lambda: grey(256, creases_of(skirt_look()))),
        "Textures/Garments/shorts_detail": (256, lambda: rgb_picture(256, detail_of(shorts_look()))),
        "Textures/Garments/shorts_creases": (256, lambda: grey(256, creases_of(shorts_look()))),
        "Textures/Garments/sweater_detail": (256, lambda: rgb_picture(256, detail_of(sweater_look()))),
        "Textures/Garments/sweater_creases": (256, lambda: grey(256, creases_of(sweater_look()))),
        "Sprites/Stains/blot_0": (128, lambda: rgba_picture(128, blot(11))),
        "Sprites/Stains/blot_1": (128, lambda: rgba_picture(128, blot(23))),
        "Sprites/Stains/blot_2": (128, lambda: rgba_picture(128, blot(37))),
        "Sprites/Stains/sponge_mark": (64, lambda: rgba_picture(64, sponge_mark)),
        "Textures/sponge": (256, lambda: rgb_picture(256, sponge_pores())),
    }


def main():
    wanted = sys.argv[1:]
    for name, (size, draw) in drawings().items():
        if wanted and not any(w in name for w in wanted):
            continue
        write_png(os.path.join(ROOT, name + ".png"), size, size, draw())
        print("wrote", name)


if __name__ == "__main__":
    main()
