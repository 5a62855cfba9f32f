// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CrosswordGrid.h"
#include "GridError.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

/*!
    The grid text format: one row per line (LF or CR LF), every row of the
    same length; "#" a black cell, "." an empty cell, a letter a letter
    (case ignored, accents folded). A UTF-8 byte-order mark, trailing spaces
    and trailing empty lines are ignored; bytes that are not UTF-8 are read
    as Windows-1252. Sizes run from 3 to 30 each way.
*/
namespace GridText {

//! The grid of a text, every letter the user's; nothing, with the first fault in error.
std::optional<CrosswordGrid> read(QByteArrayView bytes, GridError *error = nullptr);
//! The grid as text: capitals, "#" and ".", each row followed by "\n".
QByteArray write(const CrosswordGrid &grid);
//! The first white cell that lies in no slot, as an error; nothing when every cell is covered.
std::optional<GridError> uncheckedCell(const CrosswordGrid &grid);

} // namespace GridText
