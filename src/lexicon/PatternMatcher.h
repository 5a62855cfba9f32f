// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <array>
#include <cstdint>

/*!
    A search pattern prepared once for a whole scan. matches() answers exactly
    as StringUtils::MatchPattern, but works on the word's Windows-1252 bytes as
    the word list keeps them and allocates nothing per word.

    A word without a "*" byte is matched in one pass with one machine word of
    state: bit j is set while the first j characters of the pattern that are
    not "*" can be matched so far, and a state that a group follows keeps its
    bit through any character. Every pattern character but "*" stands for
    exactly one word character, so this is the whole language. A word that
    holds "*" itself can meet a "*" of the pattern as a plain character, which
    the general matcher decides.
*/
class PatternMatcher final
{
public:
    explicit PatternMatcher(QStringView pattern);

    bool matches(QByteArrayView word) const;

    /*!
        The letters a to z that the pattern holds as plain characters, as bits 0 to 25: a word
        can only match when it holds each of them, so a scan over a word list that knows its
        words' letters (WordList::lettersAt) passes over the others at once.
    */
    std::uint32_t requiredLetters() const { return m_requiredLetters; }

    //! The general matcher over bytes, decided pair by pair (see StringUtils::MatchPattern).
    static bool matchBytes(QByteArrayView word, QByteArrayView pattern);

    static bool isVowel(unsigned char c) { return kClasses[c] & kVowel; }
    static bool isConsonant(unsigned char c) { return kClasses[c] & kConsonant; }

private:
    static constexpr std::uint8_t kVowel = 1;
    static constexpr std::uint8_t kConsonant = 2;
    static const std::array<std::uint8_t, 256> kClasses;

    QByteArray m_pattern;
    // advance[b]: the states j whose next pattern character accepts byte b, as bit j + 1.
    std::array<std::uint64_t, 256> m_advance{};
    std::uint64_t m_loops = 0;  // states followed by a group, which any byte keeps
    std::uint64_t m_accept = 0; // the state of the whole pattern matched
    int m_characters = 0;       // pattern characters that are not "*"
    bool m_hasGroup = false;
    bool m_trailingRunNeedsOne = false; // ends in two or more "*": they take a character
    bool m_general = false;             // too long for one machine word of state
    // The characters before the first "*" and after the last one sit at fixed places; a word
    // is first tested there, which settles most words in a few steps.
    std::uint32_t m_requiredLetters = 0;
    int m_head = 0;
    int m_tail = 0;
};
