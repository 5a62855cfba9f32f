// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

/*!
    The analysis of a table of candidate anagrams against a base phrase, and
    the sort of that table by a column. A row is the four cells of the grid:
    the candidate as typed, the verdict, the moved letters and their
    percentage. Phrases are compared as phrase letters (FoldAccents, then
    KeepLetters), the candidate's first and the base's second in DiffLetters,
    with no bound on their length.
*/
namespace AnagramAnalysis {

enum Column { Candidate = 0, Verdict = 1, Moved = 2, Percent = 3 };
inline constexpr int kColumns = 4;
using Row = std::array<QString, kColumns>;

//! "Frase da analizzare", "Anagramma?", "Spost.", "%Spost.".
QStringList headings();

//! The number of phrase letters of the base phrase.
qsizetype baseLength(QStringView base);
//! "Lunghezza: " and baseLength(base).
QString lengthLabel(QStringView base);

//! k of n letters moved, as a whole percentage with a half rounded up (3 of 8 gives 38).
int movedPercent(qsizetype moved, qsizetype total);

/*!
    The row analysed against base. A candidate without letters gets empty
    result cells. A candidate whose letters are not those of the base gets
    "No (manca: … - in eccesso: …)", naming only the parts that are not empty,
    and empty count cells. An anagram gets "Sì", the number of positions at
    which its letters differ from the base's, "/" and the base's length, and
    that share as a percentage followed by " %". Every result cell is written,
    so nothing of an earlier analysis survives a changed candidate.
*/
Row analyseRow(QStringView base, Row row);
//! Every row analysed against base ("Elabora").
QList<Row> analyse(QStringView base, QList<Row> rows);

//! A sorted table and the direction the next sort takes.
struct Sorted
{
    QList<Row> rows;
    bool directOrder = true;
    //! Where each row came from: rows[i] was row from[i] of the rows given.
    QList<qsizetype> from;
};

/*!
    Sorts rows by column: the rows whose cell there is filled come first,
    ascending when directOrder is true, else descending; the rows with an
    empty cell follow in the order they stood. Equal cells keep their order.
    Cells are compared as text under the Italian collation, case ignored. The
    returned direction is the inverse of directOrder; a column outside the
    table sorts nothing and keeps the direction. The result tells where each
    row came from, so a window can keep its current row on its phrase.
*/
Sorted sortRows(QList<Row> rows, int column, bool directOrder);

} // namespace AnagramAnalysis
