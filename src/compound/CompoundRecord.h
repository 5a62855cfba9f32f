// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CompoundScheme.h"

#include <cstdint>

/*!
    One line of a compound-game list, as numbers: its three words as indices
    into the word list searched, its scheme and, for a scheme whose parts share
    a piece Z, where Z stands in the first part (its length is 0 otherwise).
    As a result row (CompoundRowFormat::fill()) its three words are entries of
    list 0, its scheme the row's tag and the place and length of Z its values.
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
