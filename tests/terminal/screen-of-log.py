#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Prints the 80 x 25 screen that a terminal host's output leaves, rows as
text: the output as `script` records it, read with the few controls the game
writes for an xterm-like TERM (cursor address, backspace, clear; colours and
modes are skipped).
Usage: screen-of-log.py LOG"""
import re
import sys

data = open(sys.argv[1], "rb").read().decode("utf-8", "replace")
rows, columns = 25, 80
screen = [[" "] * columns for _ in range(rows)]
row = column = 0
sequence = re.compile(r"\x1b(\[[0-?]*[ -/]*[@-~]|\][^\x07\x1b]*(\x07|\x1b\\)|[()][0-9A-Za-z]|[=>78M])")
i = 0
while i < len(data):
    c = data[i]
    if c == "\x1b":
        m = sequence.match(data, i)
        if not m:
            i += 1
            continue
        body = m.group(0)
        if body.endswith("H") and body.startswith("\x1b["):
            numbers = [int(n) if n else 1 for n in body[2:-1].split(";")] if body[2:-1] else [1, 1]
            numbers += [1] * (2 - len(numbers))
            row, column = numbers[0] - 1, numbers[1] - 1
        elif body in ("\x1b[2J", "\x1b[J"):
            screen = [[" "] * columns for _ in range(rows)]
        i = m.end()
        continue
    if c == "\b":
        column = max(column - 1, 0)
    elif c == "\r":
        column = 0
    elif c == "\n":
        row = min(row + 1, rows - 1)
    elif c >= " " and 0 <= row < rows and 0 <= column < columns:
        screen[row][column] = c
        column += 1
    i += 1
for line in screen:
    print("".join(line).rstrip())
