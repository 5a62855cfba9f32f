// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "BisensiSearch.h"

#include "ListWalk.h"
#include "lexicon/PatternMatcher.h"
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"

#include <algorithm>

namespace {

// Walks the whole list; accept(word, types) decides each line.
template <typename Accept> RunResult walk(const WordList &list, ResultSink &sink, Accept accept)
{
    return ListWalk::run(list, sink, [&](qsizetype i, ResultRow &row) {
        const BisensiSearch::Entry entry = BisensiSearch::split(list.at(i));
        if (!accept(list.bytesAt(i).first(entry.word.size()), entry))
            return false;
        row.addEntry(0, i);
        return true;
    });
}

// The description line of each type letter, in row order; the last is this program's own
// addition, so that every row of the filter can be read back.
constexpr const char16_t *kDescriptions[BisensiSearch::kTypeRows] = {
    u"Sostantivo",
    u"Verbo",
    u"Aggettivo",
    u"Avverbio / preposizione / etc.",
    u"Verbo bisenso in tutte le flessioni",
    u"Possibile spostamento di accento",
    u"Località",
};

} // namespace

namespace BisensiSearch {

int rowOf(QChar letter)
{
    const auto it = std::find(kTypeLetters.begin(), kTypeLetters.end(), letter.unicode());
    return it == kTypeLetters.end() ? -1 : int(it - kTypeLetters.begin());
}

Entry split(QStringView line)
{
    const qsizetype comma = line.indexOf(u',');
    const QStringView word = comma < 0 ? QStringView() : line.first(comma);
    // The type letters start one past the separator, wherever it stands; without a comma
    // that skips the line's first character.
    const qsizetype start = std::min(word.size() + 1, line.size());
    return {word, line.sliced(start)};
}

bool PassesTypeFilter(QStringView typeLetters, const TypeFilter &filter)
{
    for (int row = 0; row < kTypeRows; ++row) {
        const bool present = typeLetters.contains(QChar(kTypeLetters[std::size_t(row)]));
        switch (filter[std::size_t(row)]) {
        case FilterState::Si:
            if (!present)
                return false;
            break;
        case FilterState::No:
            if (present)
                return false;
            break;
        case FilterState::Indiff:
            break;
        }
    }
    return true;
}

RunResult run(const WordList &list, const Query &query, ResultSink &sink)
{
    const PatternMatcher matcher(StringUtils::toLowerAscii(query.pattern));
    return walk(list, sink, [&](QByteArrayView wordBytes, const Entry &entry) {
        return matcher.matches(wordBytes) && entry.word.size() >= query.min &&
               entry.word.size() <= query.max && PassesTypeFilter(entry.types, query.filter);
    });
}

RunResult runAll(const WordList &list, ResultSink &sink)
{
    return walk(list, sink, [](QByteArrayView, const Entry &) { return true; });
}

QStringList describe(QStringView line)
{
    const qsizetype open = line.indexOf(u'(');
    const qsizetype close = line.indexOf(u')');
    const qsizetype start = open + 1; // 0 when there is no "("
    QStringList lines;
    if (close < start)
        return lines;
    for (QChar c : line.sliced(start, close - start)) {
        const int row = rowOf(c);
        if (row >= 0)
            lines.append(QString::fromUtf16(kDescriptions[row]));
    }
    return lines;
}

QStringView describedWord(QStringView line)
{
    const qsizetype open = line.indexOf(u" (");
    return open < 0 ? line : line.first(open);
}

QString meaningsHeading()
{
    return QStringLiteral("Significati:");
}

} // namespace BisensiSearch
