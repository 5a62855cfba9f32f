// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "ResultSink.h"
#include "RowList.h"

#include <functional>

/*!
    A result sink that fills a RowList up to a limit of rows. The limit stands
    for what a result list can hold; tests lower it to reach the
    out-of-resources path with a few rows. The pump callback, when set, is
    called at every pumping point and decides whether the run stops. It counts
    the result rows it took that count toward a total.
*/
class RowListSink final : public ResultSink
{
public:
    //! Rows a result list holds at most before a search is ended.
    static constexpr qsizetype kDefaultLimit = 4'000'000;

    explicit RowListSink(RowList &rows, qsizetype limit = kDefaultLimit)
        : m_rows(rows), m_limit(limit)
    {
    }

    void setPump(std::function<bool()> pump) { m_pump = std::move(pump); }

    bool append(const ResultRow &row) override
    {
        if (m_rows.count() >= m_limit)
            return false;
        m_rows.append(row);
        m_results += row.isResult() && row.counted();
        return true;
    }
    bool pump(int found) override
    {
        ++m_pumps;
        m_found = found;
        return m_pump && m_pump();
    }

    //! How many times the search reached a pumping point.
    int pumpCount() const { return m_pumps; }
    //! The count of results the search reported at its last pumping point.
    int foundAtLastPump() const { return m_found; }
    //! The result rows taken that count toward a total.
    int results() const { return m_results; }

private:
    RowList &m_rows;
    qsizetype m_limit;
    std::function<bool()> m_pump;
    int m_pumps = 0;
    int m_found = 0;
    int m_results = 0;
};
