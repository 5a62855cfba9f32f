// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultSink.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

class WordList;

/*!
    The search of the Bisensi page over the bisensi list, and the type
    description of a listed word.

    A bisensi line is a word, a "," and type letters: "s" sostantivo, "v"
    verbo, "g" aggettivo, "b" avverbio and the like, "x" verbo bisenso in tutte
    le flessioni, "*" possible shift of accent, "l" località. The letters may
    come in any order and repeat; other characters are carried along. A result
    line is "word (type letters)", the letters exactly as stored; its row is
    the line of the bisensi list, entry of list 0 (BisensiFormat).
*/
namespace BisensiSearch {

//! Longest pattern the search box takes.
inline constexpr int kMaxPatternLength = 26;
//! Upper bound of the length spin edits.
inline constexpr int kMaxLength = 26;

//! One row of the type filter: its "Indiff.", "Sì" or "No" button is checked.
enum class FilterState { Indiff, Si, No };

//! The number of filter rows.
inline constexpr int kTypeRows = 7;
//! The type letter of each filter row, in the rows' order.
inline constexpr std::array<char16_t, kTypeRows> kTypeLetters = {u's', u'v', u'g', u'b',
                                                                 u'x', u'*', u'l'};
//! The seven rows as they stand; a value-initialised filter has every row at "Indiff.".
using TypeFilter = std::array<FilterState, kTypeRows>;

//! The row of a type letter, or -1 for any other character.
int rowOf(QChar letter);

//! The two fields of a bisensi line; both view the line.
struct Entry
{
    QStringView word;  //!< the text before the first ","; empty for a line without one
    QStringView types; //!< the text from the second character after the word to the end
};
Entry split(QStringView line);

/*!
    True when typeLetters satisfy every row of filter: a row at "Sì" needs its
    letter somewhere in typeLetters, a row at "No" needs it absent, a row at
    "Indiff." asks nothing. Letters are compared case-sensitively.
*/
bool PassesTypeFilter(QStringView typeLetters, const TypeFilter &filter);

//! What "Inizia ricerca" reads from the page before its walk.
struct Query
{
    QString pattern; //!< as typed; A to Z are lowered by the search
    int min = 0;
    int max = kMaxLength;
    TypeFilter filter{};
};

//! Lists the lines of list whose word matches the pattern, lies in the range and passes the
//! filter, in list order.
RunResult run(const WordList &list, const Query &query, ResultSink &sink);
//! "Mostra tutti": every line of list, in list order.
RunResult runAll(const WordList &list, ResultSink &sink);

/*!
    The type description of a result line: for every character of the text
    between its first "(" and its first ")" (from its start when there is no
    "(", nothing when there is no ")" or it stands before the "("), the
    description line of that type letter, in the order and as often as the
    letters stand there. "l" reads "Località".
*/
QStringList describe(QStringView line);

/*!
    The word of a result line, whose meanings the page and "describe
    --meanings" show: the text before its first " (" (a result line is the
    word, " (", its type letters and ")"); the whole line when it has none.
*/
QStringView describedWord(QStringView line);

//! The heading of the meanings that "describe --meanings" writes after the type description.
QString meaningsHeading();

} // namespace BisensiSearch
