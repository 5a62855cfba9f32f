// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultSink.h"

#include <QString>
#include <QStringView>

class WordList;

/*!
    The search of the Lettere page: every word of a vocabulary,
    within a range of lengths, that holds the typed letters as a multiset,
    listed as "word (length) [+leftover]" in the order of the list. Each typed
    letter takes the lowest free position of the word that holds it exactly
    (case-sensitive; the typed A to Z are lowered first), and the leftover is
    what no letter took, in word order. A row is the word (entry of list 0)
    and the positions the letters took (LettersFormat).
*/
namespace LetterSearch {

//! Longest text the letter box takes.
inline constexpr int kMaxLetters = 26;
//! Upper bound of the length spin edits.
inline constexpr int kMaxLength = 26;

//! The values of the two spin edits EditMinL and EditMaxL.
struct RangeEdits
{
    int min = 0;
    int max = kMaxLength;
};

/*!
    EditLettereChange: the minimum becomes the number of characters typed, the
    maximum is raised to it when below, and lowered to 26 when above.
*/
RangeEdits followLetters(QStringView typed, RangeEdits edits);

/*!
    Whether a run may start with this text and range; otherwise the page shows
    "Errore nell'immissione dei dati." and changes nothing. Refused: a minimum
    above the maximum, a maximum below the number of letters, no letters.
*/
bool acceptsInput(QStringView typed, RangeEdits range);

/*!
    Lists the words of list that hold the letters of typed (A to Z lowered)
    with a length within range and not below the number of letters. Pumps
    before every index that is a multiple of 10000. The caller has checked the
    input with acceptsInput().
*/
RunResult run(const WordList &list, QStringView typed, RangeEdits range, ResultSink &sink);

} // namespace LetterSearch
