// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultSink.h"

#include <QString>
#include <QStringView>

class WordList;

/*!
    The two whole-vocabulary scans of the Giochi page. Each writes its heading
    and an empty line, then one line per word that passes, in list order;
    words of fewer than two characters are passed over. They pump before every
    10,000th word and return at once when a stop is requested, keeping what
    they listed. The count of a run is the number of words listed.

    The palindrome scan compares characters exactly, so "Ada" is not a
    palindrome. The reversible-word scan looks the reversal of each word up in
    the very list it scans (WordList::lookup, case-insensitive), so "Ada" is
    reversible when the list holds "ada" in its sorted place.

    A palindrome row is the word, entry of list 0 (WordLengthFormat); a
    reversible-word row the word and its reversal as built, an entry when the
    list holds that very spelling, else its text (ReversibleFormat).
*/
namespace WordScans {

//! The characters of text from last to first, spaces and all.
QString reversed(QStringView text);
//! Whether word reads the same backwards, character for character.
bool isPalindrome(QStringView word);

//! "Tutti i Palindromi": heading "Palindromi:", then every palindrome of list.
RunResult palindromes(const WordList &list, ResultSink &sink);
//! "Tutti i Bifronti": heading "Bifronti:", then every word whose reversal list holds.
RunResult reversibles(const WordList &list, ResultSink &sink);

} // namespace WordScans
