// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultSink.h"
#include "RowList.h"
#include "RowRanks.h"
#include "RowView.h"

/*!
    Passes a search's rows on to another sink in a shape (RowView::Shape): the
    rows the filter keeps, each section in the order chosen, and at most limit
    result rows. For a list that is written as the search goes (the
    command-line front end) or cut at a limit (the first N lines of the order
    chosen), where ordering the list afterwards would not do.

    In the order found rows go on at once. In another order a section's rows
    are held until the section ends (a heading, a blank line, or finish()), so
    one section is held at a time; a section longer than a result list can hold
    ends the run as overflowed. Once limit result rows went on, every row is
    refused and limitReached() says so: the search ends there, and its caller
    closes the run as a complete one.
*/
class ShapingSink final : public ResultSink
{
public:
    ShapingSink(ResultSink &next, const RowFormat &format, const CommonnessRanks *ranks,
                const RowView::Shape &shape, qsizetype limit = 0);
    Q_DISABLE_COPY_MOVE(ShapingSink)

    bool append(const ResultRow &row) override;
    bool pump(int found) override { return m_next.pump(found); }
    //! Passes on the section still held; false when the next sink refused a row.
    bool finish();

    bool limitReached() const { return m_limitReached; }

private:
    bool forward(const ResultRow &row);
    bool flush();

    ResultSink &m_next;
    const RowFormat &m_format;
    const CommonnessRanks *m_ranks;
    RowView::Shape m_shape;
    qsizetype m_limit;
    RowRanks m_rowRanks;
    RowList m_section;
    RowView m_view;
    ResultRow m_row;
    qsizetype m_passed = 0;
    bool m_holds = false;
    bool m_limitReached = false;
};
