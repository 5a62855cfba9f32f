#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers
"""Builds a benchmark vocabulary of about 340,000 Italian word forms from
Debian's word lists, until the shipped complete vocabulary lands.

Sources: witalian (/usr/share/dict/italian) and aspell-it expanded
(`aspell -l it dump master | aspell -l it expand`). Kept: forms made only of
lower-case letters (a-z and the accented lower-case vowels), at most 26 long.
Aspell's expansion also spells every verb form with its enclitic pronouns
attached (abbacchiaglielo, ...) and every composed numeral: 3.1 million forms
that no dictionary lists, so those two open classes are dropped unless
witalian has the form. What remains is thinned to the target size by a
deterministic hash of each form (witalian forms are always kept), which keeps
the length and letter statistics of the whole. Sorted by code point and
de-duplicated.

Usage: make-vocabulary.py ASPELL_EXPANSION OUT_DIR [TARGET]
Writes OUT_DIR/words.txt (UTF-8, LF: for Debian's `an`) and OUT_DIR/verbix2.voc
(Windows-1252, CR LF: for VerBix).
"""
import hashlib
import os
import re
import sys

WORD = re.compile(r"^[a-zàèéìíòóùú]+$")
CLITIC = r"(?:(?:me|te|ce|ve|se|glie)(?:lo|la|li|le|ne)|mi|ti|ci|vi|si|lo|la|li|le|ne|gli)"
CLITIC_TAIL = re.compile(CLITIC + r"+$")
CLITIC_CHAIN = re.compile(r"^" + CLITIC + r"+$")
UNITS = ("un|uno|una|due|tre|tré|quattro|cinque|sei|sette|otto|nove|dieci|undici|dodici|"
         "tredici|quattordici|quindici|sedici|diciassette|diciotto|diciannove|vent|venti|"
         "trent|trenta|quarant|quaranta|cinquant|cinquanta|sessant|sessanta|settant|"
         "settanta|ottant|ottanta|novant|novanta|cento|mille|mila|milione|milioni|"
         "miliardo|miliardi")
NUMERAL = re.compile(r"^(?:" + UNITS + r")+(?:esimo|esima|esimi|esime|enne|enni)?$")


def enclitic(word, forms):
    """True when word is a form of forms followed by a chain of clitic pronouns
    (or an infinitive that lost its final e before them)."""
    tail = CLITIC_TAIL.search(word)
    if not tail:
        return False
    for cut in range(tail.start(), len(word)):
        base = word[:cut]
        if len(base) >= 3 and CLITIC_CHAIN.match(word[cut:]) and (
                base in forms or base + "e" in forms):
            return True
    return False


def main():
    expansion, out_dir = sys.argv[1], sys.argv[2]
    target = int(sys.argv[3]) if len(sys.argv) > 3 else 340000
    with open("/usr/share/dict/italian", encoding="utf-8") as f:
        witalian = {w for w in f.read().split() if WORD.match(w) and len(w) <= 26}
    with open(expansion, encoding="utf-8") as f:
        aspell = {w for w in f.read().split() if WORD.match(w) and len(w) <= 26}
    forms = witalian | aspell
    kept = [w for w in forms
            if w in witalian or not (enclitic(w, forms) or (len(w) >= 9 and NUMERAL.match(w)))]
    extra = len(kept) - len(witalian)
    room = max(0, target - len(witalian))
    if extra > room:
        # Keep the aspell-only forms whose hash falls lowest: a fixed, even thinning.
        def rank(w):
            return hashlib.sha1(w.encode("utf-8")).digest()
        others = sorted((w for w in kept if w not in witalian), key=rank)[:room]
        kept = list(witalian) + others
    kept = sorted(set(kept))
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "words.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(w + "\n" for w in kept))
    with open(os.path.join(out_dir, "verbix2.voc"), "w", encoding="cp1252", newline="") as f:
        f.write("".join(w + "\r\n" for w in kept))
    print(f"{len(kept)} forms ({len(witalian)} from witalian) in {out_dir}", file=sys.stderr)


if __name__ == "__main__":
    main()
