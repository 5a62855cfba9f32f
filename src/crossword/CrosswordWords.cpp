// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CrosswordWords.h"

#include "CrosswordLetters.h"
#include "lexicon/WordList.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace {

//! The letter code of every Windows-1252 byte, or 0xFF for one that folds to no letter.
const std::array<std::uint8_t, 256> &codeTable()
{
    static const std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> codes{};
        for (int byte = 0; byte < 256; ++byte) {
            const char letter = CrosswordLetters::foldByte(static_cast<unsigned char>(byte));
            // 0xFF lies outside the codes 0 to 25, so it cannot be mistaken for a letter.
            codes[std::size_t(byte)] = letter ? std::uint8_t(letter - 'A') : 0xFF;
        }
        return codes;
    }();
    return table;
}

} // namespace

// The vector is indexed by the length itself. Growing it may move its elements, so a reference
// returned earlier must not be used after another call.
CrosswordWords::Length &CrosswordWords::lengthOf(int length)
{
    if (m_lengths.size() <= std::size_t(length))
        m_lengths.resize(std::size_t(length) + 1);
    return m_lengths[std::size_t(length)];
}

void CrosswordWords::add(const WordList &list, std::span<const std::uint32_t> ranks)
{
    const std::array<std::uint8_t, 256> &table = codeTable();
    for (qsizetype i = 0; i < list.count(); ++i) {
        const QByteArrayView bytes = list.bytesAt(i);
        const int length = int(bytes.size());
        if (length < 1 || length > kMaxLength)
            continue;
        Length &words = lengthOf(length);
        // The codes are written straight to the end of the length's block, and the block is cut
        // back to start if a byte turns out to be no letter. Codes and ranks must stay in step:
        // length codes for each rank.
        const std::size_t start = words.codes.size();
        words.codes.resize(start + std::size_t(length));
        std::uint8_t *out = words.codes.data() + start;
        bool letters = true;
        for (int p = 0; p < length; ++p) {
            out[p] = table[static_cast<unsigned char>(bytes[p])];
            letters = letters && out[p] != 0xFF;
        }
        if (!letters) {
            words.codes.resize(start);
            continue;
        }
        // Ranks go by position in the list, counting the skipped entries too. An entry past the
        // end of ranks is unranked.
        words.ranks.push_back(std::size_t(i) < ranks.size() ? ranks[std::size_t(i)] : kUnranked);
    }
}

void CrosswordWords::add(QByteArrayView folded, std::uint32_t rank)
{
    const int length = int(folded.size());
    if (length < 1 || length > kMaxLength)
        return;
    Length &words = lengthOf(length);
    // The whole word is checked before anything is stored, so a refused word leaves no stray codes
    // behind.
    for (const char letter : folded) {
        if (letter < 'A' || letter > 'Z')
            return;
    }
    for (const char letter : folded)
        words.codes.push_back(std::uint8_t(letter - 'A'));
    words.ranks.push_back(rank);
}

// For each length, sorts the words by text to bring equal ones together, merges those, then orders
// the rest by rank and rebuilds both vectors. countUpTo() depends on this order.
void CrosswordWords::finish()
{
    for (std::size_t length = 1; length < m_lengths.size(); ++length) {
        Length &words = m_lengths[length];
        const std::size_t n = words.ranks.size();
        const std::uint8_t *codes = words.codes.data();
        // Comparing bytes gives alphabetical order because the codes 0 to 25 follow A to Z.
        const auto textLess = [codes, length](std::uint32_t a, std::uint32_t b) {
            return std::memcmp(codes + a * length, codes + b * length, length) < 0;
        };
        std::vector<std::uint32_t> order(n);
        std::iota(order.begin(), order.end(), 0u);
        std::sort(order.begin(), order.end(), textLess);
        // One word per text, with the best rank of its forms.
        std::vector<std::uint32_t> kept;
        std::vector<std::uint32_t> bestRank;
        kept.reserve(n);
        bestRank.reserve(n);
        // Equal texts are now neighbours, so comparing with the last kept word finds every
        // duplicate. CITTA with ranks 900 and 300 becomes one word of rank 300.
        for (const std::uint32_t word : order) {
            if (!kept.empty() &&
                std::memcmp(codes + kept.back() * length, codes + word * length, length) == 0) {
                bestRank.back() = std::min(bestRank.back(), words.ranks[word]);
                continue;
            }
            kept.push_back(word);
            bestRank.push_back(words.ranks[word]);
        }
        // Rank order; the sort is stable, so equal ranks stay alphabetical.
        std::vector<std::uint32_t> byRank(kept.size());
        // byRank holds positions in kept, and kept holds positions in the old block, hence the
        // double lookup in the copy below.
        std::iota(byRank.begin(), byRank.end(), 0u);
        std::stable_sort(
            byRank.begin(), byRank.end(),
            [&bestRank](std::uint32_t a, std::uint32_t b) { return bestRank[a] < bestRank[b]; });
        Length sorted;
        sorted.codes.resize(kept.size() * length);
        sorted.ranks.resize(kept.size());
        for (std::size_t i = 0; i < byRank.size(); ++i) {
            std::memcpy(sorted.codes.data() + i * length, codes + kept[byRank[i]] * length, length);
            sorted.ranks[i] = bestRank[byRank[i]];
        }
        // Replaced only now, because codes points into the old block until the copy is done.
        words = std::move(sorted);
    }
}

int CrosswordWords::count(int length) const
{
    if (length < 0 || std::size_t(length) >= m_lengths.size())
        return 0;
    return int(m_lengths[std::size_t(length)].ranks.size());
}

int CrosswordWords::countUpTo(int length, std::uint32_t maxRank) const
{
    if (maxRank == 0 || count(length) == 0)
        return count(length);
    const std::vector<std::uint32_t> &ranks = m_lengths[std::size_t(length)].ranks;
    // The binary search needs ascending ranks, so finish() must have run. With ranks 1, 3, 3, 8
    // and maxRank 3 the result is 3, the words at indices 0 to 2.
    return int(std::upper_bound(ranks.begin(), ranks.end(), maxRank) - ranks.begin());
}

// The index must be below count(length); codes() does not check it.
QByteArray CrosswordWords::text(int length, int index) const
{
    QByteArray word(length, Qt::Uninitialized);
    const std::uint8_t *letters = codes(length, index);
    for (int p = 0; p < length; ++p)
        word[p] = char('A' + letters[p]);
    return word;
}

int CrosswordWords::find(QByteArrayView folded) const
{
    const int length = int(folded.size());
    std::array<std::uint8_t, kMaxLength> wanted{};
    // This also protects the fixed buffer: add() keeps no word longer than kMaxLength, so a longer
    // text has count 0 and returns before anything is written to wanted.
    if (count(length) == 0)
        return -1;
    for (int p = 0; p < length; ++p) {
        if (folded[p] < 'A' || folded[p] > 'Z')
            return -1;
        wanted[std::size_t(p)] = std::uint8_t(folded[p] - 'A');
    }
    // A linear scan, since the words stand in order of rank and not of text.
    for (int i = 0; i < count(length); ++i) {
        if (std::memcmp(codes(length, i), wanted.data(), std::size_t(length)) == 0)
            return i;
    }
    return -1;
}

// Before finish() the forms that fold to the same text are still counted separately.
qsizetype CrosswordWords::total() const
{
    qsizetype sum = 0;
    for (const Length &words : m_lengths)
        sum += qsizetype(words.ranks.size());
    return sum;
}
