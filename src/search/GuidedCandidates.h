// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "LetterAlphabet.h"
#include "ResultSink.h"
#include "lexicon/QueryPattern.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

class WordList;

/*!
    The words a guided anagram can take next: the words of a vocabulary that
    fit in the remaining letters and pass the list's filter.

    scan() reads the vocabulary once for the letters of the phrase, as the
    anagram page lists its included words (every word that fits in the letters,
    the one-letter words only if they are among the six admitted ones), and
    keeps those words with their packed letter counts. Every later list()
    reads only them: the remaining letters are always a part of the phrase's,
    so a word that fits in them is one of the words kept, and a step costs a
    pass over those words, not over the vocabulary.

    list() hands each word that fits in remaining and passes the filter (the
    query pattern of the "Parole" tab, a length range) to the sink as entry i
    of list 0, the vocabulary, in the vocabulary's order. The order by
    commonness or length and "solo parole comuni" are the list's (RowView).
*/
class GuidedCandidates final
{
public:
    struct Filter
    {
        std::optional<QueryPattern> pattern; //!< none: every word
        int minLength = 0;                   //!< 0: no minimum
        int maxLength = 0;                   //!< 0: no maximum
    };

    //! Keeps the words of vocabulary that fit in letters (at most LetterAlphabet::kMaxLetters,
    //! a longer string is cut there). The list must outlive every later list().
    void scan(const WordList &vocabulary, QStringView letters);
    //! The words kept by the last scan().
    qsizetype scanned() const { return qsizetype(m_indices.size()); }

    //! Writes the kept words that fit in remaining and pass filter; remaining must be part of
    //! the letters scanned. The count is the number of rows written; the sink is pumped every
    //! 10,000 words.
    RunResult list(QStringView remaining, const Filter &filter, ResultSink &sink) const;

private:
    const WordList *m_vocabulary = nullptr;
    std::unique_ptr<LetterAlphabet> m_alphabet;
    std::vector<LetterAlphabet::Counts> m_counts;
    std::vector<qsizetype> m_indices;
};
