// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CompoundRecord.h"
#include "CompoundScheme.h"
#include "PartsDiagram.h"
#include "search/ResultSink.h"
#include "search/RunTexts.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>

class CompoundIndex;

/*!
    The compound-game finder as a search: one question about one scheme (or,
    to compose two words, about every scheme), with the filters of the list,
    answered as result rows (CompoundRowFormat::fill(): the three words as
    entries of the index's list) handed to a ResultSink in the order the
    finder meets them. The order of the list, "solo parole comuni" and the
    limit are the list's own (RowView, ShapingSink), as for every result list.
    Words are typed text: the letters A to Z are lowered and the accents
    folded before they are looked up, and each word of the list that folds to a
    piece gives its own line (Split takes every spelling of the total, Join
    every spelling of each part). A line whose total equals one of its parts,
    or whose two parts are equal (accents aside), is no result.
*/
namespace CompoundSearch {

enum class Mode : std::uint8_t {
    Split, //!< Scomponi: the ways a total is made
    Join,  //!< Componi: the totals two words make, in both orders
    All,   //!< Cerca tutti: every instance in the list
};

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
};

//! The words the query names (totals, parts, the fixed part) that are not in the list.
QStringList missingWords(const CompoundIndex &index, const Query &query);

/*!
    Runs query over index's list. The count is the number of rows handed to
    sink. The sink pumps at least every 10,000 steps of the search; a stop ends
    it at once, as does a row the sink refuses (the run then overflowed).
*/
RunResult run(const CompoundIndex &index, const Query &query, ResultSink &sink);

//! What the compound-game runs report: "Nessuna combinazione trovata.", "1 combinazione
//! trovata.", "n combinazioni trovate.", progress "Combinazioni trovate: n", and the no-result
//! line " Nessuna combinazione trovata.".
RunReport report();

} // namespace CompoundSearch
