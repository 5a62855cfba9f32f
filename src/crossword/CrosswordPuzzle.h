// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CrosswordGrid.h"
#include "CrosswordSlots.h"

#include <QString>

#include <map>
#include <utility>

/*!
    A crossword as it is saved and opened: the grid, a title, an author and
    the definition of each slot, keyed by the slot's number and direction
    (a definition outlives a change of the grid that renumbers nothing).
*/
class CrosswordPuzzle final
{
public:
    using Direction = CrosswordSlots::Direction;

    CrosswordGrid grid;
    QString title;
    QString author;

    QString definition(int number, Direction direction) const;
    //! Sets a slot's definition; an empty text removes it.
    void setDefinition(int number, Direction direction, const QString &text);
    const std::map<std::pair<int, int>, QString> &definitions() const { return m_definitions; }

private:
    std::map<std::pair<int, int>, QString> m_definitions; // (number, direction) -> text
};
