#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2025 The VerBix developers
"""Draw a reproducible random sample of bisensi.txt for a quality review.

  /usr/bin/python3 tools/wordlists/sample_bisensi.py [--seed N] [--size 50]

Each line is printed with its meanings from bisensi.sig, when that file is
there ("word,letters<TAB>meaning · meaning").  The reviewer judges each line:
are the meanings really different, in the sense of a puzzle's bisenso, and
is each gloss right?  The data README keeps the latest review."""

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
    lines = [l for l in f.read().decode("cp1252").split("\r\n") if l]
meanings = {}
sig = os.path.join(os.path.dirname(args.file), "bisensi.sig")
if os.path.exists(sig):
    with open(sig, "rb") as f:
        for line in f.read().decode("cp1252").split("\r\n"):
            if line:
                word, *glosses = line.split("\t")
                meanings[word] = glosses
for line in random.Random(args.seed).sample(lines, args.size):
    glosses = meanings.get(line.split(",", 1)[0])
    print(line + ("\t" + " · ".join(glosses) if glosses else ""))
