// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CompoundRecord.h"
#include "CompoundScheme.h"
#include "PartsDiagram.h"
#include "search/ResultSink.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>

class CompoundIndex;

/*!
    The compound-game finder as a search: one question about one scheme (or,
    to compose two words, about every scheme), with the filters, the order and
    the limit of the list, answered as records handed to a CompoundSink.

    Words are typed text: the letters A to Z are lowered and the accents
    folded before they are looked up, and each word of the list that folds to a
    piece gives its own line (Split takes every spelling of the total, Join
    every spelling of each part). A line whose total equals one of its parts,
    or whose two parts are equal (accents aside), is no result.

    Lines come in the order the finder meets them (found order); ordered by
    commonness (the rarest word of a line, a word without a rank being rarest)
    or by length (the longest word of a line, shortest first), ties keep the
    found order. The ordered lists are gathered first, at most
    kMaxGathered lines (more end the run as overflowed); the limit keeps the
    first lines of the chosen order.
*/
namespace CompoundSearch {

enum class Mode : std::uint8_t {
    Split, //!< Scomponi: the ways a total is made
    Join,  //!< Componi: the totals two words make, in both orders
    All,   //!< Cerca tutti: every instance in the list
};

enum class Order : std::uint8_t { Found, Commonness, Length };

//! Most lines an ordered run gathers (as many as a result list holds).
inline constexpr qint64 kMaxGathered = 4'000'000;

struct Query
{
    Mode mode = Mode::All;
    //! The scheme; none for every scheme, each line then naming its own.
    std::optional<CompoundScheme> scheme = CompoundScheme::Sciarada;
    QString word1; //!< Split: the total; Join: one part
    QString word2; //!< Join: the other part
    PartsDiagram diagram;
    int keyMin = 1; //!< length of Z, for the schemes that have one
    int keyMax = PartsDiagram::kMaxLength;
    int pieces = CompoundSchemes::kMinPieces; //!< the intarsio's k
    QString contains;                         //!< a part or the total holds it; empty: any line
    int fixedPart = -1;                       //!< 0 the total, 1 or 2 a part; -1 none
    QString fixedWord;                        //!< what the fixed part must be
    std::uint32_t commonThreshold = 0;        //!< 0, or the highest rank every word may have
    Order order = Order::Found;
    qint64 limit = 0; //!< 0: every line
};

//! The words the query names (totals, parts, the fixed part) that are not in the list.
QStringList missingWords(const CompoundIndex &index, const Query &query);

/*!
    Runs query over index's list. ranks holds the commonness rank of every word
    of the list by index (CommonnessRanks::ranksOf), or nothing when there are
    no ranks. The count is the number of lines handed to sink. The sink pumps
    at least every 10,000 steps of the search; a stop ends it at once, an
    ordered list then handing the lines gathered so far in its order.
*/
RunResult run(const CompoundIndex &index, const Query &query, std::span<const std::uint32_t> ranks,
              CompoundSink &sink);

//! The no-result line of the compound-game list: " Nessuna combinazione trovata.".
QString noResultLine();

} // namespace CompoundSearch
