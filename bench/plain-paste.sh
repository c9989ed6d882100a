#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# What a long paste costs `orvokki --plain` played from a terminal: the game
# runs in a pseudo-terminal, a paste of each size (letters, then Enter) goes
# to the cover-name prompt, and the CPU time of the whole play is printed, so
# that the cost can be seen to grow in proportion to the paste.
# Usage: bench/plain-paste.sh path/to/orvokki [SIZE-KB ...]
set -euo pipefail
orvokki=${1:?usage: plain-paste.sh path/to/orvokki [SIZE-KB ...]}
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(25 50 100 1000)
python3 - "$orvokki" "${sizes[@]}" <<'PY'
import os, pty, resource, select, sys, time

orvokki, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]

def play(kilobytes):
    pid, master = pty.fork()
    if pid == 0:
        os.execv(orvokki, [orvokki, "--plain"])
    seen = b""
    def read_until(text, bound=120):
        nonlocal seen
        end = time.monotonic() + bound
        while text not in seen:
            left = end - time.monotonic()
            if left <= 0:
                raise SystemExit(f"the game never showed {text!r}")
            if select.select([master], [], [], left)[0]:
                try:
                    seen += os.read(master, 65536)
                except OSError:
                    raise SystemExit(f"the game ended before {text!r}")
    read_until("käsiase".encode())
    os.write(master, b"x")
    read_until(b"Joten anna palaa")
    paste = b"a" * (kilobytes * 1024) + b"\r"
    started = time.monotonic()
    done = 0
    while done < len(paste):
        ready = select.select([master], [master], [])
        if master in ready[0]:
            seen = seen[-4096:] + os.read(master, 65536)
        if master in ready[1]:
            done += os.write(master, paste[done:done + 4096])
    read_until(b"Pelastaa maailma")  # the briefing goes on with the name
    os.write(master, b"\x1c")  # Ctrl+\ ends the play
    while True:
        try:
            if not os.read(master, 65536):
                break
        except OSError:
            break
    _, status, usage = os.wait4(pid, 0)
    os.close(master)
    return usage.ru_utime + usage.ru_stime, time.monotonic() - started

for kb in sizes:
    cpu, wall = play(kb)
    print(f"--plain from a terminal, a paste of {kb:5d} KB: {cpu:7.3f} s CPU, {wall:7.3f} s")
PY
