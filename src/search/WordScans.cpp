// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordScans.h"

#include "lexicon/WordList.h"

#include <algorithm>

namespace {

// The frame both scans share: heading, pumping, stop, and the line of each word that passes.
// test(word, line) tells whether word passes and, when it does, fills line.
template <typename Test>
RunResult scan(const WordList &list, QStringView heading, ResultSink &sink, Test test)
{
    RunResult result;
    if (!sink.append(heading) || !sink.append(QStringView())) {
        result.end = RunEnd::Overflowed;
        return result;
    }
    QString line;
    const qsizetype count = list.count();
    for (qsizetype i = 0; i < count; ++i) {
        if (i % kPumpInterval == 0 && sink.pump()) {
            result.end = RunEnd::Stopped;
            return result;
        }
        if (list.lengthAt(i) < 2)
            continue;
        if (!test(list.at(i), line))
            continue;
        if (!sink.append(line)) {
            result.end = RunEnd::Overflowed;
            return result;
        }
        ++result.count;
    }
    return result;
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
        if (!list.reversalLookup(word))
            return false;
        line = reversibleLine(word, reversal);
        return true;
    });
}

} // namespace WordScans
