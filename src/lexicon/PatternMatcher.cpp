// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "PatternMatcher.h"

#include "CodePage.h"

const std::array<std::uint8_t, 256> PatternMatcher::kClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (unsigned char c = 'a'; c <= 'z'; ++c)
        classes[c] = kConsonant;
    for (unsigned char c : {'a', 'e', 'i', 'o', 'u'})
        classes[c] = kVowel;
    return classes;
}();

PatternMatcher::PatternMatcher(QStringView pattern) : m_pattern(CodePage::encode(pattern))
{
    int run = 0;
    for (const char ch : m_pattern) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '*') {
            m_hasGroup = true;
            ++run;
            if (m_characters < 64)
                m_loops |= std::uint64_t(1) << m_characters;
            continue;
        }
        run = 0;
        if (c >= 'a' && c <= 'z')
            m_requiredLetters |= std::uint32_t(1) << (c - 'a');
        if (m_characters < 63) {
            const std::uint64_t to = std::uint64_t(1) << (m_characters + 1);
            for (int d = 0; d < 256; ++d) {
                // A character equal to the pattern's is always taken, symbol or not.
                if (d == c || c == '?' || c == '.' || (c == '+' && isVowel(d)) ||
                    (c == '-' && isConsonant(d)))
                    m_advance[std::size_t(d)] |= to;
            }
        }
        ++m_characters;
    }
    m_trailingRunNeedsOne = run >= 2;
    m_general = m_characters >= 63;
    m_head = int(m_pattern.indexOf('*'));
    if (m_head < 0)
        m_head = m_characters;
    m_tail = int(m_pattern.size() - 1 - m_pattern.lastIndexOf('*'));
    if (!m_hasGroup)
        m_tail = 0;
    if (!m_general)
        m_accept = std::uint64_t(1) << m_characters;
}

bool PatternMatcher::matches(QByteArrayView word) const
{
    const qsizetype n = word.size();
    if (m_general)
        return matchBytes(word, m_pattern);
    if (m_hasGroup ? n < m_characters + (m_trailingRunNeedsOne ? 1 : 0) : n != m_characters)
        return false;

    const auto *w = reinterpret_cast<const unsigned char *>(word.data());
    // Fixed places first: state j is reached from j - 1 only through pattern character j, and
    // the characters before the first "*" and after the last take the first and last places
    // of the word whatever "*" it holds.
    for (int j = 0; j < m_head; ++j) {
        if (!(m_advance[w[j]] & (std::uint64_t(1) << (j + 1))))
            return false;
    }
    for (int t = 1; t <= m_tail; ++t) {
        if (!(m_advance[w[n - t]] & (std::uint64_t(1) << (m_characters - t + 1))))
            return false;
    }

    bool hasStar = false;

    std::uint64_t states = 1;
    std::uint64_t beforeLast = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = w[i];
        hasStar |= b == '*';
        beforeLast = states;
        states = ((states << 1) & m_advance[b]) | (states & m_loops);
    }
    if (hasStar && m_hasGroup)
        return matchBytes(word, m_pattern);
    // A final run of two or more "*" must take a character: the whole pattern before it has
    // to be matched with at least the last byte still to come.
    if (m_trailingRunNeedsOne)
        return n > 0 && (beforeLast & m_accept);
    return states & m_accept;
}

bool PatternMatcher::matchBytes(QByteArrayView word, QByteArrayView pattern)
{
    const qsizetype n = word.size();
    const qsizetype m = pattern.size();

    // Decided column by column from the end of the pattern: next[i] tells whether word[i..]
    // matches pattern[j+1..], cur[i] whether word[i..] matches pattern[j..]. Every pair gets
    // the step-by-step matcher's answer without its backtracking.
    std::vector<char> next(std::size_t(n) + 1, 0);
    std::vector<char> cur(std::size_t(n) + 1, 0);
    next[std::size_t(n)] = 1; // an empty pattern matches only the used-up word

    for (qsizetype j = m - 1; j >= 0; --j) {
        const auto c = static_cast<unsigned char>(pattern[j]);
        // The word used up: the rest of the pattern must be exactly one "*".
        cur[std::size_t(n)] = (j == m - 1 && c == '*');
        // group: some suffix word[k..], k >= i, matches what follows the "*".
        char group = next[std::size_t(n)];
        for (qsizetype i = n - 1; i >= 0; --i) {
            group = group || next[std::size_t(i)];
            const auto d = static_cast<unsigned char>(word[i]);
            const char step = next[std::size_t(i) + 1];
            char result;
            if (c == d || c == '?' || c == '.')
                result = step;
            else if (c == '*')
                result = group;
            else if (c == '+')
                result = isVowel(d) && step;
            else if (c == '-')
                result = isConsonant(d) && step;
            else
                result = 0;
            cur[std::size_t(i)] = result;
        }
        std::swap(cur, next);
    }
    return next[0];
}
