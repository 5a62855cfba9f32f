// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordQuery.h"

#include "ListWalk.h"

#include "lexicon/CodePage.h"
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"

#include <algorithm>
#include <array>

namespace WordQuery {

VocabularySearch::RangeEdits followQuery(QStringView query, VocabularySearch::RangeEdits edits)
{
    const std::optional<QueryPattern> pattern = QueryPattern::parse(query);
    if (!pattern)
        return edits;
    if (!pattern->hasGroup()) {
        edits.enabled = false;
        return edits;
    }
    edits.enabled = true;
    const int others = pattern->characters();
    edits.lowerBound = others == 0 ? 1 : others;
    edits.min = edits.lowerBound;
    if (edits.max < edits.lowerBound)
        edits.max = edits.lowerBound;
    if (edits.max > VocabularySearch::kMaxLength)
        edits.max = VocabularySearch::kMaxLength;
    return edits;
}

namespace {

// The letters of a filter box: spaces (any white space) dropped, A to Z lowered, as Windows-1252
// bytes. A character the code page lacks is in no word; it is reported in missing.
QByteArray boxBytes(QStringView text, bool &missing)
{
    missing = false;
    QByteArray bytes;
    for (const QChar c : StringUtils::toLowerAscii(text)) {
        if (c.isSpace())
            continue;
        const unsigned char b = CodePage::fromUnicode(c.unicode());
        if (b == '?' && c != u'?') {
            missing = true;
            continue;
        }
        bytes.append(char(b));
    }
    return bytes;
}

std::uint32_t lettersOf(QByteArrayView bytes)
{
    std::uint32_t mask = 0;
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z')
            mask |= std::uint32_t(1) << (c - 'a');
    }
    return mask;
}

bool onlyAToZ(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The filters prepared for a scan: the letter masks settle most words, the byte counts the rest.
class Filter final
{
public:
    Filter(const QueryPattern &pattern, const Options &options) : m_pattern(pattern)
    {
        m_range = options.range;
        m_required = pattern.requiredLetters();

        bool missing = false;
        const QByteArray contains = boxBytes(options.contains, missing);
        m_never = missing; // a letter no word holds
        m_required |= lettersOf(contains);
        for (const char c : contains)
            ++m_need[static_cast<unsigned char>(c)];
        m_needTotal = int(contains.size());
        // Without repeats and beyond a to z, the masks alone decide "Contiene".
        m_countContains = !onlyAToZ(contains) ||
                          std::any_of(m_need.begin(), m_need.end(), [](int n) { return n > 1; });

        const QByteArray excludes = boxBytes(options.excludes, missing);
        m_excludedLetters = lettersOf(excludes);
        for (const char c : excludes)
            m_excluded[static_cast<unsigned char>(c)] = true;
        m_scanExcluded = !onlyAToZ(excludes);

        // A box of spaces is an empty box: no bank. A bank of letters no word holds still is one.
        const QByteArray only = boxBytes(options.only, missing);
        if (!only.isEmpty() || missing) {
            m_only = true;
            m_onlyLetters = lettersOf(only);
            for (const char c : only) {
                int &n = m_bank[static_cast<unsigned char>(c)];
                n = options.reuse ? 1 << 20 : n + 1;
            }
        }
        m_oneOf = pattern.requiredOneOf();
        // Letters no listed word may hold: the excluded ones, and those outside the bank.
        m_forbidden = m_excludedLetters | (m_only ? ~m_onlyLetters & ((1u << 26) - 1) : 0);
        if (m_never)
            m_required = ~0u; // no word holds every bit
        m_slow = m_scanExcluded || m_countContains || m_only;
        if (options.categories && (options.anyOf || options.noneOf)) {
            m_categories = options.categories;
            m_anyOf = options.anyOf;
            m_noneOf = options.noneOf;
        }
    }

    // The cheap tests first: length, the letters each word's mask answers, then the pattern;
    // ranks and letter counts only for the words that match.
    inline bool accepts(const WordList &list, qsizetype i) const
    {
        const qsizetype length = list.lengthAt(i);
        if (m_range.active && (length < m_range.min || length > m_range.max))
            return false;
        const std::uint32_t letters = list.lettersAt(i);
        if ((letters & m_required) != m_required || (letters & m_forbidden) != 0)
            return false;
        for (const std::uint32_t oneOf : m_oneOf) {
            if (!(letters & oneOf))
                return false;
        }
        const QByteArrayView word = list.bytesAt(i);
        if (!m_pattern.matches(word))
            return false;
        if (m_slow && !counted(word))
            return false;
        return !m_categories || categorised(word);
    }

private:
    bool categorised(QByteArrayView word) const
    {
        const WordCategories::Categories found = m_categories->categories(word);
        if (m_anyOf && !(found & m_anyOf))
            return false;
        return !(found & m_noneOf);
    }

    bool counted(QByteArrayView word) const
    {
        if (m_scanExcluded) {
            for (const char c : word) {
                if (m_excluded[static_cast<unsigned char>(c)])
                    return false;
            }
        }
        if (m_countContains) {
            std::array<int, 256> need = m_need;
            int left = m_needTotal;
            for (const char c : word) {
                int &n = need[static_cast<unsigned char>(c)];
                if (n > 0) {
                    --n;
                    --left;
                }
            }
            if (left > 0)
                return false;
        }
        if (m_only) {
            std::array<int, 256> bank = m_bank;
            for (const char c : word) {
                if (--bank[static_cast<unsigned char>(c)] < 0)
                    return false;
            }
        }
        return true;
    }

    const QueryPattern &m_pattern;
    VocabularySearch::LengthRange m_range;
    const WordCategories *m_categories = nullptr;
    WordCategories::Categories m_anyOf;
    WordCategories::Categories m_noneOf;
    std::uint32_t m_required = 0;
    std::uint32_t m_excludedLetters = 0;
    std::uint32_t m_onlyLetters = 0;
    std::uint32_t m_forbidden = 0;
    std::vector<std::uint32_t> m_oneOf;
    bool m_slow = false;
    bool m_never = false;
    bool m_countContains = false;
    bool m_scanExcluded = false;
    bool m_only = false;
    int m_needTotal = 0;
    std::array<int, 256> m_need{};
    std::array<bool, 256> m_excluded{};
    std::array<int, 256> m_bank{};
};

} // namespace

RunResult run(const QueryPattern &pattern, const Options &options, const WordList &list,
              ResultSink &sink)
{
    const Filter filter(pattern, options);
    return ListWalk::run(list, sink, [&](qsizetype i, ResultRow &row) {
        if (!filter.accepts(list, i))
            return false;
        row.addEntry(0, i);
        return true;
    });
}

} // namespace WordQuery
