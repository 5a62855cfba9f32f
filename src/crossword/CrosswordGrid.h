// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>

#include <vector>

/*!
    A crossword grid: width × height cells (3 to 30 each way), each black,
    empty or holding one letter A to Z. Every letter remembers whether the
    user placed it or a fill did: a fill never touches the user's letters,
    and clearFill() takes back only the others.

    Cells are addressed by row and column from 0, or by their index
    row * width + column. The grid knows nothing of slots or words
    (CrosswordSlots finds the slots).
*/
class CrosswordGrid final
{
public:
    static constexpr int kMinSize = 3;
    static constexpr int kMaxSize = 30;
    //! The letter of an empty or black cell.
    static constexpr char kNoLetter = 0;

    //! An empty grid of the given size, clamped to kMinSize..kMaxSize.
    explicit CrosswordGrid(int width = 22, int height = 12);

    static bool validSize(int width, int height)
    {
        return width >= kMinSize && width <= kMaxSize && height >= kMinSize && height <= kMaxSize;
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    int cellCount() const { return m_width * m_height; }
    int indexOf(int row, int column) const { return row * m_width + column; }
    bool contains(int row, int column) const
    {
        return row >= 0 && row < m_height && column >= 0 && column < m_width;
    }

    bool isBlack(int index) const { return m_cells[std::size_t(index)].black; }
    bool isBlack(int row, int column) const { return isBlack(indexOf(row, column)); }
    //! 'A' to 'Z', or kNoLetter for an empty or black cell.
    char letter(int index) const { return m_cells[std::size_t(index)].letter; }
    char letter(int row, int column) const { return letter(indexOf(row, column)); }
    //! Whether the cell's letter was placed by the user (false for an empty or black cell).
    bool isUserLetter(int index) const { return m_cells[std::size_t(index)].user; }
    bool isEmpty(int index) const { return !isBlack(index) && letter(index) == kNoLetter; }

    //! Makes the cell black (its letter goes) or white and empty.
    void setBlack(int index, bool black);
    /*!
        Puts a letter in a white or black cell (a black cell turns white); the
        letter is folded to A–Z first (accents and case go). A character that
        is no letter empties the cell. user says who placed it.
    */
    void setLetter(int index, QChar letter, bool user = true);
    //! Empties the cell (it stays white).
    void clearCell(int index);
    //! Empties every cell whose letter a fill placed; the user's letters and blacks stay.
    void clearFill();
    //! Turns every letter into a user's letter (a fill the user keeps as typed).
    void adoptFill();

    /*!
        The grid at another size (clamped to kMinSize..kMaxSize): cells that
        still fit keep what they hold, new cells are white and empty.
    */
    void resize(int width, int height);
    //! How many letters resize(width, height) would drop.
    int lettersOutside(int width, int height) const;
    //! The cell through the centre (180° symmetry).
    int mirrorOf(int index) const { return cellCount() - 1 - index; }

    //! The row as text: "#" black, "." empty, letters in capitals.
    QString rowText(int row) const;

    bool operator==(const CrosswordGrid &other) const;

private:
    struct Cell
    {
        char letter = kNoLetter;
        bool black = false;
        bool user = false;
        bool operator==(const Cell &) const = default;
    };

    int m_width;
    int m_height;
    std::vector<Cell> m_cells;
};
