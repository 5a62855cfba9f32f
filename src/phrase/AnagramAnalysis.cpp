// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "AnagramAnalysis.h"

#include "PhraseChecks.h"
#include "lexicon/Collation.h"
#include "lexicon/StringUtils.h"

#include <algorithm>
#include <utility>

namespace AnagramAnalysis {

QStringList headings()
{
    return {QStringLiteral("Frase da analizzare"), QStringLiteral("Anagramma?"),
            QStringLiteral("Spost."), QStringLiteral("%Spost.")};
}

qsizetype baseLength(QStringView base)
{
    return PhraseChecks::phraseLetters(base).size();
}

QString lengthLabel(QStringView base)
{
    return QStringLiteral("Lunghezza: ") + QString::number(baseLength(base));
}

int movedPercent(qsizetype moved, qsizetype total)
{
    if (total <= 0)
        return 0;
    // floor(100 k / n + 1/2) in whole numbers: exact where a double could land beside a half.
    return int((200 * qint64(moved) + total) / (2 * qint64(total)));
}

namespace {

Row analysedAgainst(const QString &baseLetters, Row row)
{
    row[Verdict].clear();
    row[Moved].clear();
    row[Percent].clear();
    const QString letters = PhraseChecks::phraseLetters(row[Candidate]);
    if (letters.isEmpty())
        return row;

    const StringUtils::LetterDiff diff = StringUtils::DiffLetters(letters, baseLetters);
    if (diff.differ) {
        QString verdict = QStringLiteral("No (");
        if (!diff.secondExcess.isEmpty())
            verdict += QStringLiteral("manca: ") + diff.secondExcess;
        if (!diff.secondExcess.isEmpty() && !diff.firstExcess.isEmpty())
            verdict += QStringLiteral(" - ");
        if (!diff.firstExcess.isEmpty())
            verdict += QStringLiteral("in eccesso: ") + diff.firstExcess;
        row[Verdict] = verdict + u')';
        return row;
    }

    // Same letters, so the same length: count the places where they differ.
    const qsizetype n = baseLetters.size();
    qsizetype moved = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (baseLetters[i] != letters[i])
            ++moved;
    }
    row[Verdict] = QStringLiteral("Sì");
    row[Moved] = QString::number(moved) + u'/' + QString::number(n);
    row[Percent] = QString::number(movedPercent(moved, n)) + QStringLiteral(" %");
    return row;
}

} // namespace

Row analyseRow(QStringView base, Row row)
{
    return analysedAgainst(PhraseChecks::phraseLetters(base), std::move(row));
}

QList<Row> analyse(QStringView base, QList<Row> rows)
{
    const QString baseLetters = PhraseChecks::phraseLetters(base);
    for (Row &row : rows)
        row = analysedAgainst(baseLetters, std::move(row));
    return rows;
}

Sorted sortRows(QList<Row> rows, int column, bool directOrder)
{
    QList<qsizetype> from(rows.size());
    for (qsizetype i = 0; i < from.size(); ++i)
        from[i] = i;
    if (column < 0 || column >= kColumns)
        return {std::move(rows), directOrder, std::move(from)};
    // The rows with a cell in the column come first, in the order asked, the others after them as
    // they stood: an empty cell between filled ones must not keep a click from sorting them.
    const auto c = std::size_t(column);
    std::stable_sort(from.begin(), from.end(), [&](qsizetype a, qsizetype b) {
        const QString &first = rows[a][c];
        const QString &second = rows[b][c];
        if (first.isEmpty() || second.isEmpty())
            return !first.isEmpty() && second.isEmpty();
        const int order = Collation::compare(first, second);
        return directOrder ? order < 0 : order > 0;
    });
    QList<Row> sorted;
    sorted.reserve(rows.size());
    for (const qsizetype i : std::as_const(from))
        sorted.append(rows[i]);
    return {std::move(sorted), !directOrder, std::move(from)};
}

} // namespace AnagramAnalysis
