#!/usr/bin/env python3
"""Draws the balance report of a headless series of levels: the coins held, the coins spent in the
shop, and how many of the shop's items are unlocked, level by level.

Make the report, then the picture (from the repository's root, after a build):

    build/app/thimble --headless --levels 200 --seed 1 --data-dir "$(mktemp -d)" --balance balance.csv
    python3 tools/plot_balance.py balance.csv docs/pictures/balance.png

It needs matplotlib (Debian: apt-get install python3-matplotlib; scripts/tool_deps.sh installs it).
"""
import csv
import sys


def read(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    need = {"level", "coins_before", "coins_after", "spent", "bought", "won", "unlocked", "lockable"}
    if not rows:
        sys.exit(path + ": no levels in the report")
    missing = need - set(rows[0].keys())
    if missing:
        sys.exit(path + ": not a balance report (no column " + ", ".join(sorted(missing)) + ")")
    return rows


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: plot_balance.py REPORT.csv PICTURE.png")
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        sys.exit("plot_balance.py needs matplotlib: apt-get install python3-matplotlib")
    rows = read(sys.argv[1])
    level = [int(r["level"]) for r in rows]
    held = [int(r["coins_after"]) for r in rows]
    spent = [int(r["spent"]) for r in rows]
    unlocked = [int(r["unlocked"]) for r in rows]
    lockable = int(rows[-1]["lockable"])
    bought = [len([i for i in r["bought"].split(";") if i]) for r in rows]
    won = [len([i for i in r["won"].split(";") if i]) for r in rows]

    fig, (coins, items) = plt.subplots(2, 1, figsize=(9, 6.5), sharex=True, gridspec_kw={"height_ratios": [3, 2]})
    coins.plot(level, held, color="#c9504d", label="coins held after the level")
    coins.bar(level, spent, color="#ffcc4d", width=1.0, label="coins spent in the shop as the level began")
    coins.set_ylabel("coins")
    coins.legend(loc="upper left", frameon=False)
    coins.grid(alpha=0.3)

    items.step(level, unlocked, where="post", color="#3f66a3", label="items unlocked")
    items.axhline(lockable, color="#8f7f78", linestyle=":", linewidth=1, label="items to unlock (%d)" % lockable)
    bought_at = [lv for lv, n in zip(level, bought) for _ in range(n)]
    won_at = [lv for lv, n in zip(level, won) for _ in range(n)]
    items.plot(bought_at, [0.6] * len(bought_at), "|", color="#c9504d", markersize=8, label="bought")
    items.plot(won_at, [2.0] * len(won_at), "|", color="#5cc26b", markersize=8, label="won in a chest or gift")
    done = next((lv for lv, n in zip(level, unlocked) if n >= lockable), None)
    if done is not None:
        items.axvline(done, color="#5cc26b", linestyle="--", linewidth=1)
        items.annotate("all unlocked at level %d" % done, (done, lockable), xytext=(-6, -14),
                       textcoords="offset points", ha="right", fontsize=9)
    items.set_ylabel("items")
    items.set_xlabel("level")
    items.set_ylim(0, lockable + 3)
    items.legend(loc="lower right", frameon=False, fontsize=9)
    items.grid(alpha=0.3)
    fig.suptitle("The shop over %d levels of the autoplay" % len(level))
    fig.tight_layout()
    fig.savefig(sys.argv[2], dpi=100)
    print("wrote " + sys.argv[2])


if __name__ == "__main__":
    main()
