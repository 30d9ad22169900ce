#!/usr/bin/env python3
"""Time from exec to a mapped top-level window titled "Numerobil" on an X display, the
processor time the program had used by then (all its threads), and the peak resident memory
1 s later, for each program given; alternating runs, medians, and each program's medians as a
ratio of the first program's. The processor time moves less with the machine's load than the
time on the clock does.
Usage: DISPLAY=:N startup.py RUNS PROGRAM [PROGRAM...]"""
import os
import statistics
import subprocess
import sys
import time

runs = int(sys.argv[1])
progs = sys.argv[2:]
res = {p: ([], [], []) for p in progs}


def cpu_ms(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total / 1e6


def mapped(pid):
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^Numerobil$"],
                       capture_output=True, text=True)
    return r.returncode == 0 and r.stdout.strip()


for i in range(runs):
    for p in progs:
        t0 = time.perf_counter()
        proc = subprocess.Popen([p], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        while not mapped(proc.pid):
            if time.perf_counter() - t0 > 20:
                break
            time.sleep(0.002)
        t = time.perf_counter() - t0
        cpu = cpu_ms(proc.pid)
        time.sleep(1.0)
        hwm = 0
        for line in open(f"/proc/{proc.pid}/status"):
            if line.startswith("VmHWM"):
                hwm = int(line.split()[1]) / 1024
        proc.terminate()
        proc.wait()
        res[p][0].append(t * 1000)
        res[p][1].append(hwm)
        res[p][2].append(cpu)

anker = progs[0]
med = {p: [statistics.median(r) for r in res[p]] for p in progs}
for p in progs:
    zeit, speicher, cpu = med[p]
    line = (f"{os.path.basename(p)}: start-to-mapped median {zeit:.0f} ms (min {min(res[p][0]):.0f}), "
            f"CPU {cpu:.0f} ms, peak RSS median {speicher:.1f} MiB")
    if p != anker:
        zeit0, speicher0, cpu0 = med[anker]
        line += (f"; against {os.path.basename(anker)}: time {zeit / zeit0:.2f}x, "
                 f"CPU {cpu / cpu0:.2f}x, memory {speicher / speicher0:.2f}x")
    print(line)
