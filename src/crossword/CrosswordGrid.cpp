// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CrosswordGrid.h"

#include "CrosswordLetters.h"

#include <algorithm>

// Holds the grid as one flat vector of cells, row after row, which the caller reaches by index; an
// index must lie in 0 to cellCount() - 1, since the accessors do not check it. The setters replace
// a whole Cell at once, and so keep the rule that a black or empty cell has no letter and no user
// mark. clearFill() and adoptFill() lean on that rule when they sweep all cells, and resize()
// copies cells to new indices because an index depends on the width.
CrosswordGrid::CrosswordGrid(int width, int height)
    : m_width(std::clamp(width, kMinSize, kMaxSize)),
      m_height(std::clamp(height, kMinSize, kMaxSize)), m_cells(std::size_t(m_width * m_height))
{
}

void CrosswordGrid::setBlack(int index, bool black)
{
    m_cells[std::size_t(index)] = Cell{kNoLetter, black, false};
}

void CrosswordGrid::setLetter(int index, QChar letter, bool user)
{
    const char folded = CrosswordLetters::fold(letter);
    // The user mark needs a real letter: setLetter(i, '7', true) folds to nothing and leaves a
    // white, empty, unmarked cell.
    m_cells[std::size_t(index)] = Cell{folded, false, folded != kNoLetter && user};
}

void CrosswordGrid::clearCell(int index)
{
    m_cells[std::size_t(index)] = Cell{};
}

void CrosswordGrid::clearFill()
{
    for (Cell &cell : m_cells) {
        if (!cell.black && !cell.user)
            cell.letter = kNoLetter;
    }
}

void CrosswordGrid::adoptFill()
{
    // Black and empty cells hold kNoLetter, so they come out unmarked.
    for (Cell &cell : m_cells)
        cell.user = cell.letter != kNoLetter;
}

void CrosswordGrid::resize(int width, int height)
{
    width = std::clamp(width, kMinSize, kMaxSize);
    height = std::clamp(height, kMinSize, kMaxSize);
    std::vector<Cell> cells(std::size_t(width * height));
    for (int row = 0; row < std::min(height, m_height); ++row) {
        // The target index uses the new width and indexOf() still the old one, so m_width may
        // change only after the copy. From width 5 to 4, the cell at row 1, column 2 moves from
        // index 7 to 6.
        for (int column = 0; column < std::min(width, m_width); ++column)
            cells[std::size_t(row * width + column)] = m_cells[std::size_t(indexOf(row, column))];
    }
    m_width = width;
    m_height = height;
    m_cells = std::move(cells);
}

int CrosswordGrid::lettersOutside(int width, int height) const
{
    int dropped = 0;
    for (int row = 0; row < m_height; ++row) {
        for (int column = 0; column < m_width; ++column) {
            if ((row >= height || column >= width) && letter(row, column) != kNoLetter)
                ++dropped;
        }
    }
    return dropped;
}

QString CrosswordGrid::rowText(int row) const
{
    QString text;
    text.reserve(m_width);
    for (int column = 0; column < m_width; ++column) {
        const int index = indexOf(row, column);
        // Black is tested first because a black cell also holds kNoLetter and would pass for an
        // empty one.
        if (isBlack(index))
            text += u'#';
        else if (letter(index) == kNoLetter)
            text += u'.';
        else
            text += QLatin1Char(letter(index));
    }
    return text;
}

bool CrosswordGrid::operator==(const CrosswordGrid &other) const
{
    // Cells compare with their user mark, so two grids with the same letters differ when one
    // letter is typed in one and filled in the other.
    return m_width == other.m_width && m_height == other.m_height && m_cells == other.m_cells;
}
