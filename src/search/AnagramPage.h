// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QChar>
#include <QString>

class LineList;

/*!
    What the Anagramma page does with its two result lists around the engine
    (AnagramSearch), shared by the page and the command-line front end:
    the end of a completed run (the last empty line goes, then ShowAna), the
    stop path, and the total that follows the active sub-page.
*/
namespace AnagramPage {

//! The sub-pages of PageControl2.
enum class SubPage { Anagrammi, ParoleIncluse };

//! TotaleA for the active sub-page: the anagram counter, or the included words' count.
QString total(SubPage active, int anagramCount, qsizetype includedCount);

/*!
    ShowAna, the end-of-run display of the page: with no anagram, ListBoxA
    becomes an empty line and " Nessun anagramma trovato."; an empty ListBoxPI
    gets an empty line and " Nessuna parola inclusa.". Returns the text that
    TotaleA is left with.
*/
QString ShowAna(int anagramCount, qsizetype includedCount, SubPage active, LineList &anagrams,
                LineList &includedLines);

/*!
    The end of a run that went through: the last line
    of ListBoxA goes when it is empty, then ShowAna. Returns TotaleA's text.
    A run that overflowed skips this; the run frame's close follows in both cases.
*/
QString completeRun(int anagramCount, qsizetype includedCount, SubPage active, LineList &anagrams,
                    LineList &includedLines);

/*!
    The stop path: the Stop button has already closed the run frame
    (summary, total, and the no-result lines of a run without anagrams); the
    search leaves both lists as they are, the interrupted section without its
    closing empty line, runs neither step 3 nor ShowAna, and writes the
    elapsed time once more. Returns that time label.
*/
QString stopPath(qint64 elapsedMilliseconds, QChar timeSeparator);

} // namespace AnagramPage
