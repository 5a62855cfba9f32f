// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ShapingSink.h"

#include "RowListSink.h"

// Filters and reorders rows on their way to the next sink. append() drops result rows that fail
// the filter, then forwards the others at once or collects them in m_section, which flush() orders
// and sends when a non-result row comes. finish() has to follow the last row, or a section still
// held is not sent.
ShapingSink::ShapingSink(ResultSink &next, const RowFormat &format, const CommonnessRanks *ranks,
                         const RowView::Shape &shape, qsizetype limit)
    : m_next(next), m_format(format), m_ranks(ranks), m_shape(shape), m_limit(limit),
      m_rowRanks(format, ranks)
{
    // Without ranks there is nothing to order by commonness or to filter by.
    if (!m_ranks) {
        m_shape.commonOnly = false;
        if (m_shape.order == RowView::Order::Commonness)
            m_shape.order = RowView::Order::Found;
    }
    m_holds = m_shape.order != RowView::Order::Found;
}

bool ShapingSink::forward(const ResultRow &row)
{
    if (m_limitReached)
        return false;
    if (!m_next.append(row))
        return false;
    // Only result rows count, and a limit of 0 means none. The row that reaches the limit still
    // returns true; the next is refused.
    if (row.isResult() && m_limit > 0 && ++m_passed >= m_limit)
        m_limitReached = true;
    return true;
}

bool ShapingSink::flush()
{
    if (m_section.isEmpty())
        return true;
    // append() has already filtered the held rows, so the view only orders them.
    m_view.shape(m_section, m_format, m_ranks ? &m_rowRanks : nullptr,
                 {m_shape.order, false, m_shape.threshold});
    bool passed = true;
    for (qsizetype i = 0; i < m_view.count() && passed; ++i) {
        m_section.read(m_view.rowAt(i), m_row);
        passed = forward(m_row);
    }
    m_section.clear();
    return passed;
}

bool ShapingSink::append(const ResultRow &row)
{
    if (m_limitReached)
        return false;
    if (row.isResult()) {
        // A hidden row returns true, since false would mean a refusal.
        if (m_shape.commonOnly && !m_rowRanks.passes(row, m_shape.threshold))
            return true;
        if (!m_holds)
            return forward(row);
        if (m_section.count() >= RowListSink::kDefaultLimit)
            return false;
        m_section.append(row);
        return true;
    }
    return flush() && forward(row);
}

bool ShapingSink::finish()
{
    return flush();
}
