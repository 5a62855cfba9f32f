// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordScans.h"

#include "ListWalk.h"
#include "lexicon/WordList.h"

#include <algorithm>

namespace {

// What both scans share: the heading and an empty line, then the walk over the words of two
// characters or more. test(i, row) tells whether word i passes and, when it does, fills row.
template <typename Test>
RunResult scan(const WordList &list, QStringView heading, ResultSink &sink, Test test)
{
    if (!sink.append(ResultRow::heading(heading)) || !sink.append(ResultRow::blank()))
        return RunResult{RunEnd::Overflowed, 0};
    return ListWalk::run(list, sink, [&](qsizetype i, ResultRow &row) {
        return list.lengthAt(i) >= 2 && test(i, row);
    });
}

} // namespace

namespace WordScans {

QString reversed(QStringView text)
{
    QString reversal(text.size(), Qt::Uninitialized);
    std::reverse_copy(text.begin(), text.end(), reversal.begin());
    return reversal;
}

bool isPalindrome(QStringView word)
{
    const qsizetype len = word.size();
    for (qsizetype k = 0; k < len / 2; ++k) {
        if (word[k] != word[len - 1 - k])
            return false;
    }
    return true;
}

RunResult palindromes(const WordList &list, ResultSink &sink)
{
    return scan(list, u"Palindromi:", sink, [&list](qsizetype i, ResultRow &row) {
        if (!isPalindrome(list.at(i)))
            return false;
        row.addEntry(0, i);
        return true;
    });
}

RunResult reversibles(const WordList &list, ResultSink &sink)
{
    QString reversal;
    return scan(list, u"Bifronti:", sink, [&list, &reversal](qsizetype i, ResultRow &row) {
        const QStringView word = list.at(i);
        if (!list.reversalLookup(word))
            return false;
        reversal.resize(word.size());
        std::reverse_copy(word.begin(), word.end(), reversal.begin());
        row.addEntry(0, i);
        // The reversal as built: the entry when the list holds that very spelling.
        const qsizetype entry = list.find(reversal);
        if (entry >= 0)
            row.addEntry(0, entry);
        else
            row.addText(reversal);
        return true;
    });
}

} // namespace WordScans
