// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultRow.h"

/*!
    Where a search hands its result rows (ResultRow: the kind of line, its
    words, what its text needs). A page wires it to its result list and run
    frame, the command-line front end to its output, tests to a list.

    append() may refuse a row when the result list is full; the search then
    ends with the out-of-resources message and keeps what it listed. The row
    is the search's own, reused for the next: a sink copies what it keeps.
    pump() is
    called every 10,000 steps of a search with the number of results found so
    far (what the progress text shows): it lets pending events run and tells
    whether the user asked the run to stop, in which case the search returns at
    once.
*/
class ResultSink
{
public:
    virtual ~ResultSink() = default;

    //! Adds row at the end of the result list; false when the list can take no more rows.
    virtual bool append(const ResultRow &row) = 0;
    //! Lets pending events run, found being the results so far; true when a stop was requested.
    virtual bool pump(int found) = 0;
};

//! How a run ended: it went through, the user stopped it, or the result list filled up.
enum class RunEnd { Completed, Stopped, Overflowed };

//! The end of a run and the count it reached (the page's result counter).
struct RunResult
{
    RunEnd end = RunEnd::Completed;
    int count = 0;
};

//! How often, in steps of its own, a search lets events run.
inline constexpr int kPumpInterval = 10000;
