// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QRectF>

#include <vector>

class CrosswordGrid;
class CrosswordSlots;
class QPagedPaintDevice;
class QPainter;
class CrosswordPuzzle;

/*!
    The drawing of a crossword grid, on the screen and on paper: square
    cells as large as the area allows, centred in it, black cells black,
    the number of each slot's first cell in its top-left corner, and the
    letters when asked for. The screen adds the current slot and cell, the
    letters a fill placed in another colour, and a mark on a white cell that
    lies in no slot.
*/
namespace CrosswordPainter {

struct Marks
{
    bool letters = true;          //!< draw the letters (false: the blank grid to solve)
    int currentCell = -1;         //!< drawn highlighted
    std::vector<int> currentSlot; //!< cells of the current slot, drawn highlighted
    bool screen = false;          //!< fill letters in another colour, unchecked cells marked
};

//! The side of a cell and the top-left corner of the grid drawn in area.
struct Geometry
{
    qreal cell = 0;
    QPointF origin;
    QRectF cellRect(int row, int column) const
    {
        return {origin.x() + column * cell, origin.y() + row * cell, cell, cell};
    }
};

Geometry geometry(const CrosswordGrid &grid, const QRectF &area);
void paint(QPainter &painter, const QRectF &area, const CrosswordGrid &grid,
           const CrosswordSlots &gridSlots, const Marks &marks);

/*!
    The puzzle on paper: the first page holds the title, the blank numbered
    grid and the definitions in two columns ("Orizzontali", then
    "Verticali"), going on over further pages when they do not fit; the
    solution grid comes on a page of its own. false when the device could
    not start the job.
*/
bool printPuzzle(QPagedPaintDevice &device, const CrosswordPuzzle &puzzle);

} // namespace CrosswordPainter
