// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "search/RowFormat.h"

/*!
    The lines of "Ricerca" on the crossword page: a word that fits the slot,
    in capitals, and the fewest candidates it leaves to a slot it crosses.
    A row is entry 0 of the words of the slot's length and one value: that
    count plus one, 0 when the word gives no crossing slot a letter.
*/
class SlotCandidateFormat final : public RowFormat
{
public:
    using RowFormat::RowFormat;

    //! The value a row carries for a count of fewest candidates (-1: no crossing slot).
    static std::uint32_t encode(int fewestCrossing) { return std::uint32_t(fewestCrossing + 1); }
    //! The word of a line as it shows it.
    static QString wordOfLine(const QString &line);

protected:
    void appendResult(const ResultRow &row, QString &out) const override;
};
