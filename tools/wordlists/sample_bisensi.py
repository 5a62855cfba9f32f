#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2025 The VerBix developers
"""Draw a reproducible random sample of bisensi.txt for a quality review.

  /usr/bin/python3 tools/wordlists/sample_bisensi.py [--seed N] [--size 50]

The reviewer judges each line: are the meanings really different, in the
sense of a puzzle's bisenso?  The data README keeps the latest review."""

import argparse
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))

ap = argparse.ArgumentParser()
ap.add_argument("--file", default=os.path.join(HERE, "..", "..", "data",
                                               "bisensi.txt"))
ap.add_argument("--seed", type=int, default=20251216)
ap.add_argument("--size", type=int, default=50)
args = ap.parse_args()
with open(args.file, "rb") as f:
    lines = f.read().decode("cp1252").split("\r\n")[:-1]
for line in random.Random(args.seed).sample(lines, args.size):
    print(line)
