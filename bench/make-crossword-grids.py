#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The VerBix developers
"""The grids of the crossword benchmark, made from a fixed seed: the same set on every run.

Three classes, their sizes and counts fixed here:
  open   the open squares 4x4, 5x5 and 6x6 (no black cell);
  symm   blocked grids 9x9 to 15x15 with 180-degree symmetric blacks, where every white cell
         is in an across and a down slot of at least 3 letters, all white cells connected;
  free   free schemes (schemi liberi) 13x13 to 22x12: blacks anywhere, slots of 2 letters
         allowed, every white cell in at least one slot, all white cells connected.

Usage: bench/make-crossword-grids.py OUTDIR   (writes OUTDIR/<name>.txt, grid text format)
"""
import os
import random
import sys

SEED = 20261216
OPEN = [4, 5, 6]
# (size, longest slot, how many)
SYMM = [(9, 7, 2), (11, 8, 2), (13, 9, 3), (15, 9, 3)]
# (width, height, longest slot, how many)
FREE = [(13, 13, 9, 2), (15, 12, 10, 2), (18, 12, 10, 2), (22, 12, 11, 3)]


def runs(grid, w, h):
    """Every maximal run of white cells (length >= 1), as lists of cells, across then down."""
    out = []
    for r in range(h):
        c = 0
        while c < w:
            if grid[r][c]:
                c += 1
                continue
            s = c
            while c < w and not grid[r][c]:
                c += 1
            out.append(('A', [(r, x) for x in range(s, c)]))
    for c in range(w):
        r = 0
        while r < h:
            if grid[r][c]:
                r += 1
                continue
            s = r
            while r < h and not grid[r][c]:
                r += 1
            out.append(('D', [(y, c) for y in range(s, r)]))
    return out


def connected(grid, w, h):
    cells = [(r, c) for r in range(h) for c in range(w) if not grid[r][c]]
    if not cells:
        return False
    seen = {cells[0]}
    todo = [cells[0]]
    while todo:
        r, c = todo.pop()
        for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            y, x = r + dr, c + dc
            if 0 <= y < h and 0 <= x < w and not grid[y][x] and (y, x) not in seen:
                seen.add((y, x))
                todo.append((y, x))
    return len(seen) == len(cells)


def symm_ok(grid, n, longest):
    for _, cells in runs(grid, n, n):
        if len(cells) < 3 or len(cells) > longest:
            return False
    return connected(grid, n, n)


def make_symm(rng, n, longest):
    """Blacks placed in mirrored pairs on cells of too-long runs, then a few more, until every
    run is 3..longest letters and the whites are connected."""
    while True:
        grid = [[False] * n for _ in range(n)]
        for _ in range(4000):
            long_runs = [cells for _, cells in runs(grid, n, n) if len(cells) > longest]
            if not long_runs:
                break
            cells = rng.choice(long_runs)
            r, c = rng.choice(cells[3:-3] or cells)
            grid[r][c] = grid[n - 1 - r][n - 1 - c] = True
            bad = [cs for _, cs in runs(grid, n, n) if len(cs) < 3]
            if bad:
                grid[r][c] = grid[n - 1 - r][n - 1 - c] = False
        if symm_ok(grid, n, longest):
            return grid


def free_ok(grid, w, h, longest):
    covered = set()
    for _, cells in runs(grid, w, h):
        if len(cells) > longest:
            return False
        if len(cells) >= 2:
            covered.update(cells)
    whites = {(r, c) for r in range(h) for c in range(w) if not grid[r][c]}
    return whites <= covered and connected(grid, w, h)


def make_free(rng, w, h, longest):
    """Blacks anywhere, about one cell in five, every run at most longest letters; few 2-letter
    slots (the vocabulary has 50 words of 2 letters, each usable once)."""
    while True:
        grid = [[False] * w for _ in range(h)]
        target = int(w * h * rng.uniform(0.17, 0.22))
        placed = 0
        tries = 0
        while tries < 20000:
            tries += 1
            long_runs = [cells for _, cells in runs(grid, w, h) if len(cells) > longest]
            if long_runs:
                r, c = rng.choice(rng.choice(long_runs))
            elif placed < target:
                r, c = rng.randrange(h), rng.randrange(w)
            else:
                break
            if grid[r][c]:
                continue
            grid[r][c] = True
            all_runs = runs(grid, w, h)
            pairs = sum(1 for _, cells in all_runs if len(cells) == 2)
            whites = [(y, x) for y in range(h) for x in range(w) if not grid[y][x]]
            single = set()
            for _, cells in all_runs:
                if len(cells) >= 2:
                    single.update(cells)
            if pairs > (w * h) // 40 or len(single) < len(whites):
                grid[r][c] = False
                continue
            placed += 1
        if free_ok(grid, w, h, longest):
            return grid


def text(grid):
    return ''.join(''.join('#' if b else '.' for b in row) + '\n' for row in grid)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    rng = random.Random(SEED)
    grids = []
    for n in OPEN:
        grids.append(('open%dx%d' % (n, n), [[False] * n for _ in range(n)]))
    seen = set()

    def fresh(make):
        """A grid that is not one of those made before."""
        while True:
            grid = make()
            if text(grid) not in seen:
                seen.add(text(grid))
                return grid

    for n, longest, count in SYMM:
        for i in range(count):
            grids.append(('symm%dx%d-%d' % (n, n, i + 1),
                          fresh(lambda: make_symm(rng, n, longest))))
    for w, h, longest, count in FREE:
        for i in range(count):
            grids.append(('free%dx%d-%d' % (w, h, i + 1),
                          fresh(lambda: make_free(rng, w, h, longest))))
    for name, grid in grids:
        with open(os.path.join(out, name + '.txt'), 'w') as f:
            f.write(text(grid))
        print(name)


if __name__ == '__main__':
    main()
