// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CrosswordPuzzle.h"
#include "GridError.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

/*!
    The open crossword format ipuz (JSON, kind crossword).

    write() gives the dimensions, the numbered puzzle grid (numbers, 0 for
    an unnumbered white cell, "#" for a block, nothing else), the solution
    with every letter of the grid ("#" for a block, 0 for a cell still
    empty), the user's own letters in "saved", the clues Across and Down
    with their definitions (every slot, an empty text where none was
    written), the title and the author.

    read() takes such a file back whole, and ipuz crosswords of other
    programs as far as a grid goes: blocks (the file's own block mark),
    given letters of the puzzle grid, and the solution where there is one.
    The user's letters are the given ones and those of "saved"; the other
    letters of the solution are a fill's. It refuses, with a message for
    the user: a file that is not JSON, one that is not an ipuz crossword,
    a grid with omitted cells or cells of more than one letter (rebus), a
    size outside 3 to 30, and a grid that does not match its dimensions.
*/
namespace IpuzFile {

std::optional<CrosswordPuzzle> read(QByteArrayView bytes, GridError *error = nullptr);
QByteArray write(const CrosswordPuzzle &puzzle);

//! Whether bytes look like an ipuz file rather than a grid text: the first non-blank
//! character is "{".
bool looksLikeIpuz(QByteArrayView bytes);

} // namespace IpuzFile
