// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultSink.h"
#include "VocabularySearch.h"
#include "lexicon/QueryPattern.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>
#include <vector>

class WordList;

/*!
    The word query of the "Ricerca avanzata" window: a query pattern with
    letter sets (QueryPattern) and the filters a puzzle maker asks for, over a
    vocabulary, the user's own words, or both.

    A word is listed when it matches the pattern, lies in the length range
    (active, as on the Vocabolario page, exactly when the pattern holds "*"),
    holds every letter of "Contiene" at least as often as given, none of
    "Esclude", takes every one of its characters from "Solo lettere" (each at
    most as often as given, or as often as wanted with "ripetibili"), and, with
    a threshold, has a commonness rank within it. Letters A to Z of every box
    are lowered and spaces dropped; the words are compared as stored.

    The words come in the vocabulary's order (the program's collation order),
    the user's words merged in at their places; the order by commonness keeps
    that order among equal ranks, the unranked last, and the order by length is
    shortest first, ties in the same order. A limit keeps the first lines of
    the chosen order. Lines are "word (length)", as on the Vocabolario page.
*/
namespace WordQuery {

enum class Order { Alphabetical, Commonness, Length };

//! The filters of one run, read once before the scan.
struct Options
{
    QString contains;
    QString excludes;
    QString only;
    bool reuse = false;
    VocabularySearch::LengthRange range;
    std::uint32_t commonThreshold = 0; //!< 0: every word; else only ranks 1 to it
    Order order = Order::Alphabetical;
    qsizetype limit = 0; //!< 0: no limit
};

//! A list to scan with the commonness rank of each entry (empty: no ranks known).
struct Source
{
    const WordList *list = nullptr;
    std::span<const std::uint32_t> ranks;
};

//! The length spin edits as the query box drives them: the page's rule, a set counting as
//! one character. A malformed query leaves them alone.
VocabularySearch::RangeEdits followQuery(QStringView query, VocabularySearch::RangeEdits edits);

/*!
    Where each user word stands in the vocabulary: for entry p of user, the
    first index of vocabulary whose entry sorts after it (so it follows the
    entries it equals), or -1 when vocabulary already holds the very same word,
    which is then listed once.
*/
std::vector<qsizetype> mergePositions(const WordList &vocabulary, const WordList &user);

//! One list of vocabulary with the user's words merged in at their places (mergePositions).
WordList mergedList(const WordList &vocabulary, const WordList &user);

/*!
    Runs the query over vocabulary (may have no list) and user (may have no
    list), the user's words placed by positions (mergePositions). Pumps the sink
    every 10,000 words; a stop ends the scan and the words found so far are
    listed in the chosen order. The count is the number of lines written.
*/
RunResult run(const QueryPattern &pattern, const Options &options, const Source &vocabulary,
              const Source &user, std::span<const qsizetype> positions, ResultSink &sink);

} // namespace WordQuery
