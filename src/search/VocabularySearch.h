// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultSink.h"

#include <QString>
#include <QStringList>
#include <QStringView>

class WordList;

/*!
    The pattern search of the Vocabolario page: every word of a vocabulary that
    matches a pattern, optionally within a range of lengths, listed as
    "word (length)" in the order of the list.
*/
namespace VocabularySearch {

//! Longest pattern the search box takes.
inline constexpr int kMaxPatternLength = 26;
//! Upper bound of the length spin edits.
inline constexpr int kMaxLength = 26;

//! The length range a run reads once, before its walk.
struct LengthRange
{
    bool active = false;
    int min = 0;
    int max = kMaxLength;
};

/*!
    The state of the two length spin edits, as the pattern box drives them:
    whether they are enabled, their common lower bound and their values.
*/
struct RangeEdits
{
    bool enabled = false;
    int lowerBound = 0;
    int min = 0;
    int max = kMaxLength;
};

/*!
    The spin edits after the pattern box changed to pattern: a pattern without
    "*" switches the range off and leaves the values alone; one with "*"
    switches it on, sets the lower bound and the minimum to the shortest length
    a match can have (the characters that are not "*", at least 1), and keeps
    the maximum unless it fell below that.
*/
RangeEdits followPattern(QStringView pattern, RangeEdits edits);

//! Lists the words of list that match patternText (A to Z lowered first) within range; a row
//! is the word, entry of list 0 (WordLengthFormat).
RunResult run(const WordList &list, QStringView patternText, LengthRange range, ResultSink &sink);

//! The seven lines of the pattern-symbol help.
QStringList symbolHelpLines();

} // namespace VocabularySearch
