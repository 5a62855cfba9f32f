// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "GuidedCandidates.h"

#include "AnagramSearch.h"
#include "lexicon/WordList.h"

// Narrows a vocabulary in two passes. scan() comes first and keeps, in two parallel vectors, the
// index and packed letter counts of each word the phrase can spell; list() then tests those counts
// against the remaining letters and sends the passing words to the sink. Packed counts have
// meaning only for the alphabet that made them, so scan() replaces alphabet, counts and indices
// together.
void GuidedCandidates::scan(const WordList &vocabulary, QStringView letters)
{
    letters = letters.first(qMin<qsizetype>(letters.size(), LetterAlphabet::kMaxLetters));
    m_vocabulary = &vocabulary;
    m_alphabet = std::make_unique<LetterAlphabet>(letters);
    m_counts.clear();
    m_indices.clear();
    // The included-words scan of the anagram page: length first, the short words, the letters.
    const qsizetype n = letters.size();
    for (qsizetype i = 0; i < vocabulary.count(); ++i) {
        const qsizetype length = vocabulary.lengthAt(i);
        if (length > n)
            continue;
        const QStringView word = vocabulary.at(i);
        if (length <= 1 && !AnagramSearch::isShortWord(word))
            continue;
        LetterAlphabet::Counts counts = 0;
        if (!m_alphabet->countsOf(word, counts))
            continue;
        m_counts.push_back(counts);
        m_indices.push_back(i);
    }
}

RunResult GuidedCandidates::list(QStringView remaining, const Filter &filter,
                                 ResultSink &sink) const
{
    RunResult result;
    if (!m_vocabulary)
        return result;
    LetterAlphabet::Counts rest = 0;
    if (!m_alphabet->countsOf(remaining, rest))
        return result; // not letters of the phrase: no word fits them
    const WordList &list = *m_vocabulary;
    // A minimum of 1 keeps an empty entry out even when the filter sets none; with 5 letters left
    // and a maximum of 8, longest becomes 5.
    const qsizetype shortest = qMax(filter.minLength, 1);
    const qsizetype longest = filter.maxLength > 0
                                  ? qMin<qsizetype>(filter.maxLength, remaining.size())
                                  : remaining.size();
    ResultRow row;
    for (std::size_t k = 0; k < m_indices.size(); ++k) {
        if (k % kPumpInterval == 0 && k > 0 && sink.pump(result.count)) {
            result.end = RunEnd::Stopped;
            return result;
        }
        // One subtraction on the stored counts rules a word out before the list is read for its
        // length or text.
        if (!m_alphabet->fits(rest, m_counts[k]))
            continue;
        const qsizetype i = m_indices[k];
        const qsizetype length = list.lengthAt(i);
        if (length < shortest || length > longest)
            continue;
        if (filter.pattern && !filter.pattern->matches(list.bytesAt(i)))
            continue;
        row.reset();
        row.addEntry(0, i);
        // A row the sink refuses ends the run before the count goes up, so count covers just the
        // rows it took.
        if (!sink.append(row)) {
            result.end = RunEnd::Overflowed;
            return result;
        }
        ++result.count;
    }
    return result;
}
