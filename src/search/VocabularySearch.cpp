// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "VocabularySearch.h"

#include "ListWalk.h"
#include "lexicon/PatternMatcher.h"
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"

#include <iterator>

namespace VocabularySearch {

RangeEdits followPattern(QStringView pattern, RangeEdits edits)
{
    const auto groups = int(pattern.count(u'*'));
    if (groups == 0) {
        edits.enabled = false;
        return edits;
    }
    edits.enabled = true;
    const int others = int(pattern.size()) - groups;
    edits.lowerBound = others == 0 ? 1 : others;
    edits.min = edits.lowerBound;
    if (edits.max < edits.lowerBound)
        edits.max = edits.lowerBound;
    if (edits.max > kMaxLength)
        edits.max = kMaxLength;
    return edits;
}

namespace {

// Ends a result line whose word, of length letters, is already in line: " (length)", written
// without a temporary string, since a scan may list every word of a vocabulary.
void endResultLine(QString &line, qsizetype length)
{
    char16_t tail[24];
    int at = int(std::size(tail));
    tail[--at] = u')';
    auto value = quint64(length);
    do {
        tail[--at] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    tail[--at] = u'(';
    tail[--at] = u' ';
    line.append(QStringView(tail + at, qsizetype(std::size(tail)) - at));
}

} // namespace

QString resultLine(QStringView word)
{
    QString line = word.toString();
    endResultLine(line, word.size());
    return line;
}

void writeResultLine(QString &line, const WordList &list, qsizetype index)
{
    line.resize(0);
    list.appendEntryTo(index, line);
    endResultLine(line, list.lengthAt(index));
}

RunResult run(const WordList &list, QStringView patternText, LengthRange range, ResultSink &sink)
{
    const PatternMatcher matcher(StringUtils::toLowerAscii(patternText));
    const std::uint32_t required = matcher.requiredLetters();
    return ListWalk::run(list, sink, [&](qsizetype i, QString &line) {
        const qsizetype length = list.lengthAt(i);
        if (range.active && (length < range.min || length > range.max))
            return false;
        if ((list.lettersAt(i) & required) != required || !matcher.matches(list.bytesAt(i)))
            return false;
        // Into a buffer the scan reuses, so listing allocates nothing per word; only the words
        // listed are decoded.
        writeResultLine(line, list, i);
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
