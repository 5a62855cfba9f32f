// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// Reads an ipuz file saved by VerBix with a reader that is not ours (@xwordly/xword-parser)
// and checks it against the ipuz rules for a crossword, written out below, and against the
// grid it should hold.
//   node check-ipuz.mjs NODE_MODULES FILE.ipuz GRID-TEXT
//   (GRID-TEXT: the grid's rows joined by "/", "#" a block)
// The package's CommonJS entry is broken in this version (its package.json says "module"), so
// its ES module is imported by path.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [modules, file, gridText] = process.argv.slice(2);
const { parseIpuz, convertIpuzToUnified } = await import(
    pathToFileURL(path.join(modules, '@xwordly/xword-parser/dist/index.mjs')).href);
const rows = gridText.split('/');
const failures = [];
function check(condition, what) {
    if (!condition) failures.push(what);
}

const text = fs.readFileSync(file, 'utf8');
const raw = JSON.parse(text);
const puzzle = parseIpuz(text);
const unified = convertIpuzToUnified(puzzle);

// The ipuz rules for a crossword (the ipuz format, version 2, "Crossword" puzzle kind):
// 1. "version" names the ipuz version: "http://ipuz.org/v" followed by its number.
check(/^http:\/\/ipuz\.org\/v\d+$/.test(raw.version), 'version');
// 2. "kind" is a list of kind URIs and holds the crossword kind.
check(Array.isArray(raw.kind) && raw.kind.some(k => k.startsWith('http://ipuz.org/crossword')),
      'kind');
// 3. "dimensions" gives "width" and "height", whole numbers above 0.
const { width, height } = raw.dimensions || {};
check(Number.isInteger(width) && width > 0 && Number.isInteger(height) && height > 0,
      'dimensions');
check(width === rows[0].length && height === rows.length, 'dimensions of the grid');
// 4. "puzzle" is height rows of width cells; a cell is a clue number, the "empty" value
//    (0 by default) or the "block" value ("#" by default). Numbers only where a slot starts,
//    in reading order from 1.
const block = raw.block === undefined ? '#' : raw.block;
const empty = raw.empty === undefined ? 0 : raw.empty;
check(Array.isArray(raw.puzzle) && raw.puzzle.length === height &&
      raw.puzzle.every(r => Array.isArray(r) && r.length === width), 'puzzle shape');
const white = (r, c) => r >= 0 && r < height && c >= 0 && c < width && rows[r][c] !== '#';
let next = 1;
const numbers = new Set();
for (let r = 0; r < height; r++) {
    for (let c = 0; c < width; c++) {
        const cell = raw.puzzle[r][c];
        if (!white(r, c)) {
            check(cell === block, `block at ${r},${c}`);
            continue;
        }
        const starts = (!white(r, c - 1) && white(r, c + 1)) || (!white(r - 1, c) && white(r + 1, c));
        if (starts) {
            check(cell === next, `number ${next} at ${r},${c}`);
            numbers.add(next++);
        } else {
            check(cell === empty, `empty cell at ${r},${c}`);
        }
    }
}
// 5. "solution", when present, has the shape of "puzzle"; a cell holds the answer's letter
//    (a string), the block value for a block.
check(Array.isArray(raw.solution) && raw.solution.length === height, 'solution shape');
for (let r = 0; r < height; r++) {
    for (let c = 0; c < width; c++) {
        check(raw.solution[r][c] === (white(r, c) ? rows[r][c] : block), `solution at ${r},${c}`);
    }
}
// 6. "clues" maps a direction ("Across", "Down") to a list of clues; a clue is
//    [number, text] or {"number": ..., "clue": ...}, its number one of the puzzle's numbers.
check(raw.clues && Array.isArray(raw.clues.Across) && Array.isArray(raw.clues.Down), 'clues');
for (const direction of ['Across', 'Down']) {
    for (const clue of raw.clues[direction]) {
        check(Array.isArray(clue) && numbers.has(clue[0]) && typeof clue[1] === 'string',
              `clue ${JSON.stringify(clue)}`);
    }
}
// 7. "saved", when present, has the shape of "puzzle".
check(!raw.saved || (raw.saved.length === height && raw.saved.every(r => r.length === width)),
      'saved shape');

// What the other reader made of it: the same grid, the same letters, every clue.
check(unified.grid.width === width && unified.grid.height === height, 'reader: size');
for (let r = 0; r < height; r++) {
    for (let c = 0; c < width; c++) {
        const cell = unified.grid.cells[r][c];
        check(cell.isBlack === !white(r, c), `reader: block at ${r},${c}`);
        if (white(r, c))
            check(cell.solution === rows[r][c], `reader: letter at ${r},${c}`);
    }
}
const across = raw.clues.Across.length;
const down = raw.clues.Down.length;
check(unified.clues.across.length === across && unified.clues.down.length === down,
      'reader: clues');
check(across + down > 0, 'some clues');

if (failures.length) {
    console.error('ipuz check failed: ' + failures.join('; '));
    process.exit(1);
}
console.log(`ipuz ok: ${width}x${height}, ${across} across, ${down} down`);
