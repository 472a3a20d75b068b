#!/usr/bin/env python3
"""Side-by-side cost of screen savers under Xvfb: each command on its own Xvfb, measured together.

  bench/peer_cpu.py [--sizes 1920x1080,3840x2160] [--seconds 60] [--warmup 3] [--reps 3] -- CMD1 ... [--- CMD2 ...]

Every command gets its own Xvfb (so the X server's cost can be attributed) and a scratch HOME
(also its runtime directory) whose .xscreensaver keeps xscreensaver hacks' text and images local (by default they fetch
text from the network). All commands of one repetition run at the same time, so they share the
machine's noise; the sizes run one after another. Prints one table: per size and command, the
median over the repetitions of the CPU seconds per minute of the program (with its children)
and of its X server, both together as a percentage of one core, the program's wake-ups per
minute (voluntary and involuntary context switches of all its threads) and its peak RSS; then the CPU
figures again from the scheduler's exact clock (/proc/PID/task/*/schedstat).
"""
import argparse, glob, os, random, statistics, subprocess, sys, tempfile, time

HZ = os.sysconf("SC_CLK_TCK")


def cpu(pid):
    try:
        f = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    except OSError:
        return None
    return (int(f[11]) + int(f[12]) + int(f[13]) + int(f[14])) / HZ


def exact_cpu(pid):
    """Seconds on a CPU of every thread of the process so far, from the scheduler's own clock: the kernel's
    utime and stime above are sampled at its tick, which charges a whole tick to whoever runs when it
    comes, so a program that wakes briefly a thousand times a minute is measured coarsely there."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            total += int(open(path).read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total / 1e9


def status_fields(path, names):
    values = {}
    try:
        for line in open(path):
            key, _, rest = line.partition(":")
            if key in names:
                values[key] = int(rest.split()[0])
    except OSError:
        return None
    return values


def wakeups(pid):
    """Context switches of every thread of the process, so far."""
    total = 0
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        v = status_fields(status, ("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"))
        if v:
            total += v.get("voluntary_ctxt_switches", 0) + v.get("nonvoluntary_ctxt_switches", 0)
    return total


def peak_rss_mb(pid):
    v = status_fields(f"/proc/{pid}/status", ("VmHWM",))
    return v["VmHWM"] / 1024 if v and "VmHWM" in v else None


def start_xvfb(size):
    n = random.randint(300, 999)
    x = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", f"{size}x24", "-noreset", "-nolisten", "tcp"],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    home = tempfile.mkdtemp(prefix="peer-cpu-")
    with open(os.path.join(home, ".xscreensaver"), "w") as f:
        f.write("textMode: literal\ntextLiteral: Kvelo\nimageDirectory: /nonexistent\n"
                "grabDesktopImages: False\ngrabVideoFrames: False\n")
    return x, home, f":{n}"


def measure(cmds, size, a):
    """One repetition: every command on its own Xvfb at once; a row of figures per command, or None."""
    runs = [(argv,) + start_xvfb(size) for argv in cmds]
    time.sleep(1)
    procs = []
    for argv, x, home, disp in runs:
        # A runtime directory of its own too: two savers of one kind must not
        # find each other's single-instance lock.
        env = dict(os.environ, DISPLAY=disp, HOME=home, XDG_RUNTIME_DIR=home)
        procs.append((argv, x, subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)))
    time.sleep(a.warmup)
    before = [(cpu(p.pid), cpu(x.pid), wakeups(p.pid), exact_cpu(p.pid), exact_cpu(x.pid)) for _, x, p in procs]
    time.sleep(a.seconds)
    rows = []
    for (argv, x, p), (c0, x0, w0, e0, ex0) in zip(procs, before):
        c1, x1, w1, rss = cpu(p.pid), cpu(x.pid), wakeups(p.pid), peak_rss_mb(p.pid)
        e1, ex1 = exact_cpu(p.pid), exact_cpu(x.pid)
        if p.poll() is None and None not in (c0, c1, x0, x1, rss):
            per_minute = 60 / a.seconds
            rows.append(((c1 - c0) * per_minute, (x1 - x0) * per_minute, (w1 - w0) * per_minute, rss,
                         (e1 - e0) * per_minute, (ex1 - ex0) * per_minute))
        else:
            print(f"{size}: {' '.join(argv)} exited early", file=sys.stderr)
            rows.append(None)
        p.terminate()
        x.terminate()
    for _, x, p in procs:
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            p.kill()
        x.wait()
    return rows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sizes", default="1920x1080,3840x2160")
    ap.add_argument("--seconds", type=float, default=60)
    ap.add_argument("--warmup", type=float, default=3)
    ap.add_argument("--reps", type=int, default=3)
    ap.add_argument("cmds", nargs=argparse.REMAINDER)
    a = ap.parse_args()
    words = a.cmds[1:] if a.cmds[:1] == ["--"] else a.cmds
    cmds, cur = [], []
    for w in words:
        if w == "---":
            cmds.append(cur)
            cur = []
        else:
            cur.append(w)
    if cur:
        cmds.append(cur)
    if not cmds:
        ap.error("give at least one command after --")
    # A program by its name, or by its path where two have the same name.
    bases = [os.path.basename(c[0]) for c in cmds]
    names = [" ".join([b if bases.count(b) == 1 else os.path.relpath(c[0])] + c[1:]) for b, c in zip(bases, cmds)]
    width = max(len(n) for n in names)
    print(f"{a.seconds:g} s measured after {a.warmup:g} s, {a.reps} runs side by side, median; "
          f"CPU in s per minute (utime + stime, then the scheduler's exact figures), wake-ups per minute, "
          f"peak RSS in MB")
    print(f"{'size':<10} {'command':<{width}} {'program':>8} {'X server':>8} {'% core':>7} {'wake-ups':>9} {'RSS':>6}"
          f" {'exact:':>7} {'program':>8} {'X server':>8} {'% core':>7}")
    for size in a.sizes.split(","):
        results = [[] for _ in cmds]
        for _ in range(a.reps):
            for i, row in enumerate(measure(cmds, size, a)):
                if row:
                    results[i].append(row)
        for name, r in zip(names, results):
            if not r:
                print(f"{size:<10} {name:<{width}} no complete run")
                continue
            prog, xs, wakes, rss, eprog, exs = (statistics.median(v[k] for v in r) for k in range(6))
            print(f"{size:<10} {name:<{width}} {prog:8.3f} {xs:8.3f} {(prog + xs) / 0.6:6.2f}% {wakes:9.0f} {rss:6.1f}"
                  f" {'':>7} {eprog:8.3f} {exs:8.3f} {(eprog + exs) / 0.6:6.2f}%", flush=True)


if __name__ == "__main__":
    main()
