// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CrosswordSlots.h"

// Scans the grid once in reading order, numbers each cell that starts a slot, walks the slot to
// its end and records its index for every cell it covers. A final pass collects the white cells
// that no slot claimed. The result keeps no link to the grid: after a change of size or of black
// cells it must be built again, while a change of letters leaves it valid, since pattern() and
// isComplete() read the letters from the grid they are given.
CrosswordSlots::CrosswordSlots(const CrosswordGrid &grid)
    : m_across(std::size_t(grid.cellCount()), kNone), m_down(std::size_t(grid.cellCount()), kNone),
      m_numbers(std::size_t(grid.cellCount()), 0)
{
    // contains() must come first: in a grid 12 wide, row 1 and column -1 give index 11, the last
    // cell of the row above.
    const auto white = [&grid](int row, int column) {
        return grid.contains(row, column) && !grid.isBlack(row, column);
    };
    int number = 0;
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            if (!white(row, column))
                continue;
            // A start needs a black cell or the edge before it and a white cell after it, so no
            // slot is shorter than two. In the row "..#." column 0 starts a slot, column 1 has
            // white before it, and column 3 has nothing after it.
            const bool startsAcross = !white(row, column - 1) && white(row, column + 1);
            const bool startsDown = !white(row - 1, column) && white(row + 1, column);
            if (!startsAcross && !startsDown)
                continue;
            ++number;
            m_numbers[std::size_t(grid.indexOf(row, column))] = number;
            for (const Direction direction : {Direction::Across, Direction::Down}) {
                const bool across = direction == Direction::Across;
                if (across ? !startsAcross : !startsDown)
                    continue;
                Slot slot{number, direction, row, column, {}};
                for (int r = row, c = column; white(r, c); across ? ++c : ++r)
                    slot.cells.push_back(grid.indexOf(r, c));
                std::vector<int> &owner = across ? m_across : m_down;
                // The slot is appended just below, so the current size of m_slots is the index it
                // will get.
                for (const int cell : slot.cells)
                    owner[std::size_t(cell)] = int(m_slots.size());
                m_slots.push_back(std::move(slot));
            }
        }
    }
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        if (!grid.isBlack(cell) && m_across[std::size_t(cell)] == kNone &&
            m_down[std::size_t(cell)] == kNone)
            m_unchecked.append(cell);
    }
}

int CrosswordSlots::find(int number, Direction direction) const
{
    for (int slot = 0; slot < count(); ++slot) {
        if (m_slots[std::size_t(slot)].number == number &&
            m_slots[std::size_t(slot)].direction == direction)
            return slot;
    }
    return kNone;
}

QByteArray CrosswordSlots::pattern(const CrosswordGrid &grid, const Slot &slot)
{
    QByteArray text;
    text.reserve(slot.length());
    for (const int cell : slot.cells) {
        const char letter = grid.letter(cell);
        text += letter == CrosswordGrid::kNoLetter ? '.' : letter;
    }
    return text;
}

bool CrosswordSlots::isComplete(const CrosswordGrid &grid, const Slot &slot)
{
    for (const int cell : slot.cells) {
        if (grid.letter(cell) == CrosswordGrid::kNoLetter)
            return false;
    }
    return true;
}
