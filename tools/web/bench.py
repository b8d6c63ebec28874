#!/usr/bin/python3
"""The browser page's figures: its transfer size as servers send it, and the time from navigation
to the main menu's first frame in Debian's chromium from 127.0.0.1, quiet and beside two busy
loops.

usage: tools/web/bench.py [PAGE_DIR] [RUNS]   (PAGE_DIR: packages/web; RUNS: 5)
"""
import gzip
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Chromium  # noqa: E402
from serve import serve  # noqa: E402

# What a first visit fetches: the page, its script and style, Qt's loader, the program, the icon.
# The window titles' font comes only where the system has neither Arial nor Liberation Sans.
FIRST_VISIT = ["index.html", "page.js", "page.css", "qtloader.js", "emkostnik.js",
               "emkostnik.wasm", "emkostnik-32.png", "emkostnik-128.png"]


def brotli_size(path):
    return len(subprocess.run(["brotli", "-c", "-q", "11", path], check=True,
                              capture_output=True).stdout)


def sizes(page_dir):
    totals = {"raw": 0, "gzip -6": 0, "gzip -9": 0, "brotli -q 11": 0}
    print(f"{'file':24} {'raw':>10} {'gzip -6':>10} {'gzip -9':>10} {'brotli 11':>10}")
    for name in FIRST_VISIT:
        path = os.path.join(page_dir, name)
        with open(path, "rb") as file:
            data = file.read()
        row = {"raw": len(data), "gzip -6": len(gzip.compress(data, 6)),
               "gzip -9": len(gzip.compress(data, 9)), "brotli -q 11": brotli_size(path)}
        for kind, size in row.items():
            totals[kind] += size
        print(f"{name:24} " + " ".join(f"{v:>10}" for v in row.values()))
    print(f"{'first visit':24} " + " ".join(f"{v:>10}" for v in totals.values()))
    print("(PNG, and so the icons, do not shrink by compression; the figures say so)")


def first_frames(address, runs):
    browser = Chromium()
    times = []
    try:
        browser.send("Network.enable")
        browser.send("Network.setCacheDisabled", cacheDisabled=True)
        for _ in range(runs):
            browser.open(address + "index.html")
            times.append(browser.wait_for("window.emkFirstFrame", timeout=120) / 1000)
    finally:
        browser.close()
    return times


def report(what, times):
    print(f"{what}: median {statistics.median(times):.2f} s, "
          f"min {min(times):.2f} s, max {max(times):.2f} s over {len(times)} runs")


def main():
    page_dir = sys.argv[1] if len(sys.argv) > 1 else "packages/web"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    sizes(page_dir)
    server, address = serve(page_dir)
    try:
        report("navigation to the main menu's first frame, quiet", first_frames(address, runs))
        busy = [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(2)]
        try:
            report("the same beside two busy loops", first_frames(address, runs))
        finally:
            for loop in busy:
                loop.kill()
                loop.wait()
    finally:
        server.shutdown()


if __name__ == "__main__":
    main()
