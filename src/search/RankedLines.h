// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include "lexicon/UninitializedAllocator.h"

#include <algorithm>
#include <cstdint>
#include <vector>

/*!
    The lines of one section of a ranked anagram run, kept as numbers until the
    section ends, then listed by rank and, within a rank, in the collation order
    of their text.

    A line is its rank and the places of its words in a list of words given in
    collation order. Comparing two lines word by word is then comparing the text
    itself whenever the first two words that differ also differ with their accents
    set aside: spaces sort before every letter, so the first word that differs
    decides. Only when those two words are the same but for accents (pero, però)
    does a later word decide, and the two texts are compared in full. Words given
    out of collation order are always compared in full.

    The search finds a section's lines in the order of their word places, so
    they are sorted by rank with one counting pass that keeps that order, and
    within a rank they are in order already unless two different places hold
    words equal but for accents; then each rank's runs of ordered lines are found
    and merged, touching only the lines that overlap.

    The buffers of one run are kept for the next (up to 16 MiB each), since fresh
    memory costs a page fault per 4 KiB, more than the lines it holds.
*/
class RankedLines final
{
public:
    //! words: the words lines are made of, by place.
    explicit RankedLines(std::vector<QStringView> words);
    ~RankedLines();
    Q_DISABLE_COPY_MOVE(RankedLines)

    //! Starts a section whose lines have width words each.
    void startSection(int width);
    //! Adds a line and returns where it goes: its rank (below the rankCount given to order()),
    //! then its width places.
    std::uint32_t *addLine()
    {
        const std::size_t at = m_data.size();
        const auto stride = std::size_t(m_width + 1);
        if (at + stride > m_data.capacity())
            m_data.reserve(std::max<std::size_t>(2 * m_data.capacity(), 4096));
        m_data.resize(at + stride);
        ++m_count;
        return m_data.data() + at;
    }
    //! Lines gathered in this section.
    qsizetype count() const { return m_count; }

    using Buffer = std::vector<std::uint32_t, UninitializedAllocator<std::uint32_t>>;
    //! The lines of the section (ranks from 0 to rankCount - 1), in the listing order.
    const Buffer &order(std::uint32_t rankCount);

    //! The text of line i, valid until the next call with the same buffer.
    QStringView text(std::uint32_t i, std::vector<char16_t> &buffer) const;

private:
    bool less(std::uint32_t a, std::uint32_t b) const;
    int compareTexts(std::uint32_t a, std::uint32_t b) const;
    void mergeRuns(std::uint32_t *begin, std::vector<std::uint32_t> &runEnds) const;

    std::vector<QStringView> m_words;
    std::vector<std::uint32_t> m_groups; // by place: words equal but for accents share a group
    Buffer m_data;                       // per line: rank, then m_width places
    Buffer m_order;
    qsizetype m_count = 0;
    bool m_shared = false; // two places share a group
    int m_width = 0;
    mutable std::vector<char16_t> m_left;
    mutable std::vector<char16_t> m_right;
};
