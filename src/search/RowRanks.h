// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultRow.h"

#include <QStringView>

#include <cstdint>
#include <vector>

class CommonnessRanks;
class RowFormat;

/*!
    The commonness rank of the words of a list's rows: an entry's rank comes
    from its list's ranks when the run knows them (WordSource), else it is
    looked up once per entry, by the word the line shows (RowFormat::
    wordText()); a text word is looked up as it stands. A word without a rank,
    or every word when there are no ranks, is CommonnessRanks::kRare.

    rowRank() is the rank of a line: its rarest word, required words included
    and notes left out. passes() is the filter "solo parole comuni": every word
    of the line ranked within the threshold, required words excepted.
*/
class RowRanks final
{
public:
    RowRanks(const RowFormat &format, const CommonnessRanks *ranks);
    Q_DISABLE_COPY_MOVE(RowRanks)

    std::uint32_t entryRank(int list, qsizetype index) const;
    //! The rank of every entry of list, looked up all at once: for going through many rows.
    const std::vector<std::uint32_t> &listRanks(int list) const;
    std::uint32_t textRank(QStringView text) const;
    std::uint32_t wordRank(const ResultRow::Word &word) const;

    //! The rank of the line: its rarest word.
    std::uint32_t rowRank(const ResultRow &row) const;
    //! Whether every word of row, required words aside, ranks within threshold.
    bool passes(const ResultRow &row, std::uint32_t threshold) const;

private:
    const RowFormat &m_format;
    const CommonnessRanks *m_ranks;
    mutable std::vector<std::vector<std::uint32_t>> m_looked; // by list: ranks looked up so far
};
