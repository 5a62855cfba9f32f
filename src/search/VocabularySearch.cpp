// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "VocabularySearch.h"

#include "ListWalk.h"
#include "lexicon/PatternMatcher.h"
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"


namespace VocabularySearch {

// Finds the words of a list that match a pattern and keeps the length limits in step with it.
// followPattern() works out new edit values from the pattern; run() takes a pattern and a range
// and hands ListWalk::run() a test that fills the row and returns true for a match.
RangeEdits followPattern(QStringView pattern, RangeEdits edits)
{
    const auto groups = int(pattern.count(u'*'));
    if (groups == 0) {
        edits.enabled = false;
        return edits;
    }
    edits.enabled = true;
    // "c*sa" has 3 other characters, so no match is shorter than 3; "*" alone has 0, and the bound
    // becomes 1.
    const int others = int(pattern.size()) - groups;
    edits.lowerBound = others == 0 ? 1 : others;
    edits.min = edits.lowerBound;
    if (edits.max < edits.lowerBound)
        edits.max = edits.lowerBound;
    if (edits.max > kMaxLength)
        edits.max = kMaxLength;
    return edits;
}


RunResult run(const WordList &list, QStringView patternText, LengthRange range, ResultSink &sink)
{
    const PatternMatcher matcher(StringUtils::toLowerAscii(patternText));
    const std::uint32_t required = matcher.requiredLetters();
    return ListWalk::run(list, sink, [&](qsizetype i, ResultRow &row) {
        const qsizetype length = list.lengthAt(i);
        if (range.active && (length < range.min || length > range.max))
            return false;
        // The letter mask turns down a word lacking a required letter before the full pattern
        // match is tried.
        if ((list.lettersAt(i) & required) != required || !matcher.matches(list.bytesAt(i)))
            return false;
        row.addEntry(0, i);
        return true;
    });
}

QStringList symbolHelpLines()
{
    return {
        QString(),
        QStringLiteral(" Simboli per la ricerca:"),
        QString(),
        QStringLiteral(" +      vocale"),
        QStringLiteral(" -      consonante"),
        QStringLiteral(" .  ?   lettera generica"),
        QStringLiteral(" *      gruppo di lettere"),
    };
}

} // namespace VocabularySearch
