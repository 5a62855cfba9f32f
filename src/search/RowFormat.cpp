// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "RowFormat.h"

#include "lexicon/WordList.h"

#include <iterator>

// Turns a row into a line of text. appendText() chooses by the row's kind and passes result rows
// to the subclass's appendResult(), which can build its line from appendWord() and appendLength().
// A word is either text carried by the row or an index into one of the lists in m_sources.
RowFormat::RowFormat(std::vector<WordSource> sources) : m_sources(std::move(sources)) {}

RowFormat::~RowFormat() = default;

void RowFormat::appendText(const ResultRow &row, QString &out) const
{
    switch (row.kind()) {
    case ResultRow::Kind::Result:
        appendResult(row, out);
        return;
    case ResultRow::Kind::Blank:
        return;
    case ResultRow::Kind::Heading:
    case ResultRow::Kind::NoResult:
        for (int i = 0; i < row.wordCount(); ++i)
            appendWord(row.word(i), out);
        return;
    }
}

QString RowFormat::text(const ResultRow &row) const
{
    QString out;
    appendText(row, out);
    return out;
}

// appendWord() and wordLength() read the list themselves, not through here, so a subclass that
// overrides one of the three has to keep the others in step.
QStringView RowFormat::wordText(const ResultRow::Word &word) const
{
    return word.isText() ? word.text : list(word.list).at(word.index);
}

void RowFormat::appendWord(const ResultRow::Word &word, QString &out) const
{
    if (word.isText())
        out.append(word.text);
    else
        list(word.list).appendEntryTo(word.index, out);
}

qsizetype RowFormat::wordLength(const ResultRow::Word &word) const
{
    return word.isText() ? word.text.size() : list(word.list).lengthAt(word.index);
}

void RowFormat::appendLength(qsizetype n, QString &out)
{
    // Written without a temporary string: a scan may list every word of a vocabulary.
    char16_t tail[24];
    // Filled from the back, as digits come out lowest first: 12 writes ")", "2", "1", "(", " ". A
    // quint64 has at most 20 digits, so 23 places are enough.
    int at = int(std::size(tail));
    tail[--at] = u')';
    auto value = quint64(n);
    do {
        tail[--at] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    tail[--at] = u'(';
    tail[--at] = u' ';
    out.append(QStringView(tail + at, qsizetype(std::size(tail)) - at));
}
