// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QChar>
#include <QString>

class RowList;

/*!
    What an anagram run does with its two result lists, the anagrams and the
    included words, around the engine (AnagramSearch); shared by the window and
    the command-line front end: the end of a completed run (the last empty line
    of the anagrams goes, then the end-of-run display), the stop path, and the
    total that follows the list shown.
*/
namespace AnagramLists {

//! Which of the two lists the user is looking at.
enum class Shown { Anagrams, IncludedWords };

//! The total of the list shown: the anagram count, or the included words' count. Stop cuts the
//! anagrams short (interrupted), never the included words, which are all listed before.
QString total(Shown shown, int anagramCount, qsizetype includedCount, bool interrupted = false);

/*!
    The end-of-run display: with no anagram, the anagram list becomes an empty
    line and " Nessun anagramma trovato."; an empty included-words list gets an
    empty line and " Nessuna parola inclusa.". Returns the total that the page
    shows for the list shown.
*/
QString showEnd(int anagramCount, qsizetype includedCount, Shown shown, RowList &anagrams,
                RowList &includedLines);

/*!
    The end of a run that went through: the last row of the anagrams goes
    when it is a blank line, then showEnd(). Returns the total shown. A run that
    overflowed skips this; the run frame's close follows in both cases.
*/
QString completeRun(int anagramCount, qsizetype includedCount, Shown shown, RowList &anagrams,
                    RowList &includedLines);

/*!
    The stop path: the Stop button has already closed the run frame
    (summary, total, and the no-result lines of a run without anagrams); the
    search leaves both lists as they are, the interrupted section without its
    closing empty line, skips the end-of-run display, and writes the elapsed
    time once more. Returns that time label.
*/
QString stopPath(qint64 elapsedMilliseconds, QChar timeSeparator);

} // namespace AnagramLists
