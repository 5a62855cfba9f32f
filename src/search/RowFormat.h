// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultRow.h"
#include "lexicon/WordSource.h"

#include <QString>
#include <QStringView>

#include <vector>

class WordList;

/*!
    Makes the text of the rows of one kind of result list, over the word lists
    the rows' entries refer to (list 0, 1, ... of the run, each with the
    commonness ranks of its entries when they are known). The list model, the
    saved file, the clipboard, the printer and the command-line front end all
    take a row's text from here, so a line reads the same wherever it goes.

    Headings and no-result lines show their text, blank lines nothing; each
    kind of list says how a result row reads (appendResult()). A formatter
    never spells a word anew: an entry shows as the list holds it, a text word
    as the row holds it.

    wordText() gives a word as the line shows it, for the orders (length,
    collation) and the commonness ranks; a list whose entries hold more than
    the word (the bisensi lines, "word,types") says which part is the word.
*/
class RowFormat
{
public:
    explicit RowFormat(std::vector<WordSource> sources = {});
    virtual ~RowFormat();
    Q_DISABLE_COPY_MOVE(RowFormat)

    //! Appends the text of row to out.
    void appendText(const ResultRow &row, QString &out) const;
    QString text(const ResultRow &row) const;

    //! The word as the line shows it.
    virtual QStringView wordText(const ResultRow::Word &word) const;
    //! Appends the word as the line shows it, without decoding the whole list for one entry.
    virtual void appendWord(const ResultRow::Word &word, QString &out) const;
    //! The word's length in characters.
    virtual qsizetype wordLength(const ResultRow::Word &word) const;
    //! Whether lines that rank alike go in the collation order of their text (the anagram
    //! lines) rather than in the order found.
    virtual bool tiesByCollation() const { return false; }

    int sourceCount() const { return int(m_sources.size()); }
    const WordSource &source(int list) const { return m_sources[std::size_t(list)]; }
    const WordList &list(int list) const { return *m_sources[std::size_t(list)].list; }

protected:
    //! The text of a result row.
    virtual void appendResult(const ResultRow &row, QString &out) const = 0;

    //! Appends " (" and n and ")", the length after a word.
    static void appendLength(qsizetype n, QString &out);

private:
    std::vector<WordSource> m_sources;
};
