// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "PatternMatcher.h"

#include "CodePage.h"

#include <cstring>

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
    const qsizetype m = m_pattern.size();
    m_accepts.resize(std::size_t(m));
    for (qsizetype j = 0; j < m; ++j) {
        const auto c = static_cast<unsigned char>(m_pattern[j]);
        auto &accepts = m_accepts[std::size_t(j)];
        accepts.fill(false);
        accepts[c] = true; // a character equal to the pattern's is always taken
        for (int d = 0; d < 256; ++d) {
            if (c == '?' || c == '.' || (c == '+' && isVowel(d)) || (c == '-' && isConsonant(d)))
                accepts[std::size_t(d)] = true;
        }
    }

    // Split into the segments between runs of "*".
    std::vector<Segment> segments;
    Segment current;
    int runLength = 0;
    for (qsizetype j = 0; j < m; ++j) {
        if (m_pattern[j] == '*') {
            if (runLength == 0)
                segments.push_back(current);
            current = Segment{j + 1, 0};
            ++runLength;
            m_hasGroup = true;
        } else {
            runLength = 0;
            ++current.length;
        }
    }
    segments.push_back(current);
    m_trailingRunNeedsOne = runLength >= 2;

    m_head = segments.front();
    m_tail = segments.back();
    if (segments.size() > 2)
        m_middle.assign(segments.begin() + 1, segments.end() - 1);
    for (const Segment &s : segments)
        m_minLength += s.length;
    if (!m_hasGroup)
        m_tail = Segment{};
    if (m_trailingRunNeedsOne)
        ++m_minLength;
}

bool PatternMatcher::segmentAt(const Segment &segment, const char *text) const
{
    for (qsizetype k = 0; k < segment.length; ++k) {
        if (!m_accepts[std::size_t(segment.begin + k)][static_cast<unsigned char>(text[k])])
            return false;
    }
    return true;
}

bool PatternMatcher::matches(QByteArrayView word) const
{
    const qsizetype n = word.size();
    const char *w = word.data();
    if (!m_hasGroup)
        return n == m_minLength && segmentAt(m_head, w);
    if (n < m_minLength)
        return false;
    if (n > 0 && std::memchr(w, '*', std::size_t(n)))
        return matchBytes(word, m_pattern);

    if (!segmentAt(m_tail, w + n - m_tail.length) || !segmentAt(m_head, w))
        return false;
    qsizetype pos = m_head.length;
    const qsizetype limit = n - m_tail.length - (m_trailingRunNeedsOne ? 1 : 0);
    for (const Segment &segment : m_middle) {
        qsizetype start = pos;
        while (start + segment.length <= limit && !segmentAt(segment, w + start))
            ++start;
        if (start + segment.length > limit)
            return false;
        pos = start + segment.length;
    }
    return pos <= limit;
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
