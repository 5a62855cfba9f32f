// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringView>

#include <array>

/*!
    The letter board: 22 columns by 12 rows of cells, each holding one
    character or nothing, with the grid's current cell and anchor cell, whose
    rectangle is the selection. Cells are addressed as QPoint(column, row),
    both from 0. Nothing here compares letters with a vocabulary; the board
    only lays text out and moves blocks of cells.

    Making a cell current follows the grid's rule: an actual change of the
    current cell brings the anchor along, so the selection becomes that cell
    alone; making the current cell current again keeps the selection.
*/
class LetterBoard final
{
public:
    static constexpr int kColumns = 22;
    static constexpr int kRows = 12;

    //! The cell's text; cells off the board read as empty.
    QString cell(QPoint at) const;
    //! Writes one cell as it is; cells off the board are ignored.
    void setCell(QPoint at, const QString &text);
    static bool contains(QPoint at)
    {
        return at.x() >= 0 && at.x() < kColumns && at.y() >= 0 && at.y() < kRows;
    }

    QPoint currentCell() const { return m_current; }
    QPoint anchorCell() const { return m_anchor; }
    //! The rectangle spanned by the current cell and the anchor.
    QRect selection() const;

    //! Makes a cell current, the anchor coming along when it changes. Cells off the board are
    //! ignored.
    void setCurrentCell(QPoint at);
    //! Moves the anchor alone, as a range selection does. Cells off the board are ignored.
    void setAnchorCell(QPoint at);
    /*!
        What the release of the left button restores: the current cell is the
        top-left corner of the selection. A selection that reaches left of or
        above the current cell shrinks to the current cell.
    */
    void restoreTopLeft();

    /*!
        Writes the characters of text, each upper-cased, into consecutive cells
        from (0, 0), row after row. Nothing is emptied first and the current
        cell and selection stay; characters past the last cell are dropped.
    */
    void layOut(QStringView text);
    //! Empties every cell and makes (0, 0) current.
    void clear();
    //! Empties the cells of the selection; the selection stays.
    void clearSelection();
    /*!
        Moves the block (the selection's width and height, its top-left corner
        on the current cell) so that its top-left corner lands on drop: every
        source cell is read, then emptied, then written at the same offset from
        drop, blanks included. Sources off the board read as empty; letters
        meant for cells off the board are lost. The current cell and the
        selection stay on the old place. Dropping on the current cell or off
        the board does nothing; returns whether a move took place.
    */
    bool moveBlock(QPoint drop);

private:
    QString &cellRef(QPoint cell) { return m_cells[std::size_t(cell.y() * kColumns + cell.x())]; }

    std::array<QString, kColumns * kRows> m_cells;
    QPoint m_current{0, 0};
    QPoint m_anchor{0, 0};
};
