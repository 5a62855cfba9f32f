// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultSink.h"
#include "lexicon/WordList.h"

//! The walk over a whole word list that the list scans share.
namespace ListWalk {

/*!
    Walks list from index 0 under the run protocol: before every entry whose
    index is a multiple of kPumpInterval (index 0 included) the sink pumps,
    with the count so far, and a stop request ends the walk at once. visit(i,
    row) tells whether entry i is listed and, when it is, fills row (reset to
    a result row with no word); a row the sink refuses ends the walk as
    overflowed. The count is the number of rows listed by the walk. The number
    of entries is read once, before the walk.
*/
template <typename Visit> RunResult run(const WordList &list, ResultSink &sink, Visit visit)
{
    RunResult result;
    ResultRow row;
    const qsizetype count = list.count();
    for (qsizetype i = 0; i < count; ++i) {
        if (i % kPumpInterval == 0 && sink.pump(result.count)) {
            result.end = RunEnd::Stopped;
            return result;
        }
        row.reset();
        if (!visit(i, row))
            continue;
        if (!sink.append(row)) {
            result.end = RunEnd::Overflowed;
            return result;
        }
        ++result.count;
    }
    return result;
}

} // namespace ListWalk
