"""Speed and size of the browser build, side by side with the desktop build:
  - each program's download (.js + .wasm + .data) in bytes;
  - page load to the first drawn frame (median of 5 loads from a local server);
  - the cost of a frame: the Display rendered alone in the page and on the desktop
    (build/bench/graphics_bench); and in the browser the mean of a frame as the page shows it
    over the phaseplane tour (render, compare, colours, canvas);
  - the same key scripts played whole: the desktop's --keys run against the page's.

usage: python3 web/bench.py   (after ./run test and ./run web --build-only)"""

import os
import statistics
import subprocess
import sys
import time
import urllib.parse

sys.argv[1:] = ["build-web/site", "build/bin", "."]
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "tests"))
import browser_test as harness  # noqa: E402
from chromium import Browser  # noqa: E402

PROGRAMS = ["firno", "phaseplane", "invlaplace"]


def sizes():
    print("download per program (bytes of .js + .wasm + .data):")
    for program in PROGRAMS:
        parts = [os.path.getsize(os.path.join(harness.SITE, program + ext))
                 for ext in (".js", ".wasm", ".data")]
        print(f"  {program:11} {sum(parts):9,}  ({parts[0]:,} + {parts[1]:,} + {parts[2]:,})")
    shared = sum(os.path.getsize(os.path.join(harness.SITE, f)) for f in ("page.js", "page.css"))
    print(f"  shared by the pages: page.js + page.css {shared:,}")


def main():
    sizes()
    browser = Browser()
    server = harness.serve(harness.SITE)
    port = server.server_address[1]
    try:
        print("page load to the first drawn frame (ms, median of 5):")
        for program in PROGRAMS:
            page = harness.Page(browser, port, program)
            times = []
            for _ in range(5):
                page.fresh()
                times.append(browser.evaluate("controllab.firstFrameMs"))
            print(f"  {program:11} {statistics.median(times):6.0f}   (all: "
                  + ", ".join(f"{t:.0f}" for t in times) + ")")

        print("the key scripts of the browser tests played whole (ms, median of 3):")
        present = None
        for program, script in harness.SCRIPTS.items():
            desktop = []
            for _ in range(3):
                folder = harness.tempfile.mkdtemp(dir=harness.WORK)
                harness.shutil.copytree(harness.BIN, folder, dirs_exist_ok=True)
                start = time.perf_counter()
                subprocess.run([os.path.join(folder, program), "--keys", script, "--shots",
                                os.path.join(folder, "shots")], cwd=folder,
                               capture_output=True)
                desktop.append((time.perf_counter() - start) * 1000)
            page = harness.Page(browser, port, program)
            text = open(script, encoding="utf-8").read()
            web = []
            for _ in range(3):
                page.fresh("?keys=" + urllib.parse.quote(text))
                browser.wait_for("controllab.status !== null", 300)
                web.append(browser.evaluate("controllab.runMs"))
                if program == "phaseplane":  # the mean over the whole tour
                    present = browser.evaluate("Module._controllab_present_microseconds()")
                    canvas = browser.evaluate("[controllab.showMs, controllab.frames]")
            d, w = statistics.median(desktop), statistics.median(web)
            print(f"  {program:11} desktop {d:7.0f}   browser {w:7.0f}   ratio {w / d:4.2f}")

        # The display rendered alone, as the desktop benchmark renders it: phaseplane's title
        # (graphics) and firno's first screen (text).
        alone = {}
        for program, kind in (("phaseplane", "graphics"), ("firno", "text")):
            page = harness.Page(browser, port, program)
            page.fresh()
            browser.wait_for("controllab.waiting()", 30)
            alone[kind] = browser.evaluate("Module._controllab_render_microseconds(300)")

        render = subprocess.run(
            ["build/bench/graphics_bench", "--benchmark_filter=render",
             "--benchmark_format=csv"], capture_output=True, text=True).stdout
        desktop_frames = {line.split(",")[0].strip('"'): float(line.split(",")[3])
                          for line in render.splitlines() if line.startswith('"render')}
        print("a frame shown (µs):")
        print(f"  browser, mean over the phaseplane tour: {present:.0f}; of it the canvas's "
              f"{canvas[0] * 1000 / max(canvas[1], 1):.0f} for each of the {canvas[1]} "
              "pictures that changed")
        print(f"  browser, the display rendered alone: graphics {alone['graphics']:.0f}, "
              f"text {alone['text']:.0f}")
        for name, cpu in desktop_frames.items():
            print(f"  desktop, {name}: {cpu:.0f}")
    finally:
        browser.close()
        server.shutdown()
        harness.shutil.rmtree(harness.WORK, ignore_errors=True)


if __name__ == "__main__":
    main()
