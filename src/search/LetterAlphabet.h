// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QStringView>

#include <bit>
#include <cstdint>
#include <vector>

/*!
    Letter counts over the alphabet of one letter string, packed into one
    machine word. Each distinct character of the letter string owns a field just
    wide enough for its count there, followed by a guard bit. The letter string
    has at most 26 characters, and a character that occurs c times costs
    bit_width(c) + 1 bits, at most 2 per character: 52 bits at most.

    With the guard bits set, subtracting counts that fit leaves every guard bit
    set and never borrows across fields; a field that goes below zero clears its
    own guard bit. So "fits" and "what remains" are one subtraction each. The anagram search
    and the guided anagram's candidates count their words this way.
*/
class LetterAlphabet final
{
public:
    using Counts = std::uint64_t;
    //! Longest letter string the counts hold.
    static constexpr int kMaxLetters = 26;

    explicit LetterAlphabet(QStringView letters) : m_symbol(1 << 16, -1)
    {
        std::vector<int> counts;
        for (const QChar c : letters) {
            std::int8_t &s = m_symbol[c.unicode()];
            if (s < 0) {
                s = std::int8_t(counts.size());
                counts.push_back(0);
            }
            ++counts[std::size_t(s)];
        }
        m_size = int(counts.size());
        int offset = 0;
        for (std::size_t s = 0; s < counts.size(); ++s) {
            const int width = int(std::bit_width(unsigned(counts[s])));
            m_unit[s] = Counts(1) << offset;
            m_guard[s] = Counts(1) << (offset + width);
            m_guards |= m_guard[s];
            m_field[s] = ((Counts(1) << width) - 1) << offset;
            m_fieldMax |= ((Counts(1) << width) - 1) << offset;
            m_full += Counts(counts[s]) << offset;
            offset += width + 1;
        }
    }

    //! The counts of the whole letter string.
    Counts full() const { return m_full; }
    //! How many distinct characters the letter string has.
    int size() const { return m_size; }
    //! Whether counts hold at least one copy of letter s.
    bool holds(Counts counts, int s) const { return (counts & m_field[s]) != 0; }

    //! The counts of word into counts, or false when the word does not fit in the letters.
    bool countsOf(QStringView word, Counts &counts) const
    {
        Counts rest = m_full | m_guards;
        for (const QChar c : word) {
            const int s = m_symbol[c.unicode()];
            if (s < 0)
                return false;
            rest -= m_unit[s];
            if (!(rest & m_guard[s]))
                return false;
        }
        counts = m_full - (rest & ~m_guards);
        return true;
    }

    //! Whether counts fit in rest, field by field.
    bool fits(Counts rest, Counts counts) const
    {
        return (((rest | m_guards) - counts) & m_guards) == m_guards;
    }

    //! The guard bits of the fields that are not zero: the letters present.
    Counts present(Counts counts) const { return (counts + m_fieldMax) & m_guards; }

private:
    std::vector<std::int8_t> m_symbol; // by UTF-16 code unit: the field, or -1
    Counts m_unit[kMaxLetters] = {};
    Counts m_guard[kMaxLetters] = {};
    Counts m_field[kMaxLetters] = {};
    int m_size = 0;
    Counts m_guards = 0;
    Counts m_fieldMax = 0;
    Counts m_full = 0;
};
