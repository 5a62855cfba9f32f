// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "RowRanks.h"

#include "RowFormat.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/WordList.h"

#include <algorithm>

namespace {

// Marks an entry of m_looked not looked up yet. It differs from kRare so that a word found to have
// no rank is remembered as such and not looked up again; no real rank may equal it.
constexpr std::uint32_t kNotLooked = CommonnessRanks::kRare - 1;

} // namespace

RowRanks::RowRanks(const RowFormat &format, const CommonnessRanks *ranks)
    : m_format(format), m_ranks(ranks), m_looked(std::size_t(format.sourceCount()))
{
}

std::uint32_t RowRanks::entryRank(int list, qsizetype index) const
{
    const WordSource &source = m_format.source(list);
    if (source.ranks)
        return (*source.ranks)[std::size_t(index)];
    // Without ranks the answer needs no table, so none is allocated here.
    if (!m_ranks)
        return CommonnessRanks::kRare;
    std::vector<std::uint32_t> &looked = m_looked[std::size_t(list)];
    if (looked.empty())
        looked.assign(std::size_t(source.list->count()), kNotLooked);
    // A reference into the table: the rank stored through it below serves later calls for the same
    // entry.
    std::uint32_t &rank = looked[std::size_t(index)];
    if (rank == kNotLooked) {
        ResultRow::Word word;
        word.list = list;
        word.index = index;
        rank = m_ranks->rank(m_format.wordText(word));
    }
    return rank;
}

const std::vector<std::uint32_t> &RowRanks::listRanks(int list) const
{
    const WordSource &source = m_format.source(list);
    if (source.ranks)
        return *source.ranks;
    std::vector<std::uint32_t> &looked = m_looked[std::size_t(list)];
    const auto count = std::size_t(source.list->count());
    // entryRank() may have made the table already; the ranks it found are kept, and the loop fills
    // in only the rest.
    if (looked.size() != count)
        looked.assign(count, kNotLooked);
    for (std::size_t i = 0; i < count; ++i) {
        if (looked[i] == kNotLooked)
            looked[i] = entryRank(list, qsizetype(i));
    }
    return looked;
}

std::uint32_t RowRanks::textRank(QStringView text) const
{
    return m_ranks ? m_ranks->rank(text) : CommonnessRanks::kRare;
}

std::uint32_t RowRanks::wordRank(const ResultRow::Word &word) const
{
    return word.isText() ? textRank(word.text) : entryRank(word.list, word.index);
}

std::uint32_t RowRanks::rowRank(const ResultRow &row) const
{
    // A higher rank means a rarer word, so the rarest is the maximum: ranks 120 and 4,500 give
    // 4,500. A row with nothing but notes, or no words, gives 0.
    std::uint32_t rank = 0;
    for (int i = 0; i < row.wordCount(); ++i) {
        const ResultRow::Word word = row.word(i);
        if (word.role != ResultRow::Role::Note)
            rank = std::max(rank, wordRank(word));
    }
    return rank;
}

bool RowRanks::passes(const ResultRow &row, std::uint32_t threshold) const
{
    for (int i = 0; i < row.wordCount(); ++i) {
        const ResultRow::Word word = row.word(i);
        // The threshold itself still passes. Because only the role Word is tested, a row can pass
        // although a required word puts its rowRank() above the threshold.
        if (word.role == ResultRow::Role::Word && wordRank(word) > threshold)
            return false;
    }
    return true;
}
