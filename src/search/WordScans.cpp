// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordScans.h"

#include "ListWalk.h"
#include "lexicon/WordList.h"

#include <algorithm>

namespace {

// What both scans share: the heading and an empty line, then the walk over the words of two
// characters or more. test(word, line) tells whether word passes and, when it does, fills line.
template <typename Test>
RunResult scan(const WordList &list, QStringView heading, ResultSink &sink, Test test)
{
    if (!sink.append(heading) || !sink.append(QStringView()))
        return RunResult{RunEnd::Overflowed, 0};
    return ListWalk::run(list, sink, [&](qsizetype i, QString &line) {
        return list.lengthAt(i) >= 2 && test(list.at(i), line);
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

QString palindromeLine(QStringView word)
{
    return word.toString() + QStringLiteral(" (") + QString::number(word.size()) + u')';
}

QString reversibleLine(QStringView word, QStringView reversal)
{
    QString line = palindromeLine(word);
    line.append(QStringLiteral(" ["));
    line.append(reversal);
    line.append(u']');
    return line;
}

RunResult palindromes(const WordList &list, ResultSink &sink)
{
    return scan(list, u"Palindromi:", sink, [](QStringView word, QString &line) {
        if (!isPalindrome(word))
            return false;
        line = palindromeLine(word);
        return true;
    });
}

RunResult reversibles(const WordList &list, ResultSink &sink)
{
    QString reversal;
    return scan(list, u"Bifronti:", sink, [&list, &reversal](QStringView word, QString &line) {
        reversal.resize(word.size());
        std::reverse_copy(word.begin(), word.end(), reversal.begin());
        if (!list.lookup(reversal))
            return false;
        line = reversibleLine(word, reversal);
        return true;
    });
}

} // namespace WordScans
