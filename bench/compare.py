"""Sets the program against the toolkit's floor on one private Xvfb display:
alternating pairs (floor, program), each process watched from outside by
paintwatch. Prints the medians of each and the median of the pairwise ratios.

    python3 bench/compare.py PAINTWATCH FLOOR PROGRAM [PAIRS]
"""

import os
import shutil
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
import harness  # noqa: E402

# The middle of the main window's tree picture, from the window's top left
# (below the menu bar); on the floor it lands on its empty window.
CLICK = (239, 210)


def measure(paintwatch, program, env):
    line = subprocess.run([paintwatch, "--click", str(CLICK[0]), str(CLICK[1]), "--", program],
                          env=env, capture_output=True, text=True, timeout=120, check=True).stdout
    fields = dict(item.split("=", 1) for item in line.split())
    return {
        "start": float(fields["start_ms"]),
        "click": float(fields["click_ms"]),
        "peak": int(fields["peak_kib"]) / 1024.0,
        "windows": (fields["first"], fields["second"]),
    }


def main():
    paintwatch, floor, program = (os.path.abspath(path) for path in sys.argv[1:4])
    pairs = int(sys.argv[4]) if len(sys.argv) > 4 else 14
    desktop = harness.Desktop(program)
    try:
        env = desktop.env
        # The first start stores today's date, so no run after it asks about
        # updates; it also warms the file cache for both programs.
        measure(paintwatch, floor, env)
        first = measure(paintwatch, program, env)
        runs = []
        for _ in range(pairs):
            runs.append((measure(paintwatch, floor, env), measure(paintwatch, program, env)))
    finally:
        desktop.xvfb.terminate()
        desktop.xvfb.wait()
        shutil.rmtree(desktop.root, ignore_errors=True)

    print("windows painted: floor %s then %s; program %s then %s"
          % (runs[0][0]["windows"] + first["windows"]))
    print("%d pairs, %d cores" % (pairs, os.cpu_count()))
    print()
    print("| measure | floor (median) | Druvelle (median) | Druvelle / floor (median of pairs) |")
    print("|---|---|---|---|")
    for key, label in (("start", "start -> first window painted"),
                       ("click", "click -> second window painted")):
        floor_median = statistics.median(f[key] for f, _ in runs)
        program_median = statistics.median(p[key] for _, p in runs)
        ratio = statistics.median(p[key] / f[key] for f, p in runs)
        print("| %s | %.1f ms | %.1f ms | %.2f x |" % (label, floor_median, program_median, ratio))
    floor_peak = statistics.median(f["peak"] for f, _ in runs)
    program_peak = statistics.median(p["peak"] for _, p in runs)
    extra = statistics.median(p["peak"] - f["peak"] for f, p in runs)
    print("| peak resident memory | %.1f MiB | %.1f MiB | floor + %.1f MiB |" % (floor_peak, program_peak, extra))


if __name__ == "__main__":
    main()
