// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultSink.h"
#include "VocabularySearch.h"
#include "lexicon/QueryPattern.h"
#include "lexicon/WordCategories.h"

#include <QString>
#include <QStringView>


class WordList;

/*!
    The word query of the "Ricerca avanzata" window: a query pattern with
    letter sets (QueryPattern) and the filters a puzzle maker asks for, over a
    vocabulary (Vocabulary: the reduced or complete list, the user's own
    words, or both).

    A word is listed when it matches the pattern, lies in the length range
    (active, as on the Vocabolario page, exactly when the pattern holds "*"),
    holds every letter of "Contiene" at least as often as given, none of
    "Esclude", and takes every one of its characters from "Solo lettere" (each
    at most as often as given, or as often as wanted with "ripetibili"). Letters
    A to Z of every box are lowered and spaces dropped; the words are compared
    as stored. With the categories of the forms (WordCategories), a word must
    also have at least one of the categories asked for and none of those
    refused; a form the categories do not list has none.

    The words come in the list's order (the program's collation order, the
    user's words merged in at their places), a row each, entry of list 0,
    "word (length)" as on the Vocabolario page (WordLengthFormat); the order by
    commonness or length, the common words and a limit are the list's
    (RowView, ShapingSink).
*/
namespace WordQuery {

//! The filters of one run, read once before the scan.
struct Options
{
    QString contains;
    QString excludes;
    QString only;
    bool reuse = false;
    VocabularySearch::LengthRange range;
    //! The categories of the forms; null: no filter by category.
    const WordCategories *categories = nullptr;
    //! At least one of these (none: any word) and none of those.
    WordCategories::Categories anyOf;
    WordCategories::Categories noneOf;
};

//! The length spin edits as the query box drives them: the page's rule, a set counting as
//! one character. A malformed query leaves them alone.
VocabularySearch::RangeEdits followQuery(QStringView query, VocabularySearch::RangeEdits edits);

//! Runs the query over list, pumping the sink every 10,000 words; a stop ends the scan with
//! the words found so far. The count is the number of rows written.
RunResult run(const QueryPattern &pattern, const Options &options, const WordList &list,
              ResultSink &sink);

} // namespace WordQuery
