// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <span>
#include <vector>

class WordList;

/*!
    The words a crossword can take: the entries of one or more word lists
    folded to capitals A–Z (città and citta are one word, CITTA), grouped
    by length. Entries that fold to the same text are one word, whose rank
    is the best rank of the forms behind it; an entry with a character that
    folds to no letter A–Z is left out. Within a length the words stand in
    order of rank (most common first), then alphabetically, so a word's
    index says how common it is and the words up to a rank are a prefix.

    Letters are held as codes 0 to 25, length bytes per word, back to back.
*/
class CrosswordWords final
{
public:
    //! The rank of a form that has none (a rare one).
    static constexpr std::uint32_t kUnranked = 0xFFFFFFFFu;
    //! The longest word kept.
    static constexpr int kMaxLength = 30;

    CrosswordWords() = default;

    //! Adds the entries of a list, each with its rank (ranks may be empty: all unranked).
    void add(const WordList &list, std::span<const std::uint32_t> ranks);
    //! Adds one word given as text (for tests and the user's words).
    void add(QByteArrayView folded, std::uint32_t rank);
    //! Merges the words of the same text and puts each length in rank order. Call once, after
    //! the last add().
    void finish();

    //! Words of a length (0 for a length beyond kMaxLength).
    int count(int length) const;
    //! Words of a length whose rank is at most maxRank (0: every word): a prefix of the length.
    int countUpTo(int length, std::uint32_t maxRank) const;
    //! The letter codes (0 to 25) of a word, length of them.
    const std::uint8_t *codes(int length, int index) const
    {
        return m_lengths[std::size_t(length)].codes.data() +
               std::size_t(index) * std::size_t(length);
    }
    std::uint32_t rank(int length, int index) const
    {
        return m_lengths[std::size_t(length)].ranks[std::size_t(index)];
    }
    //! The word in capitals.
    QByteArray text(int length, int index) const;
    //! The index of a folded word (capitals A–Z), or -1.
    int find(QByteArrayView folded) const;
    //! Every word counted once.
    qsizetype total() const;

private:
    struct Length
    {
        std::vector<std::uint8_t> codes;
        std::vector<std::uint32_t> ranks;
    };
    Length &lengthOf(int length);

    std::vector<Length> m_lengths;
};
