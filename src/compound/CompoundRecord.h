// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CompoundScheme.h"

#include <cstdint>

/*!
    One line of a compound-game list, as numbers: its three words as indices
    into the word list searched, its scheme and, for a scheme whose parts share
    a piece Z, where Z stands in the first part (its length is 0 otherwise).
    The text is made by CompoundFormat where the line is shown.
*/
struct CompoundRecord
{
    std::uint32_t part1 = 0;
    std::uint32_t part2 = 0;
    std::uint32_t total = 0;
    CompoundScheme scheme = CompoundScheme::Sciarada;
    std::uint8_t keyStart = 0;
    std::uint8_t keyLength = 0;

    friend bool operator==(const CompoundRecord &, const CompoundRecord &) = default;
};

/*!
    Where a compound-game search hands its lines. add() may refuse a line when
    the list is full: the search then ends as overflowed. pump() is called at
    the search's pumping points with the number of lines so far; it lets events
    run and tells whether a stop was requested, in which case the search
    returns at once.
*/
class CompoundSink
{
public:
    virtual ~CompoundSink() = default;

    //! Adds a line at the end of the list; false when the list can take no more lines.
    virtual bool add(const CompoundRecord &record) = 0;
    //! Lets pending events run, found being the lines so far; true when a stop was requested.
    virtual bool pump(int found) = 0;
};
