// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

/*!
    A search pattern prepared once for a whole scan. matches() answers exactly
    as StringUtils::MatchPattern, but works on the word's Windows-1252 bytes as
    the word list keeps them and needs no memory of its own per word.

    A word without a "*" byte is matched segment by segment: the part before the
    first "*" at the start, the part after the last "*" at the end, and each
    part between two groups at its leftmost place after the previous one, which
    is optimal when every pattern character stands for exactly one word
    character. A word that holds "*" itself can meet a "*" of the pattern as a
    plain character, so it goes through the general matcher instead.
*/
class PatternMatcher final
{
public:
    explicit PatternMatcher(QStringView pattern);

    bool matches(QByteArrayView word) const;

    //! The general matcher over bytes, decided pair by pair (see StringUtils::MatchPattern).
    static bool matchBytes(QByteArrayView word, QByteArrayView pattern);

    static bool isVowel(unsigned char c) { return kClasses[c] & kVowel; }
    static bool isConsonant(unsigned char c) { return kClasses[c] & kConsonant; }

private:
    struct Segment
    {
        qsizetype begin = 0; // first pattern position
        qsizetype length = 0;
    };

    bool segmentAt(const Segment &segment, const char *text) const;

    static constexpr std::uint8_t kVowel = 1;
    static constexpr std::uint8_t kConsonant = 2;
    static const std::array<std::uint8_t, 256> kClasses;

    QByteArray m_pattern;
    // For each pattern position, the bytes it accepts (unused at "*").
    std::vector<std::array<bool, 256>> m_accepts;
    bool m_hasGroup = false;
    Segment m_head;
    Segment m_tail;
    std::vector<Segment> m_middle;
    qsizetype m_minLength = 0;
    bool m_trailingRunNeedsOne = false;
};
