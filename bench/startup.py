"""Whole-program start-up under Xvfb: process start until the main window is
mapped, and the process's peak resident memory once it is up. Median of N runs."""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
import harness  # noqa: E402


def main():
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    desktop = harness.Desktop(program)
    times, peaks = [], []
    try:
        for _ in range(runs):
            began = time.perf_counter()
            process = desktop.start()
            # Polls the window tree (xdotool's own --sync waits half a second
            # between looks, too coarse for this).
            harness.wait_for(lambda: desktop.windows("Druvelle v1.10", process.pid), "the main window", 20)
            times.append((time.perf_counter() - began) * 1000)
            time.sleep(0.3)
            with open("/proc/%d/status" % process.pid) as status:
                for line in status:
                    if line.startswith("VmHWM:"):
                        peaks.append(int(line.split()[1]) / 1024)
            process.kill()
            process.wait()
    finally:
        desktop.close()
    print("start to main window mapped: median %.1f ms (min %.1f, max %.1f) over %d runs"
          % (statistics.median(times), min(times), max(times), runs))
    print("peak resident memory once up: median %.1f MiB" % statistics.median(peaks))


if __name__ == "__main__":
    main()
