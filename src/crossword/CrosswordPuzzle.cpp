// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CrosswordPuzzle.h"

// Keeps the definitions in a map where a missing entry means no definition, so an unknown slot
// reads as an empty text and setting an empty text erases the entry.
QString CrosswordPuzzle::definition(int number, Direction direction) const
{
    const auto it = m_definitions.find({number, int(direction)});
    return it == m_definitions.end() ? QString() : it->second;
}

void CrosswordPuzzle::setDefinition(int number, Direction direction, const QString &text)
{
    if (text.isEmpty())
        m_definitions.erase({number, int(direction)});
    else
        m_definitions[{number, int(direction)}] = text;
}
