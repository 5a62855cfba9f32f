// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "PhraseChecks.h"

#include "lexicon/StringUtils.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace PhraseChecks {

QString phraseLetters(QStringView text)
{
    return StringUtils::KeepLetters(StringUtils::FoldAccents(text));
}

bool isPalindrome(QStringView phrase)
{
    const QString letters = phraseLetters(phrase);
    return std::equal(letters.cbegin(), letters.cbegin() + letters.size() / 2, letters.crbegin());
}

QString palindromeVerdict(QStringView phrase)
{
    return isPalindrome(phrase) ? QStringLiteral("E' una frase palindroma.")
                                : QStringLiteral("Non è una frase palindroma.");
}

Cernita checkCernita(QStringView phrase)
{
    const QString letters = phraseLetters(phrase);
    // Walking in order, a letter either closes the pair its value left open or opens one;
    // the positions still open at the end are the unpaired ones.
    QHash<char16_t, qsizetype> open;
    std::vector<bool> paired(std::size_t(letters.size()), false);
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const auto it = open.find(letters[i].unicode());
        if (it == open.end()) {
            open.insert(letters[i].unicode(), i);
        } else {
            paired[std::size_t(*it)] = true;
            paired[std::size_t(i)] = true;
            open.erase(it);
        }
    }
    Cernita result;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (!paired[std::size_t(i)])
            result.excess.append(letters[i]);
    }
    result.total = result.excess.isEmpty();
    result.verdict = result.total ? QStringLiteral("E' una cernita totale.")
                                  : QStringLiteral("Non è una cernita totale.");
    return result;
}

AnagramCheck checkAnagram(QStringView first, QStringView second)
{
    // Letters only, as the palindrome check reads them: "L'ALA, PERCHÉ?" is "ALLA PERCHE".
    const StringUtils::LetterDiff diff =
        StringUtils::DiffLetters(phraseLetters(first), phraseLetters(second));
    AnagramCheck result;
    result.match = !diff.differ;
    result.firstExcess = diff.firstExcess;
    result.secondExcess = diff.secondExcess;
    result.verdict = result.match ? QStringLiteral("Le frasi coincidono.")
                                  : QStringLiteral("Le frasi non coincidono.");
    return result;
}

} // namespace PhraseChecks
