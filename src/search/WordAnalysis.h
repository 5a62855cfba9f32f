// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultSink.h"

#include <QString>
#include <QStringView>

class WordList;

/*!
    The analysis of the Giochi page: the words of a vocabulary that arise from
    a text by changing, inserting, removing, exchanging or moving one letter,
    and by reading it backwards in three ways. Every candidate is looked up in
    the list (WordList::lookup) and listed as built, keeping the case it was
    typed in. Each section lists a word once, at its first place, and never
    the text itself (candidates compared with A to Z lowered); only the
    palindrome line of a palindrome names the text, since it tells a property
    of it. The run is a fixed number of lookups (under 2,500 for the longest
    text), so it never pumps.

    The count of a run is the number of lines listed under the five
    transformation sections, 0 when there are none. The list always keeps its
    sections: an analysis that finds nothing is not replaced by the no-result
    lines.

    A row is the candidate as built (the entry of list 0 when the list holds
    that very spelling, else its text), with the tag of the palindrome section
    (AnalysisFormat); the length line is a heading.
*/
namespace WordAnalysis {

//! Longest text the box takes.
inline constexpr int kMaxTextLength = 26;
//! Shortest text worth analysing; a shorter one is refused with the input-error message.
inline constexpr int kMinTextLength = 2;

//! The section check boxes; the length section is always written.
struct Sections
{
    bool cambi = true;
    bool zeppe = true;
    bool scarti = true;
    bool scambi = true;
    bool spostamenti = true;
    bool palindromi = true;
};

//! The tags of the lines of the palindrome section, which do not count toward the total.
enum Tag : int { NoTag = 0, PalindromeTag = 1, AntipodeTag = 2, ReverseAntipodeTag = 3 };
//! The text a tag adds after its word: " (palindromo)", " (antipodo)", " (antipodo inverso)".
QStringView tagText(int tag);

//! Whether text can be analysed (at least two characters).
bool acceptsText(QStringView text);

//! "n caratteri (m lettere,k spazi)", m counting the letters a to z only.
QString lengthLine(QStringView text);

//! The analysis of text over list, written section by section to sink.
RunResult run(const WordList &list, QStringView text, Sections sections, ResultSink &sink);

} // namespace WordAnalysis
