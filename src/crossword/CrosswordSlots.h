// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CrosswordGrid.h"

#include <QByteArray>
#include <QList>

#include <vector>

/*!
    The slots of a grid: every maximal run of two or more white cells across
    or down. They are numbered in reading order, one number per cell that
    starts a slot (across and down from one cell share its number), and
    listed in number order, across before down for the same number.

    A white cell that lies in no slot (an isolated cell) is listed in
    uncheckedCells(): no word can cover it, so a grid that has one cannot be
    filled.
*/
class CrosswordSlots final
{
public:
    enum class Direction { Across, Down };

    struct Slot
    {
        int number = 0;
        Direction direction = Direction::Across;
        int row = 0;
        int column = 0;
        std::vector<int> cells; // cell indices, first to last
        int length() const { return int(cells.size()); }
    };

    //! No slot at all.
    static constexpr int kNone = -1;

    CrosswordSlots() = default;
    explicit CrosswordSlots(const CrosswordGrid &grid);

    const std::vector<Slot> &list() const { return m_slots; }
    int count() const { return int(m_slots.size()); }
    const Slot &at(int slot) const { return m_slots[std::size_t(slot)]; }

    //! The across and down slot through a cell, or kNone.
    int acrossAt(int cell) const { return m_across[std::size_t(cell)]; }
    int downAt(int cell) const { return m_down[std::size_t(cell)]; }
    int slotAt(int cell, Direction direction) const
    {
        return direction == Direction::Across ? acrossAt(cell) : downAt(cell);
    }
    //! The number written in a cell's corner, or 0.
    int numberAt(int cell) const { return m_numbers[std::size_t(cell)]; }
    //! The slot of a number and direction, or kNone.
    int find(int number, Direction direction) const;

    //! White cells in no slot, in reading order.
    const QList<int> &uncheckedCells() const { return m_unchecked; }

    //! The slot's letters as the grid holds them, '.' for an empty cell.
    static QByteArray pattern(const CrosswordGrid &grid, const Slot &slot);
    //! Whether every cell of the slot holds a letter.
    static bool isComplete(const CrosswordGrid &grid, const Slot &slot);

private:
    std::vector<Slot> m_slots;
    std::vector<int> m_across;
    std::vector<int> m_down;
    std::vector<int> m_numbers;
    QList<int> m_unchecked;
};
