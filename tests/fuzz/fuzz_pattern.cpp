// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The pattern matcher (the string function, the byte matcher and the prepared scan matcher)
// against the matching procedure written out step by step, with the group's trial of every
// suffix remembered so that a pattern full of groups stays quick.
#include "FuzzCheck.h"

#include "lexicon/CodePage.h"
#include "lexicon/PatternMatcher.h"
#include "lexicon/StringUtils.h"

#include <map>
#include <utility>

namespace {

bool isVowel(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool isConsonant(char c)
{
    return c >= 'a' && c <= 'z' && !isVowel(c);
}

class Reference final
{
public:
    Reference(QByteArray word, QByteArray pattern)
        : m_word(std::move(word)), m_pattern(std::move(pattern))
    {
    }
    bool matches() { return match(0, 0); }

private:
    // The procedure on the word from w on and the pattern from p on.
    bool match(qsizetype w, qsizetype p)
    {
        const auto key = std::make_pair(w, p);
        if (const auto known = m_known.find(key); known != m_known.end())
            return known->second;
        const bool result = walk(w, p);
        m_known.emplace(key, result);
        return result;
    }

    bool walk(qsizetype w, qsizetype p)
    {
        while (w < m_word.size() && p < m_pattern.size()) {
            const char c = m_pattern[p];
            const char d = m_word[w];
            if (c == d || c == '?' || c == '.') {
                ++w;
                ++p;
            } else if (c == '*') {
                ++p;
                while (!match(w, p)) {
                    if (w == m_word.size())
                        break;
                    ++w;
                }
            } else if ((c == '+' && isVowel(d)) || (c == '-' && isConsonant(d))) {
                ++w;
                ++p;
            } else {
                return false;
            }
        }
        const qsizetype left = m_pattern.size() - p;
        return (w == m_word.size() && left == 0) || (left == 1 && m_pattern[p] == '*');
    }

    QByteArray m_word;
    QByteArray m_pattern;
    std::map<std::pair<qsizetype, qsizetype>, bool> m_known;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    // The pattern as UTF-16 code units (so characters outside the code page occur), the word
    // as the Windows-1252 bytes a word list holds.
    // A length byte, then that many code units (two bytes each, low byte first), then the word.
    const unsigned units = input.number(41);
    QString pattern;
    for (unsigned i = 0; i < units && !input.atEnd(); ++i) {
        const std::uint8_t low = input.byte();
        const char16_t unit = char16_t(low | input.byte() << 8);
        // Mostly the bytes of a typed pattern; now and then any code unit.
        pattern.append(QChar(unit >= 0x100 && unit < 0xf000 ? unit & 0xff : unit));
    }
    const QByteArray wordBytes = input.rest().left(64);
    const QString word = CodePage::decode(wordBytes);

    const QByteArray patternCodes = CodePage::encode(pattern);
    const bool expected = Reference(wordBytes, patternCodes).matches();
    const QString what =
        QStringLiteral("word \"%1\" pattern \"%2\" expected %3").arg(word, pattern).arg(expected);
    FUZZ_CHECK(StringUtils::MatchPattern(word, pattern) == expected, what);
    FUZZ_CHECK(PatternMatcher::matchBytes(wordBytes, patternCodes) == expected, what);
    const PatternMatcher matcher(pattern);
    FUZZ_CHECK(matcher.matches(wordBytes) == expected, what);
    // A word that matches holds every letter the scan may ask for.
    if (expected) {
        for (int letter = 0; letter < 26; ++letter) {
            if (matcher.requiredLetters() & (1u << letter))
                FUZZ_CHECK(wordBytes.contains(char('a' + letter)), what);
        }
    }
    return 0;
}
