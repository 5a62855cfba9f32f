#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers
"""Records what verbix-cli prints for seeded random inputs of every listing command, on the
small word files of this folder, into cases.txt; tst_listoutput holds the program to it.

    make-cases.py VERBIX_CLI [--make-data SHIPPED_DATA VERBIX_SORTWORDS]

--make-data first makes the word files of this folder from a sample of the shipped ones (plus a
few words that show the corner cases: capitals, accents, short words, a reversal that is no
entry), sorted by the program's own collation. Each case of cases.txt is a header line
"=== ID BYTES", a line of the arguments separated by TAB, then BYTES bytes of output.
"""
import random
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SEED = 20
MAX_OUTPUT = 24_000

EXTRAS = ["Ada", "ada", "Roma", "roma", "amor", "mora", "ramo", "però", "pero", "perché",
          "anna", "otto", "oca", "casa", "cosa", "rosa", "sacra", "osa", "ara", "re", "se",
          "a", "e", "i", "o", "l", "d", "ala", "alla", "rana", "rane", "rata", "nara", "anar",
          "ran", "città", "gatto", "trota", "mangia", "la", "il"]


def make_data(shipped: Path, sortwords: str) -> None:
    def read(name):
        return (shipped / name).read_bytes().decode("cp1252").splitlines()

    def write_sorted(name, words):
        data = "\n".join(words).encode("utf-8")
        out = subprocess.run([sortwords], input=data, capture_output=True, check=True).stdout
        (HERE / name).write_bytes(out)

    rng = random.Random(SEED)
    complete = read("verbix2.voc")[::60] + EXTRAS
    reduced = read("verbix2.ana")[::25] + EXTRAS
    write_sorted("verbix2.voc", complete)
    write_sorted("verbix2.ana", reduced)
    bisensi = read("bisensi.txt")[::3]
    (HERE / "bisensi.txt").write_bytes(("\n".join(bisensi) + "\n").encode("cp1252"))
    known = set(complete) | set(reduced)
    ranked = [w for w in read("verbix2.frq") if w in known and rng.random() < 0.75]
    (HERE / "verbix2.frq").write_bytes(("\n".join(ranked) + "\n").encode("cp1252"))


def words(name):
    return (HERE / name).read_bytes().decode("cp1252").splitlines()


def cases(rng: random.Random):
    complete = words("verbix2.voc")
    reduced = words("verbix2.ana")
    letters = "abcdefghilmnoprstuvz"

    def pattern():
        n = rng.randint(2, 6)
        out = ""
        for _ in range(n):
            r = rng.random()
            out += rng.choice("+-.?*") if r < 0.45 else rng.choice(letters)
        if rng.random() < 0.2:
            out = out.upper()
        return out

    def some(options):
        return [o for o in options if rng.random() < 0.4]

    for _ in range(45):
        args = ["pattern"]
        if rng.random() < 0.4:
            args += ["--min", str(rng.randint(0, 8)), "--max", str(rng.randint(2, 12))]
        if rng.random() < 0.3:
            args += ["--vocab=ridotto"]
        yield args + ["--", pattern()]
    for _ in range(35):
        phrase = " ".join(rng.choice(reduced) for _ in range(rng.randint(1, 2)))
        if rng.random() < 0.2:
            phrase = phrase.capitalize()
        if rng.random() < 0.15:
            phrase = "l'" + phrase
        if len(phrase) > 14:
            continue
        counts = sorted({str(rng.randint(1, 3)) for _ in range(rng.randint(1, 3))})
        args = ["anagram", phrase, "--words=" + ",".join(counts)]
        if rng.random() < 0.25:
            args += ["--included"]
        if rng.random() < 0.2:
            args += ["--vocab=completo"]
        yield args
    for _ in range(30):
        word = rng.choice(complete)
        chosen = "".join(rng.sample(word, min(len(word), rng.randint(2, 4))))
        args = ["letters", chosen.upper() if rng.random() < 0.2 else chosen]
        if rng.random() < 0.3:
            args += ["--max", str(rng.randint(4, 9))]
        if rng.random() < 0.3:
            args += ["--vocab=ridotto"]
        yield args
    for _ in range(30):
        text = rng.choice(complete + EXTRAS)
        if rng.random() < 0.2:
            text = text.capitalize()
        if rng.random() < 0.15:
            text = text + " " + rng.choice(["a", "e", "il"])
        args = ["analyze", text]
        skipped = some(["cambi", "zeppe", "scarti", "scambi", "spostamenti", "palindromi"])
        if skipped:
            args += ["--skip=" + ",".join(skipped)]
        if rng.random() < 0.3:
            args += ["--vocab=ridotto"]
        yield args
    for vocab in ("completo", "ridotto"):
        yield ["palindromes", "--vocab=" + vocab]
        yield ["bifronti", "--vocab=" + vocab]
    yield ["bisensi", "--all"]
    for _ in range(25):
        args = ["bisensi"]
        types = "svgbx*l"
        yes = "".join(t for t in types if rng.random() < 0.15)
        no = "".join(t for t in types if t not in yes and rng.random() < 0.15)
        if yes:
            args += ["--yes", yes]
        if no:
            args += ["--no", no]
        if rng.random() < 0.3:
            args += ["--min", str(rng.randint(0, 6)), "--max", str(rng.randint(4, 12))]
        yield args + ["--", pattern()]
    for _ in range(40):
        query = pattern().lower()
        if rng.random() < 0.5:
            i = rng.randrange(len(query) + 1)
            body = "".join(rng.sample(letters, rng.randint(2, 4)))
            query = query[:i] + "[" + ("^" if rng.random() < 0.3 else "") + body + "]" + query[i:]
        args = ["query"]
        if rng.random() < 0.25:
            args += ["--contains", "".join(rng.sample(letters, 2))]
        if rng.random() < 0.2:
            args += ["--excludes", "".join(rng.sample(letters, 2))]
        if rng.random() < 0.15:
            args += ["--only", "".join(rng.sample(letters, 7))]
            if rng.random() < 0.5:
                args += ["--reuse"]
        if rng.random() < 0.35:
            args += ["--sort", rng.choice(["alpha", "freq", "length"])]
        if rng.random() < 0.3:
            args += ["--common", str(rng.choice([50, 300, 1000, 3000]))]
        if rng.random() < 0.3:
            args += ["--limit", str(rng.randint(1, 40))]
        if rng.random() < 0.2:
            args += ["--vocab=ridotto"]
        yield args + ["--", query]
    short = [w for w in reduced if 2 <= len(w) <= 6]
    for _ in range(70):
        phrase = " ".join(rng.choice(short) for _ in range(rng.randint(2, 3)))
        if len(phrase) > 15:
            continue
        args = ["anagram", phrase, "--words=" + ",".join(
            sorted({str(rng.randint(1, 4)) for _ in range(rng.randint(1, 3))}))]
        parts = phrase.split()
        if rng.random() < 0.4:
            args += ["--include", rng.choice(parts)]
        if rng.random() < 0.2:
            args += ["--exclude", rng.choice(reduced)]
        if rng.random() < 0.3:
            args += ["--min-len", str(rng.randint(2, 4))]
        if rng.random() < 0.4:
            args += ["--sort", rng.choice(["alpha", "freq"])]
        if rng.random() < 0.3:
            args += ["--common", str(rng.choice([300, 1000, 3000]))]
        if rng.random() < 0.3:
            args += ["--limit", str(rng.randint(1, 30))]
        yield args


# Corner cases chosen by hand: accents that tie, capitals, reversals that are no entry.
FIXED = [
    ["anagram", "pero ramo", "--words=1,2,3", "--sort=freq"],
    ["anagram", "però roma", "--words=2,3", "--sort=freq", "--vocab=completo"],
    ["anagram", "rosa casa", "--words=1,2,3", "--sort=freq", "--include=casa"],
    ["anagram", "Roma amor", "--words=2", "--common=3000"],
    ["analyze", "Ada"],
    ["analyze", "alla"],
    ["analyze", "rana"],
    ["query", "--sort=freq", "*ara"],
    ["query", "--sort=length", "--", "+*"],
    ["letters", "aa", "--max=4"],
]


def main() -> int:
    cli = sys.argv[1]
    if len(sys.argv) > 2 and sys.argv[2] == "--make-data":
        make_data(Path(sys.argv[3]), sys.argv[4])
    rng = random.Random(SEED)
    out = bytearray()
    count = 0
    for args in list(cases(rng)) + FIXED:
        result = subprocess.run([cli, "--data", str(HERE)] + args, capture_output=True)
        if result.returncode != 0 or len(result.stdout) > MAX_OUTPUT:
            continue
        count += 1
        out += b"=== %d %d\n" % (count, len(result.stdout))
        out += "\t".join(args).encode("utf-8") + b"\n"
        out += result.stdout
    (HERE / "cases.txt").write_bytes(bytes(out))
    print(f"{count} cases, {len(out)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
