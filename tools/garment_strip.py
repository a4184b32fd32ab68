#!/usr/bin/env python3
"""Makes the README's wardrobe picture (docs/pictures/wardrobe.png): every garment of
content/resources/Clothes before and after its repair, side by side under its name.

Each garment's level is played in the window with --shots at a fixed size and seed: SEED for the
first garment, one more for each after it, so that the orders (colour and sticker) vary along the
strip and repeat run to run. "Before" is
the garment as it comes in, torn and dirty: the begin picture of the first sewing prompt (or, for a
garment without sewing, of the first sewing or washing phase). "After" is the mended garment: the
end picture of its last station before the shop's farewell. Both are cropped to the garment, found
as the largest patch that stands out from the work table around it.

    python3 tools/garment_strip.py [OUT_FILE]     (needs a built game: bash scripts/build.sh)

THIMBLE (the game, default build/app/thimble), SEED (default 3), SIZE (default 540x960) and JOBS
(levels played at a time, default 2) can be set. Needs Pillow (python3-pil: scripts/tool_deps.sh).
"""
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CONTENT = os.path.join(ROOT, "content", "resources")
PAPER, INK, SOFT = (253, 243, 232), (77, 51, 48), (150, 120, 110)
FONTS = ["/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]
CELL_W, CELL_H = 180, 240  # one picture, cropped to 3:4 around the garment
COLUMNS = 4  # garments a row


def fail(message):
    print("garment_strip: " + message, file=sys.stderr)
    sys.exit(1)


def garments():
    """(resource path, shown name) of every garment, in the folder's order."""
    out = []
    for file in sorted(f for f in os.listdir(os.path.join(CONTENT, "Clothes")) if f.endswith(".json")):
        path = "Clothes/" + file[:-len(".json")]
        name = file[:-len(".json")].split("_", 1)[-1]
        with open(os.path.join(CONTENT, path + ".json")) as f:
            unlock = json.load(f).get("unlockInfo")
        if unlock and os.path.exists(os.path.join(CONTENT, unlock + ".json")):
            with open(os.path.join(CONTENT, unlock + ".json")) as f:
                name = json.load(f).get("elementName") or name
        out.append((path, name))
    return out


def play(exe, garment, shots, size, seed):
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([exe, "--shots", shots, "--garment", garment, "--size", size, "--seed", seed,
                              "--quiet", "--data-dir", data], capture_output=True, text=True,
                             env=dict(os.environ, SDL_VIDEODRIVER=os.environ.get("SDL_VIDEODRIVER", "offscreen")))
    if run.returncode != 0:
        fail(garment + " did not play through (exit code %d):\n%s%s" % (run.returncode, run.stdout, run.stderr))


def pick(shots, garment):
    """The before and after pictures of one level's shots."""
    files = sorted(os.listdir(shots))

    def phase(file):  # "03_Sewing_1_begin.png" -> "Sewing_1"
        return file.split("_", 1)[1].rsplit("_", 1)[0]
    begins = [f for f in files if f.endswith("_begin.png")]
    ends = [f for f in files if f.endswith("_end.png") and phase(f) not in ("End", "Intro", "Order")]
    before = next((f for prefix in ("IntroSewing_", "Sewing_", "Cleaning") for f in begins
                   if phase(f).startswith(prefix)), None)
    if not before or not ends:
        fail("the shots of %s in %s have no sewing or washing begin and no station's end" % (garment, shots))
    return os.path.join(shots, before), os.path.join(shots, ends[-1])


def garment_box(picture):
    """The box around the garment and the table's colour: the largest patch of pixels unlike the
    table (seen at the picture's sides, halfway down) within the rows where the table shows, since
    the garment lies on it; looked for on a coarse grid. None for the box when nothing stands out.
    Everything else unlike the table is painted over in its colour."""
    step = 4
    small = picture.resize((picture.width // step, picture.height // step), Image.BOX)
    w, h = small.size
    px = small.load()
    table = [px[1, h // 2], px[w - 2, h // 2]]

    def unlike(c, by=60):
        return min(sum(abs(c[k] - t[k]) for k in range(3)) for t in table) > by
    # Above and below the table lies the interface (a button or a bar may share its colour).
    rows = [y for y in range(h) if sum(not unlike(px[x, y]) for x in range(w)) > w // 4]
    if not rows:
        return None, table[0]
    top, bottom = min(rows), max(rows)
    seen, best = set(), []
    for y0 in range(top, bottom + 1):
        for x0 in range(w):
            if (x0, y0) in seen or not unlike(px[x0, y0]):
                continue
            patch, todo = [], [(x0, y0)]
            seen.add((x0, y0))
            while todo:
                x, y = todo.pop()
                patch.append((x, y))
                for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if 0 <= nx < w and top <= ny <= bottom and (nx, ny) not in seen and unlike(px[nx, ny]):
                        seen.add((nx, ny))
                        todo.append((nx, ny))
            if len(patch) > len(best):
                best = patch
    if len(best) < 50:
        return None, table[0]
    xs, ys = [p[0] for p in best], [p[1] for p in best]
    # Whatever else stands out from the table (the table's far edge, a slider beside the garment)
    # is painted over in the table's colour, keeping a cell's width around the garment's edge.
    garment = {(x + dx, y + dy) for x, y in best for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
    for y in range(h):
        for x in range(w):
            if (x, y) not in garment and unlike(px[x, y], 20):
                picture.paste(table[0], (x * step, y * step, (x + 1) * step, (y + 1) * step))
    return (min(xs) * step, min(ys) * step, (max(xs) + 1) * step, (max(ys) + 1) * step), table[0]


def crop(path):
    """The garment cut out of the picture with a margin of its table, fitted into one cell; the
    cell's rest is the table's colour, so that no prompt or button comes into it."""
    picture = Image.open(path).convert("RGB")
    box, table = garment_box(picture)
    if not box:  # nothing stood out: the middle of the picture
        box = (picture.width // 8, picture.height // 4, picture.width * 7 // 8, picture.height * 3 // 4)
    x0, y0, x1, y1 = box
    margin = 0.05 * max(x1 - x0, y1 - y0)
    x0, y0 = max(0, int(x0 - margin)), max(0, int(y0 - margin))
    x1, y1 = min(picture.width, int(x1 + margin)), min(picture.height, int(y1 + margin))
    scale = min(CELL_W / (x1 - x0), CELL_H / (y1 - y0))
    garment = picture.crop((x0, y0, x1, y1)).resize((round((x1 - x0) * scale), round((y1 - y0) * scale)),
                                                    Image.LANCZOS)
    cell = Image.new("RGB", (CELL_W, CELL_H), table)
    cell.paste(garment, ((CELL_W - garment.width) // 2, (CELL_H - garment.height) // 2))
    return cell


def font(size):
    for path in FONTS:
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    return ImageFont.load_default()


def compose(rows, out):
    """rows: (name, before, after) pictures; a grid of garments, each its name over the pair."""
    gap, label_h, caption_h = 16, 40, 26
    pair_w = 2 * CELL_W + 8
    columns = min(COLUMNS, len(rows))
    lines = (len(rows) + columns - 1) // columns
    sheet = Image.new("RGB", (gap + columns * (pair_w + gap), gap + lines * (label_h + CELL_H + caption_h + gap)),
                      PAPER)
    draw = ImageDraw.Draw(sheet)
    title, caption = font(26), font(16)
    for i, (name, before, after) in enumerate(rows):
        x = gap + (i % columns) * (pair_w + gap)
        y = gap + (i // columns) * (label_h + CELL_H + caption_h + gap)
        draw.text((x + pair_w / 2, y + label_h / 2), name, fill=INK, font=title, anchor="mm")
        for k, (picture, word) in enumerate(((before, "before"), (after, "after"))):
            px = x + k * (CELL_W + 8)
            sheet.paste(picture, (px, y + label_h))
            draw.rectangle((px, y + label_h, px + CELL_W - 1, y + label_h + CELL_H - 1), outline=SOFT)
            draw.text((px + CELL_W / 2, y + label_h + CELL_H + caption_h / 2), word, fill=SOFT, font=caption,
                      anchor="mm")
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    sheet.save(out, optimize=True)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "docs", "pictures", "wardrobe.png")
    exe = os.environ.get("THIMBLE", os.path.join(ROOT, "build", "app", "thimble"))
    seed, size = os.environ.get("SEED", "3"), os.environ.get("SIZE", "540x960")
    jobs = os.environ.get("JOBS", "2")
    if not os.access(exe, os.X_OK):
        fail("no game at %s (build it first, or set THIMBLE)" % exe)
    if not seed.isdigit():
        fail("SEED must be a whole number, not '%s'" % seed)
    if not jobs.isdigit() or int(jobs) < 1:
        fail("JOBS must be a positive number, not '%s'" % jobs)
    wardrobe = garments()
    if not wardrobe:
        fail("the Clothes folder holds no garment")
    with tempfile.TemporaryDirectory() as work:
        print("garment_strip: playing %d garments at %s, %s at a time" % (len(wardrobe), size, jobs))
        shots = {g: os.path.join(work, g.replace("/", "_")) for g, _ in wardrobe}
        with ThreadPoolExecutor(int(jobs)) as pool:
            list(pool.map(lambda i: play(exe, wardrobe[i][0], shots[wardrobe[i][0]], size, str(int(seed) + i)),
                          range(len(wardrobe))))
        rows = []
        for garment, name in wardrobe:
            before, after = pick(shots[garment], garment)
            rows.append((name, crop(before), crop(after)))
        compose(rows, out)
    print("garment_strip: wrote " + out)


if __name__ == "__main__":
    main()
