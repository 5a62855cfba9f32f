// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "BisensiFormat.h"

#include "BisensiSearch.h"
#include "lexicon/WordList.h"

// Turns a bisensi row into text, reading the list line and splitting it at the comma unless the
// word already carries its own text. Ranking and measuring go through wordText(), so a line
// "abc,sv" has length 3, while appendResult() also needs the types and writes "abc (sv)".
QStringView BisensiFormat::wordText(const ResultRow::Word &word) const
{
    return word.isText() ? word.text : BisensiSearch::split(list(word.list).at(word.index)).word;
}

void BisensiFormat::appendWord(const ResultRow::Word &word, QString &out) const
{
    out.append(wordText(word));
}

qsizetype BisensiFormat::wordLength(const ResultRow::Word &word) const
{
    return wordText(word).size();
}

void BisensiFormat::appendResult(const ResultRow &row, QString &out) const
{
    const ResultRow::Word word = row.word(0);
    if (word.isText()) {
        out.append(word.text);
        return;
    }
    const BisensiSearch::Entry entry = BisensiSearch::split(list(word.list).at(word.index));
    out.append(entry.word);
    out.append(QStringLiteral(" ("));
    out.append(entry.types);
    out.append(u')');
}
