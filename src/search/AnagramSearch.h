// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultSink.h"

#include <QString>
#include <QStringView>

#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class WordList;

/*!
    The anagram run of the Anagramma page, after its input check: the
    included words and the multi-word anagrams.

    run() builds the letter string from the typed text, appends every admitted
    word of the vocabulary to the included-words list and its row to the
    included-words sink, then, for each chosen word count from 1 to 5, writes
    to the anagram sink the section heading, a blank line, the result rows
    and a closing blank line. Both sinks' rows are entries of the
    included-words list (list 0, WordsFormat). The lines are exactly those of
    the exhaustive enumeration, in its order: every multiset of
    included words i1 <= ... <= ik, in lexicographic order of the indices,
    whose letters are the letters of the letter string, less the 1- and
    2-word lines equal to the typed text.

    The enumeration is a depth-first walk over the same index tuples that
    subtracts letter counts packed into one machine word and prunes every
    branch that can no longer be completed: candidate lists shrink with the
    remaining letters, a branch whose candidates miss a remaining letter is
    dropped, and the last word is looked up by its letter counts. A step is a
    candidate tried; every 10,000 steps the anagram sink is pumped, and a stop
    request ends the run at once (the stop path: lines kept, the interrupted
    section without its closing empty line).

    What follows a completed run (the removal of the last empty line and the
    end-of-run display) is shared by its callers, see AnagramLists.
*/
class AnagramSearch final
{
public:
    //! Which word counts 1 to 5 are searched, by count - 1.
    using WordCounts = std::array<bool, 5>;

    //! Longest word or phrase that is anagrammed.
    static constexpr int kMaxInputLength = 26;
    //! Largest word count of a section.
    static constexpr int kMaxWords = 5;

    //! typed is the word or phrase to anagram, at most kMaxInputLength characters: a longer
    //! text is cut there.
    AnagramSearch(const WordList &vocabulary, QString typed, WordCounts counts);

    /*!
        The constraints of the "Ricerca avanzata" window. Required words have
        their letters taken out first and stand in each line where the
        included-words order puts them (the included word, or, for a word the
        list lacks, its text where the collation would put it; role Required);
        a word count counts them. Excluded words, the length range and the
        commonness threshold keep the other words out: the threshold gives
        what "solo parole comuni" keeps of an unconstrained run, without
        walking the lines it would drop. The lines come in the order found; an
        order and a limit are the list's (RowOrder, ShapingSink). With no
        constraint the run is exactly the page's.
    */
    struct Constraints
    {
        QStringList required;
        QStringList excluded;
        int minLength = 0; //!< 0: no minimum
        int maxLength = 0; //!< 0: no maximum
        std::uint32_t commonThreshold = 0;
        std::span<const std::uint32_t> ranks; //!< by vocabulary index; empty: no ranks

        bool active() const
        {
            return !required.isEmpty() || !excluded.isEmpty() || minLength > 0 || maxLength > 0 ||
                   commonThreshold > 0;
        }
    };
    void setConstraints(Constraints constraints) { m_constraints = std::move(constraints); }
    //! Whether the required words fit in the letters of the phrase (after a run).
    bool requiredFit() const { return m_requiredFit; }
    //! The search keeps a reference to the vocabulary: a temporary one would not outlive it.
    AnagramSearch(WordList &&vocabulary, QString typed, WordCounts counts) = delete;
    ~AnagramSearch();
    Q_DISABLE_COPY_MOVE(AnagramSearch)

    /*!
        Runs the whole search. included is emptied and filled; the two sinks
        receive the included words' lines and the anagram lines. The result's
        count is the anagram counter; it is meaningful only once the search
        phase began (see searchStarted()), since a full included-words list
        ends the run before the counter is reset.
    */
    RunResult run(WordList &included, ResultSink &includedLines, ResultSink &anagramLines);

    //! The anagram counter so far: what the timer shows at a pumping point.
    int count() const { return m_count; }
    //! Whether the search phase began (the anagram counter was reset to 0).
    bool searchStarted() const { return m_searchStarted; }
    //! Candidates tried so far in the search phase.
    qint64 steps() const { return m_steps; }

    //! The letters of the typed text, every capital lowered, accented ones included; spaces,
    //! apostrophes, punctuation, digits and every other character that is no letter dropped.
    static QString letterString(QStringView typed);
    //! Whether a word of length 0 or 1 is one of the six admitted short words.
    static bool isShortWord(QStringView word);
    //! The heading of the section of k words: "--- 1 parola:", "--- 2 parole:", ...
    static QString heading(int k);

private:
    class Walk;
    RunResult runConstrained(const WordList &included, const std::vector<qsizetype> &origins,
                             ResultSink &anagramLines);

    const WordList &m_vocabulary;
    QString m_typed;
    WordCounts m_counts;
    int m_count = 0;
    bool m_searchStarted = false;
    qint64 m_steps = 0;
    Constraints m_constraints;
    bool m_requiredFit = true;
};
