#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers
"""verbix-cli fill against qxw's batch filler on the grids of make-crossword-grids.py.

Usage: bench/crossword_bench.py VERBIX_CLI DATA GRIDDIR WORKDIR [GRID ...]

Both fill each grid from the same words: the complete vocabulary (DATA/verbix2.voc) folded
to A-Z, one word a line in alphabetical order. qxw gets each grid's slots as a deck with
.UNIQUE 1. Each run has 60 s of wall time under timeout (a kill is no answer); CPU is user +
system of the whole process, loading included (GNU time over timeout over the program).
Mean rank: a folded form takes the best rank of the forms of verbix2.frq that fold to it, an
unranked one counts 200,000. Prints the table (markdown) and the checks of the targets.
"""
import os
import statistics
import subprocess
import sys
import unicodedata

LIMIT = 60
UNRANKED = 200000
QXW = '/usr/games/qxw'


def fold(word):
    s = unicodedata.normalize('NFD', word)
    s = ''.join(ch for ch in s if not unicodedata.combining(ch)).upper()
    return s if s.isascii() and s.isalpha() else None


def read_lines(path):
    with open(path, 'rb') as f:
        return [l for l in f.read().decode('cp1252').split('\r\n') if l]


def word_list(data, work):
    words = sorted({w for w in map(fold, read_lines(os.path.join(data, 'verbix2.voc'))) if w})
    path = os.path.join(work, 'words.txt')
    with open(path, 'w') as f:
        f.write('\n'.join(words) + '\n')
    ranks = {}
    for i, form in enumerate(read_lines(os.path.join(data, 'verbix2.frq')), 1):
        w = fold(form)
        if w and w not in ranks:
            ranks[w] = i
    return path, set(words), ranks


def read_grid(path):
    with open(path) as f:
        return [l.rstrip('\n') for l in f if l.strip()]


def slots(grid):
    h, w = len(grid), len(grid[0])
    out = []
    for r in range(h):
        c = 0
        while c < w:
            if grid[r][c] == '#':
                c += 1
                continue
            s = c
            while c < w and grid[r][c] != '#':
                c += 1
            if c - s >= 2:
                out.append([r * w + x for x in range(s, c)])
    for c in range(w):
        r = 0
        while r < h:
            if grid[r][c] == '#':
                r += 1
                continue
            s = r
            while r < h and grid[r][c] != '#':
                r += 1
            if r - s >= 2:
                out.append([y * w + c for y in range(s, r)])
    return out


def timed(command):
    """(exit status of the program, CPU seconds, stdout); status None when killed."""
    full = ['/usr/bin/time', '-f', '%U %S', '-o', '/dev/stderr', 'timeout', '-k', '5',
            str(LIMIT)] + command
    p = subprocess.run(full, capture_output=True, text=True)
    user, system = p.stderr.strip().splitlines()[-1].split()[-2:]
    status = p.returncode
    if status in (124, 137, -9):
        status = None
    return status, float(user) + float(system), p.stdout


def mean_rank(words, ranks):
    return sum(ranks.get(w, UNRANKED) for w in words) / len(words)


def check_fill(words, vocab):
    return all(w in vocab for w in words) and len(set(words)) == len(words)


def main():
    cli, data, griddir, work = sys.argv[1:5]
    names = sys.argv[5:] or sorted(f[:-4] for f in os.listdir(griddir) if f.endswith('.txt'))
    os.makedirs(work, exist_ok=True)
    listpath, vocab, ranks = word_list(data, work)
    rows = []
    for name in names:
        grid = read_grid(os.path.join(griddir, name + '.txt'))
        h, w = len(grid), len(grid[0])
        lights = slots(grid)
        deck = os.path.join(work, name + '.qxd')
        with open(deck, 'w') as f:
            f.write('.UNIQUE 1\n')
            for cells in lights:
                f.write(' '.join('%03d' % c for c in cells) + '\n')

        status, vcpu, out = timed([cli, '--data', data, 'fill',
                                   os.path.join(griddir, name + '.txt')])
        vres, vrank = ('killed', None)
        if status == 0:
            flat = ''.join(out.split())
            vwords = [''.join(flat[c] for c in cells) for cells in lights]
            vres = 'filled' if check_fill(vwords, vocab) else 'INVALID'
            vrank = mean_rank(vwords, ranks)
        elif status == 3:
            vres = 'none'
        elif status is not None:
            vres = 'exit %d' % status

        status, qcpu, out = timed([QXW, '-b', '-d', listpath, deck])
        qres, qrank = ('killed', None)
        if status == 0:
            qwords = [l.split()[1] for l in out.splitlines() if l.startswith('W')]
            qres = 'filled' if len(qwords) == len(lights) and check_fill(qwords, vocab) else 'INVALID'
            qrank = mean_rank(qwords, ranks)
        elif status == 4:
            qres = 'none'
        elif status is not None:
            qres = 'exit %d' % status
        rows.append((name, '%dx%d' % (w, h), len(lights), vcpu, vres, qcpu, qres, vrank, qrank))
        print('%s %s %d verbix %.2f %s qxw %.2f %s %s %s' % (
            name, rows[-1][1], len(lights), vcpu, vres, qcpu, qres, vrank, qrank),
            file=sys.stderr, flush=True)

    print('| grid | size | slots | VerBix CPU s | VerBix | qxw CPU s | qxw | VerBix mean rank '
          '| qxw mean rank |')
    print('|---|---|---:|---:|---|---:|---|---:|---:|')
    for name, size, n, vcpu, vres, qcpu, qres, vrank, qrank in rows:
        print('| %s | %s | %d | %.2f | %s | %.2f | %s | %s | %s |' % (
            name, size, n, vcpu, vres, qcpu, qres,
            '%.0f' % vrank if vrank is not None else '-',
            '%.0f' % qrank if qrank is not None else '-'))

    both = [r for r in rows if r[4] == 'filled' and r[6] == 'filled']
    missed = [r[0] for r in rows if r[6] == 'filled' and r[4] != 'filled']
    extra = [r[0] for r in rows if r[4] == 'filled' and r[6] != 'filled']
    print()
    print('- Grids qxw fills that VerBix does not: %s' % (', '.join(missed) or 'none'))
    print('- Grids VerBix fills that qxw does not within %d s: %d (%s)' % (
        LIMIT, len(extra), ', '.join(extra) or 'none'))
    if both:
        ratios = [r[3] / r[5] for r in both]
        print('- Median VerBix CPU / qxw CPU over the %d grids both fill: %.3f' % (
            len(both), statistics.median(ratios)))
        worse = [r[0] for r in both if r[7] > r[8]]
        lower = sum(1 for r in both if r[7] < r[8])
        print('- Mean rank: VerBix above qxw on %s; lower on %d of %d (%.0f%%)' % (
            ', '.join(worse) or 'no grid', lower, len(both), 100.0 * lower / len(both)))
    exhausted = [r for r in rows if r[4] == 'none']
    bad = [r[0] for r in exhausted if r[6] == 'filled']
    print('- Grids VerBix finds no fill for: %d; of them qxw filled: %s' % (
        len(exhausted), ', '.join(bad) or 'none'))
    invalid = [r[0] for r in rows if 'INVALID' in (r[4], r[6])]
    if invalid:
        print('- INVALID fills: %s' % ', '.join(invalid))


if __name__ == '__main__':
    main()
